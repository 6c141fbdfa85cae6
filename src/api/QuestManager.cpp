/*
 * Runs one operation's item changes past the player's quests. CheckQuest restarts outdated daily
 * quests, lets TaskManager advance the tasks, and marks a quest cleared once enough of its tasks
 * are. The new status is written straight into the user's quest data.
 */
#include "api/QuestManager.h"

#include "api/TaskManager.h"
#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserQuests.h"

namespace MrlApp::Parts::QuestManager {

namespace {

bool RestartIfStale(UserQuest& quest, const Master::Quest& master) {
    if (!master.IsDaily() || quest.rTime >= Utility::TodayStartUT()) return false;
    quest.status = QuestStatus::Received;
    // With the time moved to now, a second call on the same day finds nothing to restart.
    quest.rTime = Utility::NowUT();
    return true;
}

}  // namespace

bool CheckQuest(const UpdateFarmItemList& updates, UpdateTaskList& updateTasks, UpdateFarmItemList& followUps) {
    const auto userQuests = GameManager::UserData->Quest;
    bool isAnyCleared = false;
    for (const auto& [questId, quest] : userQuests->quests) {
        const auto master = GetQuest(questId);
        if (!master) continue;
        // Must precede the status check: a daily quest cleared yesterday becomes Received here and
        // so is counted again.
        const bool isReset = RestartIfStale(*quest, *master);
        if (quest->status != QuestStatus::Received) continue;
        if (!TaskManager::CheckTask(updates, quest, isReset, updateTasks, followUps)) continue;
        // The count comes after CheckTask, which sets the task statuses it reads.
        if (!CheckQuestClear(questId, TaskManager::GetClearedTaskCount(questId, userQuests->tasks))) continue;
        quest->status = QuestStatus::Cleared;
        isAnyCleared = true;
    }
    return isAnyCleared;
}

Ref<Master::Quest> GetQuest(int questId) {
    const auto masters = GameManager::MasterData;
    return questId < Master::Quest::ID_LIMIT ? masters->Quests->GetItem(questId) : masters->Missions->GetItem(questId);
}

bool CheckQuestClear(int questId, int clearedTaskCount) {
    const auto master = GetQuest(questId);
    return master && clearedTaskCount >= master->ClearTaskNum();
}

}  // namespace MrlApp::Parts::QuestManager
