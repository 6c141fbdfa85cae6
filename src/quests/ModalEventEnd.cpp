/*
 * Calls NotYet with its own name, then runs the handler at once with null, so that its caller goes
 * on.
 */
#include "quests/ModalEventEnd.h"
#include "core/sound/MrlSound.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"
#include "data/GameText.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Quest {

void ModalEventEnd::Create(int, const SceneArgument::Handler& actionEnd) {
    NotYet("ModalEventEnd");
    actionEnd.CallIfSet(nullptr);
}

}  // namespace MrlApp::Scenes::Quest
