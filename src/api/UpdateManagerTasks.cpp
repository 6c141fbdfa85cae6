/*
 * Applies task steps to the user's quest data and logs each one through SetSendData.
 */
#include "api/UpdateManager.h"
#include "core/GameManager.h"
#include "data/user/GameUserData.h"
#include "data/user/UserData.h"
#include "data/user/UserQuests.h"

namespace MrlApp::Parts::UpdateManager {

void UpdateTasksApplyUserData(const UpdateTaskList& tasks) {
    for (const auto& update : tasks) SetUpdateTask(update);
    // One save follows the last step; an empty list saves nothing.
    if (!tasks.empty()) GameUserData::Save(GameManager::UserData);
}

void SetUpdateTask(const Ref<UpdateTask>& update) {
    const auto quests = GameManager::UserData->Quest;
    SetUpdateTask(quests->tasks, update);
    quests->SetModify();
    SetSendData(update);
}

void SetUpdateTask(const OrderedMap<int, Ref<UserTask>>& table, const Ref<UpdateTask>& update) {
    const auto task = table.Get(update->taskId);
    // A task that is not held changes nothing here, but the calling overload still logs the step.
    if (!task) return;
    if (update->status != TaskStatus::Unknown) task->status = update->status;
    // Tests for presence, so a progress of 0 is written.
    if (update->progress) task->progress = *update->progress;
}

}  // namespace MrlApp::Parts::UpdateManager
