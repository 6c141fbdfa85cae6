#pragma once

#include "api/UpdateRecords.h"
#include "common/Prelude.h"
#include "data/UpdateFarmItem.h"
#include "data/master/Quest.h"
#include "data/user/UserFwd.h"

// The tasks that farm operations advance are counted on the device, so that the player sees progress at once.
// The server counts all others.
namespace MrlApp::Parts::TaskManager {

using TaskData = Master::Quest::TaskData;

// The log codes of task rows.
constexpr int StateCfClientTimeOver = 21;
constexpr int StateCfClientProgres = 22;
constexpr int StateCfClient = 23;

// Empty for an unknown quest.
std::vector<Ref<TaskData>> GetTaskList(int questId);
int GetClearedTaskCount(int questId, const OrderedMap<int, Ref<UserTask>>& userTasks);

// With isReset the quest's tasks first start over. True when a task was cleared.
bool CheckTask(const UpdateFarmItemList& updates, const Ref<UserQuest>& quest, bool isReset,
               UpdateTaskList& updateTasks, UpdateFarmItemList& followUps);
// Whether the changed item is what the objective asks for.
bool IsCheckFarmItemId(TaskTargetType targetType, int target, const UpdateFarmItem& update);
// Without a new progress it counts one. True when that cleared the task.
bool TaskProgress(const Ref<UserQuest>& quest, const TaskData& task, UpdateTaskList& updateTasks,
                  std::optional<int> progress = {});
Ref<UpdateTask> TaskCleared(const TaskData& task, const Ref<UpdateTask>& updateTask, const Ref<UserTask>& userTask);

}  // namespace MrlApp::Parts::TaskManager
