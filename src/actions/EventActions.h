/*
 * Declares event results and a small hierarchy of actions around them. ActionEvent holds the event
 * id that its descendants send, and each descendant overrides the coroutine to send its own
 * command. The reward actions build on the standing, since their reply can carry it too. Result
 * objects are created with the action, hold defaults until a reply is read, and are then filled in
 * place.
 */
#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/enums/EventEnums.h"
#include "data/response/EventReplies.h"

namespace MrlApp::Parts {

NAMED_ENUM(EventRankingViewType, int, Unknown, One, Guild, _Union_);

// What the summary and the standing have in common.
struct EventProgress : Object {
    int eventId = 0;
    EventNotifyStatus notifyStatus{};
    EventStatus status{};
    // True when the reply's number is exactly 1; the same goes for isJoin.
    bool isReward = false;
    bool isJoin = false;
    // The event points of the player and of the guild, and the raid points.
    int evp = 0;
    int evpGuild = 0;
    int rp = 0;
    int gachaShopId = 0;
    int farmItemId = 0;
};

struct EventData : EventProgress {
    // Stays false when the reply carried no summary, which tells an untouched record from a filled
    // one.
    bool isExist = false;
};

struct EventStateData : EventProgress {
    EventGuildStatus guildStatus{};
    bool isRewardGet = false;
    int nextEvp = 0;
    int nextEvpGuild = 0;
    int rank = 0;
    int rankGuild = 0;
    // Null rewards are left out of this list and the guild's, so either may be shorter than what
    // was sent.
    std::vector<Ref<DataTypeValue>> nextEvpReward;
    std::vector<Ref<DataTypeValue>> nextEvpRewardGuild;

    // Derived from notifyStatus, so there is no separate flag to keep in step.
    bool isWached() const { return notifyStatus == EventNotifyStatus::Watched; }
};

// A row of a ranking, as the server sends it.
using EventRankItem = Response::ResponseEventRankItem;

struct EventRankSearchItem : Object {
    int searchIndex = 0;
    int rank = 0;
    int vrank = 0;
    int page = 0;
};

// One page of a ranking.
struct EventRankingData : Object {
    int eventId = 0;
    bool isJoin = false;
    int minimumPoint = 0;
    int minimumPointGuild = 0;
    int updateTime = 0;
    int myrank = 0;
    int myvrank = 0;
    int page = 0;
    int num = 0;
    int searchIndex = 0;
    int rankAllNum = 0;
    // Shared with the reply rather than copied, so a change to a row would show there too;
    // searchList holds new records.
    std::vector<Ref<EventRankItem>> rankList;
    std::vector<Ref<EventRankSearchItem>> searchList;
};

// What a reward action collected; the list is empty until a reply has been taken.
struct EventRewardResult : Object {
    int eventId = 0;
    std::vector<Ref<DataTypeValue>> reward;
};

// An event's summary. Like the standing, it also refreshes the profile's entry for the event.
class ActionEvent : public MirrelAction {
public:
    ActionEvent(const Ref<UserProfile>& inUser, int inEventId) : MirrelAction(inUser), eventId(inEventId) {}

    Ref<EventData> GetEvent() const { return ev; }

    // Filled by ActionEvent's own coroutine. The derived actions override that one, so in them ev
    // keeps its defaults.
    Ref<EventData> ev = Make<EventData>();

protected:
    int eventId;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    void SetEvent(const Response::ResponseEvent& reply);
};

// The player's standing and next rewards.
class ActionEventState : public ActionEvent {
public:
    using ActionEvent::ActionEvent;

    Ref<EventStateData> GetEventState() const { return eventState; }

    Ref<EventStateData> eventState = Make<EventStateData>();

protected:
    // Protected so that ActionEventRewardPoint can refresh the standing from its own reply.
    void SetEventState(const Ref<Response::ResponseEventStateData>& evs);

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

class ActionEventRank : public ActionEvent {
public:
    // Arguments from type on are stored and sent as they are when the action runs, so the caller
    // must choose valid pages and counts.
    ActionEventRank(const Ref<UserProfile>& inUser, int eventId, EventRankingViewType type, int page, int num, int rank,
                    std::string name, int searchIndex);

    Ref<EventRankingData> GetEventRanking() const { return eventRanking; }

    Ref<EventRankingData> eventRanking = Make<EventRankingData>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    void SetEventRanking(const Response::ResponseEventRankingData& row);

    EventRankingViewType type;
    int page;
    int num;
    int rank;
    std::string name;
    int searchIndex;
};

// Collects a reward for points.
class ActionEventRewardPoint : public ActionEventState {
public:
    ActionEventRewardPoint(const Ref<UserProfile>& inUser, int eventId, int inEventRewardId)
        : ActionEventState(inUser, eventId), eventRewardId(inEventRewardId) {}

    Ref<EventRewardResult> eventResult = Make<EventRewardResult>();

protected:
    // Shared with ActionEventRewardRank, whose reply is of the same type.
    void _TakeReply(const Ref<Response::ResponseEventReward>& reply);

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    void SetEventReward(const Response::ResponseEventReward& reply);

    int eventRewardId;
};

// Collects the reward for the final rank.
class ActionEventRewardRank : public ActionEventRewardPoint {
public:
    // The 0 just fills the base's eventRewardId, which the rank command does not send.
    ActionEventRewardRank(const Ref<UserProfile>& inUser, int eventId) : ActionEventRewardPoint(inUser, eventId, 0) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
