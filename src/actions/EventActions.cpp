/*
 * Sends the event commands and copies their replies into the actions' result objects. Summary and
 * standing go through the same progress step, which also refreshes matching entries in the global
 * profile. The two reward commands share _TakeReply, which sets the standing first, then the
 * profile, the warehouse and the list of rewards. A missing summary or standing leaves the old
 * values, while a missing ranking is read as a blank one.
 */
#include "actions/EventActions.h"

#include "actions/Command.h"
#include "data/response/EventReplies.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

// Works for the summary and the standing because both rows use the same field names.
template <class Row>
void TakeProgress(EventProgress& progress, const Row& row) {
    progress.eventId = row.event_id;
    progress.notifyStatus = row.notify_status;
    progress.status = row.status;
    progress.isReward = row.is_reward == 1;
    progress.isJoin = row.is_join == 1;
    progress.evp = row.event_point;
    progress.evpGuild = row.event_point_guild;
    progress.rp = row.raid_point;
    progress.gachaShopId = row.gacha_shop_id;
    progress.farmItemId = row.farm_item_id;

    // There is no stop at the first match: each entry with this id is updated.
    for (const auto& own : GameManager::UserData->Profile->events) {
        if (own->eventId != row.event_id) continue;
        // If the profile holds 120 points and the reply leaves out event_point, the 120 stays,
        // while progress.evp above takes whatever the row holds.
        TakeIfSent(own->evp, row, row.event_point);
        TakeIfSent(own->rp, row, row.raid_point);
        TakeIfSent(own->notifyStatus, row, row.notify_status);
        TakeIfSent(own->status, row, row.status);
    }
}

void FillSearchHit(EventRankSearchItem& item, const ResponseEventRankSearchItem& row) {
    item.searchIndex = row.search_index;
    item.rank = row.rank;
    item.vrank = row.vrank;
    item.page = row.page;
}

}  // namespace

Routine ActionEvent::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseEvent>("sm_event.php", {{"event_id", eventId}});
    checkError(reply);
    SetEvent(*reply);
    Result->SetOk();
}

void ActionEvent::SetEvent(const ResponseEvent& reply) {
    // Without ev the action still ends ok, so success alone does not tell that the event was
    // described.
    if (!reply.ev) return;
    TakeProgress(*ev, *reply.ev);
    ev->isExist = reply.ev->is_exist == 1;
}

Routine ActionEventState::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseEventState>("sm_event_state.php", {{"event_id", eventId}});
    checkError(reply);
    SetEventState(reply->evs);
    Result->SetOk();
}

void ActionEventState::SetEventState(const Ref<ResponseEventStateData>& evs) {
    // Reward replies come through here too, and may lack the standing.
    if (!evs) return;
    EventStateData& state = *eventState;
    TakeProgress(state, *evs);
    state.guildStatus = evs->guild_status;
    state.isRewardGet = evs->is_reward_get == 1;
    state.nextEvp = evs->next_evp;
    state.nextEvpGuild = evs->next_evp_guild;
    state.rank = evs->rank;
    state.rankGuild = evs->rank_guild;
    // Assigned, not appended, so a repeated call does not pile up rewards.
    state.nextEvpReward = ToValues(evs->next_evp_reward);
    state.nextEvpRewardGuild = ToValues(evs->next_evp_reward_guild);
}

ActionEventRank::ActionEventRank(const Ref<UserProfile>& inUser, int eventId, EventRankingViewType type, int page,
                                 int num, int rank, std::string name, int searchIndex)
    : ActionEvent(inUser, eventId),
      type(type),
      page(page),
      num(num),
      rank(rank),
      name(std::move(name)),
      searchIndex(searchIndex) {}

Routine ActionEventRank::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // All the fields go out whatever the view type; the enumeration is sent as its number.
    const FormFields fields = {
        {"event_id", eventId},        {"type", type}, {"page", page}, {"num", num}, {"rank", rank}, {"name", name},
        {"search_index", searchIndex}};
    const auto reply = co_await Send<ResponseEventRanking>("sm_event_rank.php", fields);
    checkError(reply);
    // The blank record also overwrites the old page, so rows from an earlier reply cannot linger.
    SetEventRanking(*OrBlank(reply->ranking));
    Result->SetOk();
}

void ActionEventRank::SetEventRanking(const ResponseEventRankingData& row) {
    EventRankingData& ranking = *eventRanking;
    ranking.eventId = row.event_id;
    ranking.isJoin = row.is_join == 1;
    ranking.minimumPoint = row.minimum_point;
    ranking.minimumPointGuild = row.minimum_point_guild;
    ranking.updateTime = row.update_time;
    ranking.myrank = row.myrank;
    ranking.myvrank = row.myvrank;
    ranking.page = row.page;
    ranking.num = row.num;
    ranking.searchIndex = row.search_index;
    ranking.rankAllNum = row.rank_all_num;
    // The reply's own rows, which nothing changes once it has been read.
    ranking.rankList.clear();
    // Drops null rows, so a list of 10 with one null yields 9, and readers need no check.
    std::ranges::copy_if(row.rank_list, std::back_inserter(ranking.rankList),
                         [](const Ref<EventRankItem>& rank) { return static_cast<bool>(rank); });
    ranking.searchList = FillEach(row.search_list, FillSearchHit);
}

Routine ActionEventRewardPoint::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    _TakeReply(co_await Send<ResponseEventReward>("sm_event_reward_point.php",
                                                  {{"event_id", eventId}, {"event_reward_id", eventRewardId}}));
}

void ActionEventRewardPoint::_TakeReply(const Ref<ResponseEventReward>& reply) {
    checkError(reply);
    // Refreshes the profile's event entry before SetEventReward applies the profile from the
    // reply, so the latter comes last.
    SetEventState(reply->evs);
    SetEventReward(*reply);
    Result->SetOk();
}

void ActionEventRewardPoint::SetEventReward(const ResponseEventReward& reply) {
    UserDataResponse::SetUserProfile(reply.user);
    UserDataResponse::SetUserWarehouse(reply.warehouse);
    // The id that was asked for, not one read from the reply.
    eventResult->eventId = eventId;
    eventResult->reward = ToValues(reply.reward);
}

Routine ActionEventRewardRank::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // Sends no event_reward_id; the reply is then handled just as it is for points.
    _TakeReply(co_await Send<ResponseEventReward>("sm_event_reward_rank.php", {{"event_id", eventId}}));
}

}  // namespace MrlApp::Parts
