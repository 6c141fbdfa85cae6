#include "quests/ModalEventEnd.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Quest {

void ModalEventEnd::Create(int, const SceneArgument::Handler& actionEnd) {
    NotYet("ModalEventEnd");
    actionEnd.CallIfSet(nullptr);
}

}  // namespace MrlApp::Scenes::Quest
