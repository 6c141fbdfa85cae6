#pragma once

#include "api/UpdateRecords.h"
#include "common/Prelude.h"
#include "data/UpdateFarmItem.h"

namespace MrlApp::Parts::QuestManager {

// Advances the tasks that the device counts by one operation's changes, which have been applied. The caller then
// applies `updateTasks`, and `followUps`, which take delivered items away. True when a quest was cleared.
bool CheckQuest(const UpdateFarmItemList& updates, UpdateTaskList& updateTasks, UpdateFarmItemList& followUps);
// A quest or a mission; null when there is none.
Ref<Master::Quest> GetQuest(int questId);
bool CheckQuestClear(int questId, int clearedTaskCount);

}  // namespace MrlApp::Parts::QuestManager
