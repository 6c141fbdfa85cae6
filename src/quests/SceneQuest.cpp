#include "quests/SceneQuest.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Quest {

void SceneQuest::StartQuestClear(const Ref<UserNotice>&, const SceneArgument::Handler& actionEnd) {
    NotYet("SceneQuest");
    actionEnd.CallIfSet(nullptr);
}

Routine SceneQuest::ConnectActionQuestReceive(int, int, SortType, Callback<> actionEnd) {
    NotYet("SceneQuest");
    actionEnd.CallIfSet();
    co_return;
}

}  // namespace MrlApp::Scenes::Quest
