#include "quests/events/ModalEventInfo.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Quest {

void ModalEventInfo::Create(int, int, const SceneArgument::Handler& actionEnd) {
    NotYet("ModalEventInfo");
    actionEnd.CallIfSet(nullptr);
}

}  // namespace MrlApp::Scenes::Quest
