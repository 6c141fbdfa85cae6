/*
 * Data and actions for the tasks inside a quest. An action takes its ids in the constructor, sends
 * them when its coroutine runs, and writes the answer into a result object that exists from the
 * start. Callers run the action first and read that object afterwards; until then it holds only
 * zeros, false values and empty lists.
 */
#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/enums/QuestEnums.h"

namespace MrlApp::Parts {

struct TaskData : Object {
    int taskId = 0;
    int no = 0;
    TaskType type{};
    TaskTargetType targteType{};
    std::string title;
    TaskStatus status{};
    int progress = 0;
    int target = 0;
    int targetId = 0;
    int targetId2 = 0;
    // The price of skipping it.
    int jewel = 0;
    std::string description;
    std::string hint;
    int updateTime = 0;
};

struct TaskList : Object {
    std::vector<Ref<TaskData>> tasks;
};

struct TaskSkipResult : Object {
    int taskId = 0;
    TaskStatus status{};
    int progress = 0;
    bool isClearQuest = false;
    int updateTime = 0;
};

// Adds to the skip result what only a supply reports, so code that shows progress can take either
// one.
struct TaskSupplyResult : TaskSkipResult {
    int quantity = 0;
    bool isExecute = false;
    bool isClear = false;
};

// The tasks of one quest.
class ActionQuestDetail : public MirrelAction {
public:
    ActionQuestDetail(const Ref<UserProfile>& inUser, int inQuestId) : MirrelAction(inUser), questId(inQuestId) {}

    Ref<TaskList> GetTaskList() const { return taskList; }

    // Never null after construction, but empty until a reply has been stored.
    Ref<TaskList> taskList = Make<TaskList>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    int questId;
};

// Skips a task for premium currency. The new balance comes only with the next profile.
class ActionQuestTaskSkip : public MirrelAction {
public:
    // Task id first, then quest id. Both are plain ints, so swapped arguments still compile.
    ActionQuestTaskSkip(const Ref<UserProfile>& inUser, int inTaskId, int inQuestId)
        : MirrelAction(inUser), taskId(inTaskId), questId(inQuestId) {}

    Ref<TaskSkipResult> taskSkipResult = Make<TaskSkipResult>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    int taskId;
    int questId;
};

// Hands in items from the warehouse.
class ActionQuestTaskSupply : public MirrelAction {
public:
    ActionQuestTaskSupply(const Ref<UserProfile>& inUser, int inTaskId, int inQuestId, int inQuantity)
        : MirrelAction(inUser), taskId(inTaskId), questId(inQuestId), quantity(inQuantity) {}

    Ref<TaskSupplyResult> taskSupplyResult = Make<TaskSupplyResult>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    int taskId;
    int questId;
    // Sent as given; no range is checked on this side.
    int quantity;
};

}  // namespace MrlApp::Parts
