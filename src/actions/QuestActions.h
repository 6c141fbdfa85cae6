#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/enums/EventEnums.h"
#include "data/enums/ListEnums.h"
#include "data/enums/QuestEnums.h"

namespace MrlApp::Parts {

struct QuestData : Object {
    int questId = 0;
    MissionType missionType{};
    std::string title;
    // The server does not send it.
    int eventId = 0;
    int isNew = 0;
    int completeCount = 0;
    QuestStatus status{};
    int progress = 0;
    int target = 0;
    int time = 0;
    int eTime = 0;
    int lTime = 0;
    // Given on taking the quest; on clearing it; by lot on clearing it.
    std::vector<Ref<DataTypeValue>> receiveItems;
    std::vector<Ref<DataTypeValue>> rewardItems;
    std::vector<Ref<DataTypeValue>> randomItems;
};

struct QuestList : Object {
    std::vector<Ref<QuestData>> quests;
};

struct QuestResult : Object {
    int questId = 0;
    int comicId = 0;
    std::vector<Ref<DataTypeValue>> reward;
};

// The quests of one event. A list that was read before comes from the cache, whatever order is asked for.
// The change log is not flushed.
class ActionQuestList : public MirrelAction {
public:
    static constexpr const char* CacheKey = "ActionQuestList";

    ActionQuestList(const Ref<UserProfile>& inUser, int inEventId, SortType inSortType)
        : MirrelAction(inUser), eventId(inEventId), sortType(inSortType) {}

    static void ClearCache();
    Ref<QuestList> GetQuestList() const { return questList; }

    Ref<QuestList> questList = Make<QuestList>();
    Ref<QuestResult> questResult = Make<QuestResult>();
    EventNotifyStatus notifyStatus{};

protected:
    void SetQuestList(const std::vector<Ref<Response::ResponseQuest>>& quests);
    // What taking and clearing a quest have in common: the result, the list, the profile and the warehouse.
    template <class Reply>
    void _TakeOutcome(const Reply& reply);

    int eventId;
    SortType sortType;

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    void SetQuestResult(const Response::ResponseQuestResult& result);
};

// Collects a cleared quest's reward, and drops the cached quest lists.
class ActionQuestClear : public ActionQuestList {
public:
    ActionQuestClear(const Ref<UserProfile>& inUser, int inQuestId)
        : ActionQuestList(inUser, 0, SortType::QuestReceived), questId(inQuestId) {}

protected:
    int questId;

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

// Takes a quest on, and drops both caches.
class ActionQuestReceive : public ActionQuestList {
public:
    ActionQuestReceive(const Ref<UserProfile>& inUser, int inQuestId, int inEventId, SortType inSortType)
        : ActionQuestList(inUser, inEventId, inSortType), questId(inQuestId) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    int questId;
};

// Missions are quests of their own kind. They are never cached.
class ActionMissionList : public ActionQuestList {
public:
    ActionMissionList();

    Ref<QuestList> GetMissionList() const { return questList; }

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

class ActionMissionClear : public ActionQuestClear {
public:
    explicit ActionMissionClear(int questId);

    Ref<QuestList> GetMissionList() const { return questList; }

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

struct QuestEvent : Object {
    int eventId = 0;
    EventNotifyStatus notifyStatus{};
    EventStatus status{};
    bool isReward = false;
    std::string title;
    std::string imageUrl;
    int sTime = 0;
    int eTime = 0;
    int questNum = 0;
    int receiveQuestNum = 0;
    int newQuestNum = 0;
};

struct QuestEventList : Object {
    std::vector<Ref<QuestEvent>> events;
};

// The events that have quests; cached too.
class ActionQuestEventList : public MirrelAction {
public:
    static constexpr const char* CacheKey = "ActionQuestEventList";

    using MirrelAction::MirrelAction;

    static void ClearCache();
    Ref<QuestEventList> GetEventList() const { return questEventList; }

    Ref<QuestEventList> questEventList = Make<QuestEventList>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

NAMED_ENUM(QuestSortType, int, Unknown, ReceiveNew = 6, ReceiveOld);

struct Comic : Object {
    int questId = 0;
    std::string title;
    int clearTime = 0;
    int entryComicId = 0;
    int completeComicId = 0;
};

struct ComicList : Object {
    std::vector<Ref<Comic>> comics;
};

// The story comics that quests have unlocked.
class ActionQuestComicList : public MirrelAction {
public:
    ActionQuestComicList(const Ref<UserProfile>& inUser, QuestSortType inSort) : MirrelAction(inUser), sort(inSort) {}

    Ref<ComicList> GetComicList() const { return comicList; }

    Ref<ComicList> comicList = Make<ComicList>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    QuestSortType sort;
};

}  // namespace MrlApp::Parts
