/*
 * Posts the raid requests to the server and turns the replies into the result records that the
 * scenes read. A step fills a request, sends it through PostRaid as JSON in a form, and suspends;
 * RaidReply then hands back the reply or throws, so the code after the co_await runs on an
 * accepted reply, with the player's profile already updated. The result goes into the operation as
 * the last act, so a step that throws has stored nothing. Rows naming a boss are joined to the
 * master table: the lists drop an unknown boss, while the steps that must return the boss throw.
 */
#include "actions/Command.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/response/RaidReplies.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomoDeck.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserRaidboss.h"
#include "explore/actions/ActionExplore.h"
#include "explore/raid/ActionRaid.h"

namespace MrlApp::Parts::RaidSub {

namespace {

using Response::ResponseRaidBattleCallhelp;
using Response::ResponseRaidBattleEnter;
using Response::ResponseRaidBattleMultipleResult;
using Response::ResponseRaidBattleReady;
using Response::ResponseRaidBattleReport;
using Response::ResponseRaidBattleResult;
using Response::ResponseRaidEntryList;
using Code = MirrelActionResultCode;

constexpr auto MasterMissingText = "レイドボスマスターが見つけられません";
constexpr auto BossErrorText = "レイドボスエラー";

// Awaiting it gives the reply, or raises the refusal: the list and the report call every code a server error, the
// battle steps map theirs as the explore does.
template <class Reply>
class [[nodiscard]] RaidReply : public PendingReply<Reply> {
public:
    RaidReply(const Ref<GameAPIOperation<Reply>>& request, bool isPlainError)
        : PendingReply<Reply>(request), _isPlainError(isPlainError) {}

