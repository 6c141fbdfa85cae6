/*
 * Counts task progress on the device from a list of item changes. CheckTask goes through a quest's
 * tasks and hands those still open to CheckOneTask, which picks a check by the kind of task and
 * stores the result through TaskProgress. That updates the user's task and adds a row to
 * `updateTasks`, with TaskCleared finishing a task that has reached its goal. Delivery tasks also
 * add rows to `followUps` that take the obtained items away. The status of the quest itself is
 * left to QuestManager.
 */
#include "api/TaskManager.h"

#include "api/QuestManager.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/PrizePackage.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "data/user/UserQuests.h"

namespace MrlApp::Parts::TaskManager {

namespace {

using Objective = TaskData::ObjectiveData;
using ResultType = ActionFarmItemResultType;

// Mission tasks, which come after it, are cleared without a notice.
constexpr int LastQuestTaskId = 100'000;

// A kind check: the task's progress after that change, or nothing when the change does not count.
using Progress = std::optional<int>;
using KindCheck = Progress (*)(const Objective& objective, const UpdateFarmItem& update, int progress);

// Both arguments are worked out before the call, so `progress` must be computable even for a
// change that does not count.
Progress When(bool isCounted, int progress) { return isCounted ? Progress(progress) : std::nullopt; }

bool IsTarget(const Objective& objective, const UpdateFarmItem& update) {
    return !update.IsDeleted() &&
           IsCheckFarmItemId(static_cast<TaskTargetType>(objective.targetType), objective.targetPrimary, update);
}

bool IsTurnedIntoTarget(const Objective& objective, const UpdateFarmItem& update) {
    return update.farmItemId && IsTarget(objective, update) &&
           (objective.targetSecondary == 0 || update.preFarmItemId == objective.targetSecondary);
}

Progress CheckTaskItem(const Objective& objective, const UpdateFarmItem& update, int) {
    if (!update.IsInsertOrUpdate() || !IsTarget(objective, update)) return {};
    // This kind ignores the stored progress and starts from the album's count: a count of 4 and an
    // added quantity of 2 give 6, and without a quantity 1 is added, giving 5.
    const int obtained = update.farmItemId ? GameManager::UserData->Album->GetFarmCount(*update.farmItemId) : 0;
    return obtained + update.addQuantity.value_or(1);
}

Progress CheckTaskItemGet(const Objective& objective, const UpdateFarmItem& update, int progress) {
    // The -1 makes a missing quantity fail the test below, while a quantity of 0 still passes.
    const int added = update.addQuantity.value_or(-1);
    return When(update.IsInsertOrUpdate() && added >= 0 && IsTarget(objective, update), progress + added);
}

Progress CheckTaskItemHarvest(const Objective& objective, const UpdateFarmItem& update, int progress) {
    if (update.log != LogActionPlace::Harvest && update.log != LogActionPlace::OmakaseHarvest) return {};
    return CheckTaskItemGet(objective, update, progress);
}

// Adds one per matching change, whatever its quantity.
Progress CheckTaskGrow(const Objective& objective, const UpdateFarmItem& update, int progress) {
    return When(
        update.log == LogActionPlace::Moveday && update.IsInsertOrUpdate() && IsTurnedIntoTarget(objective, update),
        progress + 1);
}

Progress CheckTaskChange(const Objective& objective, const UpdateFarmItem& update, int progress) {
    return When(update.resultType == ResultType::Update && IsTurnedIntoTarget(objective, update), progress + 1);
}

Progress CheckTaskAttach(const Objective& objective, const UpdateFarmItem& update, int progress) {
    return When(update.log == LogActionPlace::Attach && update.IsInsertOrUpdate() && IsTarget(objective, update),
                progress + 1);
}

Progress CheckTaskSetFarmItem(const Objective& objective, const UpdateFarmItem& update, int progress) {
    const bool isLeaving = update.resultType == ResultType::Delete || update.resultType == ResultType::LocateDelete;
    const bool isOnFarm = update.locate == UserFarmItemLocate::Farm || update.locate == UserFarmItemLocate::Farm2;
    return When(!isLeaving && isOnFarm && IsTarget(objective, update), progress + 1);
}

// Here evp itself becomes the progress, while CheckTaskEventPointGet adds addEvp to what is
// stored.
Progress CheckTaskEventPoint(const Objective&, const UpdateFarmItem& update, int) { return update.evp; }

Progress CheckTaskEventPointGet(const Objective&, const UpdateFarmItem& update, int progress) {
    return When(update.addEvp.has_value(), progress + update.addEvp.value_or(0));
}

// Null for the kinds that the server counts.
KindCheck KindCheckOf(TaskType type) {
    switch (type) {
        case TaskType::Item: return CheckTaskItem;
        case TaskType::ItemGet:
        case TaskType::ItemGetSelf:
        case TaskType::ItemGetDel:
        case TaskType::ItemGetDelSelf: return CheckTaskItemGet;
        case TaskType::ItemHarvest: return CheckTaskItemHarvest;
        case TaskType::Grow: return CheckTaskGrow;
        case TaskType::Change: return CheckTaskChange;
        case TaskType::Attach: return CheckTaskAttach;
        case TaskType::SetFarmItem: return CheckTaskSetFarmItem;
        case TaskType::EventPoint: return CheckTaskEventPoint;
        case TaskType::EventPointGet: return CheckTaskEventPointGet;
        default: return nullptr;
    }
}

// Takes away what was just obtained. The surplus over the goal stays, and so does what the stack held before.
Ref<UpdateFarmItem> MakeDelivery(const UpdateFarmItem& obtained, int surplus) {
    // Present for sure: both delivery kinds are checked by CheckTaskItemGet, which rejects a
    // change without a quantity.
    const int added = *obtained.addQuantity;
    const int heldBefore = std::max(obtained.quantity.value_or(0) - added, 0);
    // Say the goal is 10, the progress was 8, and 5 items brought the stack to 12. The progress is
    // now 13 and the surplus 3, so 7 + 3 = 10 stay and 2 are delivered. Short of the goal the
    // surplus is negative and clamps to 0, so all 5 go.
    const int kept = heldBefore + std::clamp(surplus, 0, added);

    const auto delivery = Make<UpdateFarmItem>(obtained.assetId, obtained.log, obtained.locate);
    delivery->quantity = static_cast<std::int16_t>(kept);
    if (kept == 0) {
        delivery->resultType = ResultType::Delete;
        delivery->deletedFlg = UserFarmItemDeletedFlg::Quest;
    }
    return delivery;
}

// It stops with the change that clears the task, so that a delivery takes no more than it needs.
bool CheckOneTask(const UpdateFarmItemList& updates, const Ref<UserQuest>& quest, const TaskData& task,
                  const UserTask& userTask, UpdateTaskList& updateTasks, UpdateFarmItemList& followUps) {
    const auto type = static_cast<TaskType>(task.Objective.type);
    const KindCheck check = KindCheckOf(type);
    if (!check) return false;
    for (const auto& update : updates) {
        // `userTask` is the object that TaskProgress updates, so changes add up over the loop:
        // from progress 1, additions of 2 and 3 give 3 and then 6.
        const Progress progress = check(task.Objective, *update, userTask.progress);
        // No value means that the change does not count. A progress of 0 is a value, and is stored
        // and sent.
        if (!progress) continue;
        const bool isCleared = TaskProgress(quest, task, updateTasks, progress);
        // Comes before the return, since the change that clears the task must be delivered too.
        if (type == TaskType::ItemGetDel || type == TaskType::ItemGetDelSelf)
            followUps.push_back(MakeDelivery(*update, *progress - task.Objective.value));
        if (isCleared) return true;
    }
    return false;
}

void AddClearedNotice(const TaskData& task, int questId) {
    const auto quest = GameManager::MasterData->Quests->GetItem(questId);
    const auto notice = UserNotices::CreateNotice(NoticeType::TaskComplete, std::to_string(task.taskId));
    notice->type = NoticeType::TaskComplete;
    notice->subject = Format::Fill(Localize("タスク「{0}」をクリアしました"), task.title);
    notice->text =
        Format::Fill(Localize("クエスト「{0}」のタスク「{1}」をクリアしました"), quest ? quest->title : "", task.title);
    GameManager::UserData->AddNotice(notice);
}

}  // namespace

std::vector<Ref<TaskData>> GetTaskList(int questId) {
    const auto quest = QuestManager::GetQuest(questId);
    // An unknown quest gives an empty list, so it has no task to advance and a cleared count of 0.
    return quest ? quest->Task : std::vector<Ref<TaskData>>();
}

int GetClearedTaskCount(int questId, const OrderedMap<int, Ref<UserTask>>& userTasks) {
    return static_cast<int>(std::ranges::count_if(GetTaskList(questId), [&](const auto& task) {
        const auto userTask = userTasks.Get(task->taskId);
        return userTask && userTask->status == TaskStatus::Cleared;
    }));
}

bool CheckTask(const UpdateFarmItemList& updates, const Ref<UserQuest>& quest, bool isReset,
               UpdateTaskList& updateTasks, UpdateFarmItemList& followUps) {
    bool isAnyCleared = false;
    for (const auto& task : GetTaskList(quest->questId)) {
        const auto userTask = GameManager::UserData->Quest->tasks.Get(task->taskId);
        if (!userTask) continue;
        // Applies to cleared tasks too, and precedes the status check so that the same changes
        // already count towards the new round.
        if (isReset) {
            userTask->status = TaskStatus::Received;
            userTask->progress = 0;
            userTask->update = true;
        }
        // The right side of |= runs even when the flag is already true, so one cleared task does
        // not keep the changes from the rest.
        if (userTask->status == TaskStatus::Received)
            isAnyCleared |= CheckOneTask(updates, quest, *task, *userTask, updateTasks, followUps);
    }
    return isAnyCleared;
}

bool IsCheckFarmItemId(TaskTargetType targetType, int target, const UpdateFarmItem& update) {
    const int id = update.ResolveFarmItemId();
    // Without this an unresolved item would match a target of 0.
    if (id == 0) return false;
    if (targetType == TaskTargetType::Kind) {
        const auto master = GameManager::MasterData->FarmItems->GetItem(id);
        return master && master->Info.itemKind == target;
    }
    if (targetType == TaskTargetType::PrizePackage) {
        const auto package = GameManager::MasterData->PrizePackages->GetItem(target);
        return package && std::ranges::any_of(package->Prizes, [id](const auto& prize) {
                   // The type is compared as well, since the same number under another type does
                   // not mean this item.
                   return prize->PrizeItem->type == DataType::Farm && prize->PrizeItem->value == id;
               });
    }
    return id == target;
}

bool TaskProgress(const Ref<UserQuest>& quest, const TaskData& task, UpdateTaskList& updateTasks,
                  std::optional<int> progress) {
    const auto userTask = GameManager::UserData->Quest->tasks.Get(task.taskId);
    // A task already cleared is left alone, so it gets no second notice or row.
    if (!userTask || userTask->status != TaskStatus::Received) return false;
    // Without a given value the task moves on by one.
    userTask->progress = progress.value_or(userTask->progress + 1);

    // The first row after a restart tells the server of it.
    const TaskStatus status = std::exchange(userTask->update, false) ? userTask->status : TaskStatus::Unknown;
    // Most rows carry Unknown as their status; TaskCleared overwrites it, so a task restarted and
    // cleared by the same change is sent as Cleared.
    const auto updateTask =
        Make<UpdateTask>(quest->questId, task.taskId, status, userTask->progress, StateCfClientProgres);
    // One change can carry the progress past the goal, so equality would not do.
    const bool isCleared = userTask->progress >= task.Objective.value;
    updateTasks.push_back(isCleared ? TaskCleared(task, updateTask, userTask) : updateTask);
    return isCleared;
}

Ref<UpdateTask> TaskCleared(const TaskData& task, const Ref<UpdateTask>& updateTask, const Ref<UserTask>& userTask) {
    // Sets the user's task along with the row, because CheckQuest counts the cleared tasks right
    // afterwards.
    updateTask->status = userTask->status = TaskStatus::Cleared;
    if (task.taskId <= LastQuestTaskId) AddClearedNotice(task, updateTask->questId);
    return updateTask;
}

}  // namespace MrlApp::Parts::TaskManager
