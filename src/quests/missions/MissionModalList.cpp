#include "quests/missions/MissionModalList.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Mission {

void MissionModalList::Create(const SceneArgument::Handler& actionEnd, int) {
    NotYet("MissionModalList");
    actionEnd.CallIfSet(Make<SceneArgument>());
}

}  // namespace MrlApp::Scenes::Mission