    // Hides the base's await_resume, so a co_await on this type runs these checks when the step
    // resumes. A null reply and a nonzero code both end in an exception. The profile is updated
    // after both tests, so a refusal changes nothing of the player's data here.
    Ref<Reply> await_resume() const {
        const auto reply = PendingReply<Reply>::await_resume();
        if (!reply) throw ActionException(Code::NgServerError, Localize("サーバーエラー"));
        const int code = ToInt(reply->ErrorCode());
        if (code != 0) {
            // The raw code travels beside the mapped one, so a handler still sees the server's
            // number even where a plain step folds every code into NgServerError.
            const Code mapped = _isPlainError ? Code::NgServerError : ActionExplore::ExcahngeServerResponseCode(code);
            throw ActionException(mapped, code, reply->Message());
        }
        ActionRaid::UpdateProfile(reply->user_profile);
        return reply;
    }

private:
    bool _isPlainError;
};

// The caller names the reply type; the request type is deduced from the argument. The returned
// object has to be awaited, since a refusal surfaces in await_resume and not here, and nodiscard
// on the class guards that.
template <class Reply, class Request>
RaidReply<Reply> PostRaid(const std::string& command, const Request& request, bool isPlainError = false) {
    WebForm form = ActionRaid::InstanceForm();
    form.AddField("raid_battle", ToJson(request));
    return RaidReply<Reply>(GameManager::GetAPI<Reply>(command, form, true), isPlainError);
}

Ref<Master::RaidBossTable> Bosses() { return GameManager::MasterData->RaidBosses; }

// For the steps whose boss must be known.
Ref<UserRaidboss> RequireBoss(const Ref<Response::UserRaidboss>& row) {
    // A null row and an id that the table lacks both leave master null, so the one test below
    // covers both, and *row is reached only when there is a row.
    const auto master = row ? Bosses()->GetItem(row->raidboss_id) : nullptr;
    if (!master) throw ActionException(Code::NgNotFound, 0, Localize(MasterMissingText));
    return Make<UserRaidboss>(*row, master);
}

}  // namespace

// True when the flag is set, when no time is given, or when the time has passed. The comparison is
// strict: with the clock at 1000, a cancelTime of 999 gives true and one of 1000 still gives
// false.
bool EntryListResult::FreePass::IsCancel() const {
    return isCancel || cancelTime == 0 || cancelTime < Utility::NowUT();
}

// The party's HP after the last turn in the list, so the turns must stay in fighting order: turns
// ending at 800 and then 350 give 350. Without turns it is the party's total HP, or 0 when there
// is no party record either.
int BattleEnterResultEnter::LastOtomoHp() const {
    if (turns.empty()) return otomo ? otomo->totalHp : 0;
    return turns.back()->AfterOtomoHp;
}

// ---- Entry list

ActionRaidSubEntryList::RequestData ActionRaidSubEntryList::Request() const {
    RequestData request;
    request.update_type = ToInt(_entryType);
    // The cancel part is filled for a positive id alone. A request that just lists bosses leaves
    // it at its defaults, and _isFreeCancel then has no effect.
    if (_cancelMemberRaidbossId > 0) {
        request.cancel.member_raidboss_id = _cancelMemberRaidbossId;
        request.cancel.is_free = _isFreeCancel;
    }
    return request;
}

Routine ActionRaidSubEntryList::UpdateAction(Ref<MirrelOperation> operation) {
    const auto reply = co_await PostRaid<ResponseRaidEntryList>("sm_raid_entry_list.php", Request(), true);
    _ApplyResponse(operation, *reply);
}

void ActionRaidSubEntryList::_ApplyResponse(const Ref<MirrelOperation>& operation,
                                            const ResponseRaidEntryList& reply) const {
    Ref<Result> result;
    // The type that was asked for picks the section of the reply to read. A missing section is no
    // error: the builders below then return an empty result.
    switch (_entryType) {
        case ActionRaid::EntryListType::History: result = _ApplyResponseHistory(reply); break;
        case ActionRaid::EntryListType::End: result = _ApplyResponseEnd(reply); break;
        case ActionRaid::EntryListType::Entry: result = _ApplyResponseEntry(reply); break;
        // Any other type leaves operation->Result unset and also skips the free pass below, which
        // would otherwise dereference a null result.
        default: return;
    }
    // Made for all three list types, whether or not the reply carries a free cancel row, so a
    // reader of the result needs no null test on freePass. Without the row its fields keep their
    // defaults.
    const auto freePass = result->freePass = Make<Result::FreePass>();
    if (reply.entries && reply.entries->free_cancel_call) {
        const auto& row = *reply.entries->free_cancel_call;
        freePass->isCancel = row.is_cancel;
        freePass->isCampaign = row.is_campaign;
        freePass->cancelTime = row.cancel_time;
    }
    operation->Result = result;
}

Ref<ActionRaidSubEntryList::ResultEntry> ActionRaidSubEntryList::_ApplyResponseEntry(
    const ResponseRaidEntryList& reply) {
    const auto result = Make<ResultEntry>();
    const auto entry = reply.entries ? reply.entries->entry : nullptr;
    if (!entry) return result;
    result->discoveryNum = entry->discovery_num;
    result->discoveryMax = entry->discovery_max;
    result->guildDiscoveryNum = entry->guild_discovery_num;
    result->calledNum = entry->called_num;
    result->calledMax = entry->called_max;
    result->guildCalledMax = entry->guild_called_max;
    // Bosses in the Discovered state go to myList and those in any other state to helpList.
    // Unknown bosses are already gone by now, so the two lists can together be shorter than the
    // reply's.
    for (const auto& boss : _SetupRaidbossList(entry->list)) {
        auto& list =
            boss->discoveryState == UserRaidboss::DiscoveryState::Discovered ? result->myList : result->helpList;
        list.push_back(boss);
    }
    // Higher states come first, and within a state the boss that escapes soonest. As (state,
    // time), the rows (2, 500), (3, 900), (2, 100) become (3, 900), (2, 100), (2, 500). Full ties
    // keep the server's order because the sort is stable; myList is not sorted and keeps that
    // order throughout.
    std::ranges::stable_sort(result->helpList, [](const Ref<UserRaidboss>& a, const Ref<UserRaidboss>& b) {
        if (a->discoveryState != b->discoveryState) return a->discoveryState > b->discoveryState;
        return a->escapeTime < b->escapeTime;
    });
    return result;
}

Ref<ActionRaidSubEntryList::ResultEnd> ActionRaidSubEntryList::_ApplyResponseEnd(const ResponseRaidEntryList& reply) {
    const auto result = Make<ResultEnd>();
    if (reply.entries && reply.entries->end) result->list = _SetupRaidbossList(reply.entries->end->list);
    return result;
}

Ref<ActionRaidSubEntryList::ResultHistory> ActionRaidSubEntryList::_ApplyResponseHistory(
    const ResponseRaidEntryList& reply) {
    const auto result = Make<ResultHistory>();
    if (reply.entries && reply.entries->history) result->list = _SetupRaidbossList(reply.entries->history->list);
    return result;
}

// A boss that the tables do not know is left out.
std::vector<Ref<UserRaidboss>> ActionRaidSubEntryList::_SetupRaidbossList(
    const std::vector<Ref<Response::UserRaidboss>>& rows) {
    std::vector<Ref<UserRaidboss>> list;
    for (const auto* row : NonNull(rows)) {
        if (const auto master = Bosses()->GetItem(row->raidboss_id)) list.push_back(Make<UserRaidboss>(*row, master));
    }
    return list;
}

// ---- Ready

Routine ActionRaidSubBattleReady::UpdateAction(Ref<MirrelOperation> operation) {
    RequestData request;
    request.member_raidboss_id = _memberRaidbossId;
    const auto reply = co_await PostRaid<ResponseRaidBattleReady>("sm_raid_battle_ready.php", request);
    const auto result = Make<Result>();
    // RequireBoss throws on a missing or unknown boss, so a result from this step always holds
    // one.
    result->raidboss = RequireBoss(reply->raidboss);
    operation->Result = result;
}

// ---- Enter, and after

ActionRaidSubBattleEnter::ActionRaidSubBattleEnter(int memberRaidbossId, ActionRaid::UseBp useBp, int deckNo)
    : _memberRaidbossId(memberRaidbossId),
      _useBp(useBp),
      _deckNo(deckNo),
      _isAfter(false),
      _errorStringInput("入力エラー"),
      _errorStringBpShortage("BPが足りません"),
      _errorStringNotFoundOtomo("出撃可能なおともがいません"),
      _errorStringRaidDeck("出撃できないおともがいます") {}

// The after form of the same request, spending no BP: UseBp{} is the enumerator with value 0. The
// flag is set in the body because a delegating constructor may not initialise members itself, and
// the other constructor has just set it to false.
ActionRaidSubBattleEnter::ActionRaidSubBattleEnter(int memberRaidbossId, int deckNo)
    : ActionRaidSubBattleEnter(memberRaidbossId, ActionRaid::UseBp{}, deckNo) {
    _isAfter = true;
}

ActionRaidSubBattleEnter::RequestData ActionRaidSubBattleEnter::Request() const {
    RequestData request;
    request.member_raidboss_id = _memberRaidbossId;
    request.use_bp = ToInt(_useBp);
    request.deck_no = _deckNo;
    request.is_after = _isAfter;
    return request;
}

// Before anything is posted: the BP, a raid deck, and a party that can go as it stands.
void ActionRaidSubBattleEnter::_CheckExploreStart() const {
    const auto& user = GameManager::UserData;
    // The enumerator's numeric value is the amount of BP to spend. The after form passes 0 here
    // but still goes through the deck and party checks that follow.
    if (user->Profile->BpCur() < ToInt(_useBp))
        throw ActionException(Code::NgBpShortage, 0, Localize(_errorStringBpShortage));
    if (UserOtomoDeck::IsNormalDeck(_deckNo)) throw ActionException(Code::NgInputError, 0, Localize(_errorStringInput));
    int slots = 0;
    int fit = 0;
    // Normalize reports through its last two arguments: slots for the places to fill and fit for
    // the companions able to go, which the two tests below compare.
    UserOtomoDeck::Normalize(static_cast<OtomoDeckNoType>(_deckNo), user->Otomo, slots, fit);
    // Zero has to be tested first, or it would be caught by the comparison below and give the
    // wrong message. With 5 slots, a fit of 0 means no companion can go, 3 means some cannot, and
    // 5 passes; 0 slots with 0 fit also stops here.
    if (fit == 0) throw ActionException(Code::NgOtomoNotFound, 0, Localize(_errorStringNotFoundOtomo));
    if (fit < slots) throw ActionException(Code::NgRaidDeck, 0, Localize(_errorStringRaidDeck));
}

Routine ActionRaidSubBattleEnter::UpdateAction(Ref<MirrelOperation> operation) {
    _CheckExploreStart();
    const auto reply = co_await PostRaid<ResponseRaidBattleEnter>("sm_raid_battle_enter.php", Request());
    _ApplyResponse(operation, *reply);
}

void ActionRaidSubBattleEnter::_ApplyResponse(const Ref<MirrelOperation>& operation,
                                              const ResponseRaidBattleEnter& reply) const {
    Ref<Result> result;
    // The after form reads no bosses, turns or companions from the reply; it shares just the party
    // summary and the explore progress at the end of this method.
    if (_isAfter) {
        result = Make<ResultAfter>();
    } else {
        // Both states of the boss are needed to show the fight. Their absence raises the reload
        // exception, unlike the unknown boss id below, which raises the ordinary one.
        if (!reply.beforeRaidboss || !reply.afterRaidboss)
            throw ActionReloadException(Code::NgNotFound, 0, Localize(BossErrorText));
        // Looked up once, by the earlier row, and used for both records: they are the same boss
        // before and after the fight.
        const auto master = Bosses()->GetItem(reply.beforeRaidboss->raidboss_id);
        if (!master) throw ActionException(Code::NgNotFound, 1, Localize(BossErrorText));
        const auto enter = Make<ResultEnter>();
        enter->beforeRaidboss = Make<UserRaidboss>(*reply.beforeRaidboss, master);
        enter->afterRaidboss = Make<UserRaidboss>(*reply.afterRaidboss, master);
        if (reply.points_info) {
            const auto& points = *reply.points_info;
            // Filled by position, so the order has to follow the fields of the target: both values
            // before the fight, then both after it.
            enter->atkPoint = {points.before_evp, points.before_cp, points.after_evp, points.after_cp};
            enter->resultPoint = {static_cast<ActionRaid::ConduceRank>(points.rank), points.event_point,
                                  points.raid_point, points.total_cp};
        }
        enter->isCallHelp = reply.is_call_help;
        enter->exploreLimitFlg = reply.explore_limit_flg;
        enter->isRewardAfter = reply.is_reward_after;
        // The server's order is kept. The playback numbers its steps by position in this list, and
        // LastOtomoHp reads its last entry.
        for (const auto* row : NonNull(reply.turns)) {
            const auto turn = enter->turns.emplace_back(Make<ResultEnter::Turn>());
            turn->TurnNo = row->turn;
            turn->BeforeOtomoHp = row->otomo_hp_before;
            turn->AfterOtomoHp = row->otomo_hp_after;
            turn->BeforeRaidHp = row->raid_hp_before;
            turn->AfterRaidHp = row->raid_hp_after;
            turn->isWeakPoint1 = row->is_weak_point1;
            turn->isWeakPoint2 = row->is_weak_point2;
            turn->alive_otomos = row->alive_otomos;
        }
        // Copies, so that the battle's changes stay out of the player's companions. A companion the player no
        // longer holds is left out.
        const auto& user = GameManager::UserData;
        for (const auto* row : NonNull(reply.otomos)) {
            const auto held = user->Otomo->GetOtomo(row->object_id);
            if (!held) continue;
            const auto copy = DeepCopy(held);
            // The companion's own master, which hides the boss's master of the outer scope. It is
            // set on the copy, so the player's record is not altered.
            const auto master = GameManager::MasterData->Otomos->GetItem(copy->exploreItemId);
            copy->MItem = master;
            const auto unit = enter->battleOtomos.emplace_back(Make<UserBattleOtomo>(*row));
            // Both fields share the one copy, so a change made through either is seen through the
            // other.
            unit->UsrOtomo = copy;
            unit->UsrUnit = copy;
            unit->MstOtomo = master;
            // The unit is already in the list and stays there; it merely goes without characters
            // and special. Readers of battleOtomos must therefore allow for a null MstOtomo.
            if (!master) continue;
            unit->characters = OtomoUtility::GetOtomoCharacters(master);
            unit->usrOtomoSpecial = OtomoUtility::GetUserOtomoSpecial(copy);
        }
        result = enter;
    }
    // Set for both forms and filled with an empty record when the reply has no summary, so otomo
    // is never null in a stored result.
    result->otomo = reply.sum_info ? Make<UserRaidOtomo>(*reply.sum_info) : Make<UserRaidOtomo>();
    // The progress is imported before the save, so that what is written includes it. A reply
    // without the flag neither imports nor saves.
    if (reply.is_explore) {
        Make<ActionExplore>(GameManager::UserData->Profile)->ImportUserExplore(reply.explore_progress);
        GameManager::SaveUserData();
    }
    operation->Result = result;
}

// ---- Help

Routine ActionRaidSubBattleCallHelp::UpdateAction(Ref<MirrelOperation> operation) {
    RequestData request;
    request.member_raidboss_id = _memberRaidbossId;
    request.calll_target = ToInt(_callType);
    const auto reply = co_await PostRaid<ResponseRaidBattleCallhelp>("sm_raid_battle_help.php", request);
    const auto result = Make<Result>();
    // No rows means an empty member list, which is still a successful result.
    for (const auto* row : NonNull(reply->call_members)) {
        const auto member = result->members.emplace_back(Make<Result::Member>());
        member->Name = row->nickname;
        member->Lv = row->farm_level;
    }
    operation->Result = result;
}

// ---- Result of one boss, and of several

Routine ActionRaidSubBattleResult::UpdateAction(Ref<MirrelOperation> operation) {
    RequestData request;
    request.member_raidboss_id = _memberRaidbossId;
    const auto reply = co_await PostRaid<ResponseRaidBattleResult>("sm_raid_battle_result.php", request);
    const auto result = Make<Result>();
    result->raidboss = RequireBoss(reply->raidboss);
    if (reply->result_info) {
        const auto& info = *reply->result_info;
        // Positional as well: the rank comes first, then before, after and added for evp, the same
        // three for rp, and total_cp last. Without result_info the points keep their defaults and
        // the step still succeeds.
        result->resultPoint = {static_cast<ActionRaid::ConduceRank>(info.rank),
                               info.before_evp,
                               info.after_evp,
                               info.add_evp,
                               info.before_rp,
                               info.after_rp,
                               info.add_rp,
                               info.total_cp};
    }
    operation->Result = result;
}

Routine ActionRaidSubMultpleResult::UpdateAction(Ref<MirrelOperation> operation) {
    RequestData request;
    request.member_raidboss_ids = _memberRaidbossIds;
    const auto reply = co_await PostRaid<ResponseRaidBattleMultipleResult>("sm_raid_multiple_result.php", request);
    const auto result = Make<Result>();
    // The same six evp and rp values as for one boss, without rank or total_cp. No boss is looked
    // up in this step, so an id unknown to the tables raises nothing here.
    if (reply->result_info) {
        const auto& info = *reply->result_info;
        result->resultPoint = {info.before_evp, info.after_evp, info.add_evp,
                               info.before_rp,  info.after_rp,  info.add_rp};
    }
    for (const auto* box : NonNull(reply->treasure_boxes)) result->treasureBoxes.push_back(Make<DataTypeValue>(*box));
    operation->Result = result;
}

// ---- Report

Routine ActionRaidSubBattleReport::UpdateAction(Ref<MirrelOperation> operation) {
    RequestData request;
    request.member_raidboss_id = _memberRaidbossId;
    const auto reply = co_await PostRaid<ResponseRaidBattleReport>("sm_raid_battle_report.php", request, true);
    const auto result = Make<Result>();
    result->raidboss = RequireBoss(reply->raidboss);
    // The summary and the lines are independent of each other: either can be missing, and the
    // report then shows defaults or an empty list. The boss alone is required.
    if (reply->battle_report_info) {
        const auto& info = *reply->battle_report_info;
        result->info.Result = static_cast<ActionRaid::RaidResult>(info.result);
        result->info.DiscoveryUser = info.discovery_name;
        result->info.MaxDamageUser = info.max_damage_user;
        result->info.MvpUser = info.mvp_user;
        result->info.ConduceRank = static_cast<ActionRaid::ConduceRank>(info.rank);
        result->info.RemainTime = info.remain_time;
        result->info.CurJoinNum = info.join_num;
        result->info.MaxJoinNum = info.max_join_num;
        result->info.MaxDamage = info.max_damage_num;
    }
    for (const auto* row : NonNull(reply->battle_report_lines)) {
        const auto line = result->reports.emplace_back(Make<Result::ReportLine>());
        line->Text = row->text;
        line->Time = row->time;
        line->SubTexts = row->sub_texts;
    }
    operation->Result = result;
}

}  // namespace MrlApp::Parts::RaidSub
