#include "quests/SceneQuest.h"

#include "common/NotYet.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Quest {

void SceneQuest::Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd) {
    NotYet("SceneQuest");
    Farm::FarmManager::FarmFadeIn();
    actionHome.CallIfSet(true);
    actionEnd.CallIfSet(Make<SceneArgument>());
}

void SceneQuest::CreateQuestList(int, const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd) {
    Create(actionHome, actionEnd);
}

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
