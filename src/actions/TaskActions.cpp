/*
 * Loads the tasks of a quest, skips a task, or hands in items for one. Each action sends a single
 * request and fills the result object it was built with. Skipping and supplying also store the
 * quests and tasks from the reply in the user data, and then save the parts they touched: the
 * profile for a skip, the farm for a supply, and the quests for both.
 */
#include "actions/TaskActions.h"

#include "actions/Command.h"
#include "data/response/QuestReplies.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

void FillTask(TaskData& task, const ResponseTask& row) {
    task.taskId = row.task_id;
    task.no = row.no;
    task.type = row.type;
    task.targteType = row.target_type;
    task.title = row.title;
    task.status = row.status;
    task.progress = row.progress;
    task.target = row.target;
    task.targetId = row.target_id;
    task.targetId2 = row.target_id2;
    task.jewel = row.jewel;
    task.description = row.desc;
    task.hint = row.hint;
    task.updateTime = row.u_time;
}

// A template because skip and supply replies use different row types that share these five field
// names.
template <class Row>
void FillProgress(TaskSkipResult& result, const Row& row) {
    result.taskId = row.task_id;
    result.status = row.status;
    result.progress = row.progress;
    result.isClearQuest = row.is_clear_quest;
    result.updateTime = row.u_time;
}

// TaskSupplyResult extends TaskSkipResult, so FillProgress fills the inherited part and only the
// three extra fields are set here.
void FillSupply(TaskSupplyResult& result, const ResponseTaskUpdate& row) {
    FillProgress(result, row);
    result.quantity = row.quantity;
    result.isExecute = row.is_execute;
    result.isClear = row.is_clear;
}

}  // namespace

Routine ActionQuestDetail::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseTaskList>("sm_quest_detail.php", {{"quest_id", questId}});
    checkError(reply);
    taskList->tasks = FillEach(reply->tasks, FillTask);
    Result->SetOk();
}

Routine ActionQuestTaskSkip::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply =
        co_await Send<ResponseTaskSkip>("sm_quest_task_skip.php", {{"task_id", taskId}, {"quest_id", questId}});
    checkError(reply);
    FillProgress(*taskSkipResult, *OrBlank(reply->task));
    UserDataResponse::SetResponseQuest(reply->quests, reply->tasks);
    // The gems paid leave the balance now: the shop's bar and its Buy would show the old count until the next profile.
    TakeIfSent(GameManager::UserData->Profile->jewel, *reply, reply->jewel);
    // The balance was written straight into the field, so the profile has to be marked as modified
    // by hand, before it is saved.
    GameManager::UserData->Profile->SetModify();
    SaveProfile();
    SaveQuests();
    Result->SetOk();
}

Routine ActionQuestTaskSupply::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseTaskSupply>(
        "sm_quest_task_supply.php", {{"task_id", taskId}, {"quest_id", questId}, {"quantity", quantity}});
    checkError(reply);
    FillSupply(*taskSupplyResult, *OrBlank(reply->task));
    // Handing in items changes the warehouse, which is why this action saves the farm where the
    // skip saves the profile.
    UserDataResponse::SetUserWarehouse(reply->warehouse_update_items);
    UserDataResponse::SetResponseQuest(reply->quests, reply->tasks);
    SaveFarm();
    SaveQuests();
    Result->SetOk();
}

}  // namespace MrlApp::Parts
