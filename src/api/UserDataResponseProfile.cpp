/*
 * Merges profile replies into the user's one UserProfile, key by key. SetResponseProfile takes the
 * long form, hands it to SetResponse and then passes single values on to the owner profile and the
 * options; SetUserProfile takes the short form, which covers a subset of the same fields. The Take
 * functions only copy; their callers mark the profile modified once the copying is done. Events
 * are not merged one by one: when they come, the whole list is replaced.
 */
#include "api/UserDataResponse.h"
#include "core/GameManager.h"
#include "data/response/ProfileRecords.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts::UserDataResponse {

namespace {

// Copies a key unless the reply left it out, so that a partial reply zeroes no balance.
struct Taker {
    // Held by reference, so a Taker must not outlive its reply row.
    const WireRecord& row;

    // With 500 jewels held, a reply without the key keeps 500, one with jewel 0 stores 0, and one
    // with jewel 30 stores 30.
    template <class Field, class Key>
    void operator()(Field& field, const Key& key) const {
        // Only a default value is ambiguous, so Has is asked just then; another value proves that
        // the key came. Has is handed the row's own member, so pass members straight to take and
        // not copies of them.
        if (key == Key{} && !row.Has(key)) return;
        if constexpr (std::is_same_v<Field, bool>) {
            // A flag is true for exactly 1; a 2 would store false.
            field = key == 1;
        } else {
            field = key;
        }
    }
};

void TakeIdentity(UserProfile& profile, const Response::ResponseUserProfile& row) {
    const Taker take{row};
    take(profile.platform, row.platform);
    take(profile.platformId, row.platform_id);
    take(profile.terminalType, row.terminal_type);
    take(profile.memberId, row.member_id);
    take(profile.publicSearchKey, row.public_search_key);
    take(profile.nickname, row.nickname);
    take(profile.comment, row.comment);
    take(profile.isNicknameChange, row.is_nickname_change);
    take(profile.isBirthdayRegist, row.is_birthday_regist);
    take(profile.userTotalDays, row.user_total_days);
    take(profile.guildJoinTime, row.guild_join_time);
    take(profile.isSendGift, row.is_send_gift);
}

void TakeProgress(UserProfile& profile, const Response::ResponseUserProfile& row) {
    const Taker take{row};
    take(profile.level, row.farm_level);
    take(profile.exp, row.farm_exp);
    // Not the same key as user_total_days, which fills userTotalDays in TakeIdentity.
    // SetResponseProfile passes this one on to the owner profile.
    take(profile.day, row.total_day_count);
    take(profile.eventId, row.event_id);
    take(profile.evp, row.evp);
    take(profile.rp, row.rp);
    take(profile.isExistSubFarm, row.is_exist_sub_farm);
    take(profile.isTutorialEnd, row.tutorial_end_flg);
    take(profile.isStartQuestReceivable, row.is_start_quest_receivable);
    take(profile.isExteriorOpen, row.is_exterior_open);
    take(profile.isGuildOpen, row.is_guild_open);
    take(profile.isExchangeOpen, row.is_exchange_open);
}

// Two wire names differ from their fields: stone_balance fills guildTicket and friendship fills
// piyometal. The short form sends the same balances as guild_ticket and piyometal.
void TakeBalances(UserProfile& profile, const Response::ResponseUserProfile& row) {
    const Taker take{row};
    take(profile.amountThisMonth, row.amount_this_month);
    take(profile.jewel, row.jewel);
    take(profile.deny, row.deny);
    take(profile.point, row.point);
    take(profile.guildTicket, row.stone_balance);
    take(profile.piyometal, row.friendship);
    take(profile.gachaTicket, row.gacha_ticket);
    take(profile.food, row.food_cur);
}

// Three gauges with parallel keys: farm_ap fills ap, expl_ap fills ep, and bp fills bp. The ap
// maximum arrives in five parts, which are stored apart and not summed here; ep and bp have a
// single one.
void TakeGauges(UserProfile& profile, const Response::ResponseUserProfile& row) {
    const Taker take{row};
    take(profile.ap, row.farm_ap_cur);
    take(profile.apMaxBase, row.farm_ap_max_base);
    take(profile.apMaxExtend, row.farm_ap_max_extend);
    take(profile.apMaxAccessory, row.farm_ap_max_accessory);
    take(profile.apMaxFarm, row.farm_ap_max_farm);
    take(profile.apMaxGuild, row.add_farm_ap_by_guild);
    take(profile.apGainSpan, row.farm_ap_gain_span);
    take(profile.apGainLeft, row.farm_ap_gain_left);
    take(profile.apRecoveryTime, row.farm_ap_time);
    take(profile.maxApCount, row.farm_ap_max_count);
    take(profile.ep, row.expl_ap_cur);
    take(profile.epMax, row.expl_ap_max);
    take(profile.epGainSpan, row.expl_ap_gain_span);
    take(profile.epGainLeft, row.expl_ap_gain_left);
    take(profile.epRecoveryTime, row.expl_ap_time);
    take(profile.maxEpCount, row.expl_ap_max_count);
    take(profile.bp, row.bp_cur);
    take(profile.bpMax, row.bp_max);
    take(profile.bpGainSpan, row.bp_date_span);
    take(profile.bpGainLeft, row.bp_gain_left);
    take(profile.bpRecoveryTime, row.bp_time);
    take(profile.maxBpCount, row.bp_max_count);
}

void TakeCapacities(UserProfile& profile, const Response::ResponseUserProfile& row) {
    const Taker take{row};
    take(profile.helpMax, row.help_ap_max);
    take(profile.equipMax, row.equip_block);
    take(profile.foodMaxBase, row.food_max_base);
    take(profile.foodMaxExtend, row.food_max_extend);
    take(profile.warehouseMax, row.warehouse_max);
    take(profile.warehouseNum, row.warehouse_num);
    take(profile.warehouseExtendNext, row.warehouse_extend_next);
    take(profile.warehouseExtendJewel, row.warehouse_extend_jewel);
    take(profile.warehouseExtendMax, row.warehouse_extend_max);
    take(profile.warehouseExtendRemainTimes, row.warehouse_extend_rt);
    take(profile.exteriorMax, row.exterior_max);
    take(profile.otomoStoreMax, row.otomo_store_max);
    take(profile.exploreItemsFarm, row.explore_items_farm);
}

void TakeBoosts(UserProfile& profile, const Response::ResponseUserProfile& row) {
    const Taker take{row};
    take(profile.farmExpAddTimesAll, row.farm_exp_add_times_all);
    take(profile.farmExpAddTimes, row.farm_exp_add_times);
    take(profile.exploreExpAddTimes, row.explore_exp_add_times);
    take(profile.supportRedFoodCost, row.support_red_food_cost);
    take(profile.isExploreAuto, row.is_explore_auto);
    take(profile.exploreAutoExpireTime, row.explore_auto_expire_time);
    take(profile.wateringAutoExpireTime, row.watering_auto_expire_time);
    take(profile.moveSpeedupExpireTime, row.move_speedup_expire_time);
    take(profile.recoverHpPerCareCurrent, row.recover_hp_per_care);
    take(profile.recoverHpPerDayCurrent, row.recover_hp_per_day);
    take(profile.recoverHpItemUpRate, row.recover_hp_item_up_rate);
    take(profile.recoverHpItemUp, row.recover_hp_item_up);
}

// Four parallel sets of counters: the plain one, then ap, ep and bp. In each, the key's count_day
// becomes the field's DayCount; only the plain set has a daily maximum.
void TakeAdverts(UserProfile& profile, const Response::ResponseUserProfile& row) {
    const Taker take{row};
    take(profile.adRecoverDayCountMax, row.ad_recover_count_max_day);
    take(profile.adRecoverCount, row.ad_recover_count);
    take(profile.adRecoverDayCount, row.ad_recover_count_day);
    take(profile.adRecoverTime, row.ad_recover_time);
    take(profile.adRecoverApCount, row.ad_recover_ap_count);
    take(profile.adRecoverApDayCount, row.ad_recover_ap_count_day);
    take(profile.adRecoverApTime, row.ad_recover_ap_time);
    take(profile.adRecoverEpCount, row.ad_recover_ep_count);
    take(profile.adRecoverEpDayCount, row.ad_recover_ep_count_day);
    take(profile.adRecoverEpTime, row.ad_recover_ep_time);
    take(profile.adRecoverBpCount, row.ad_recover_bp_count);
    take(profile.adRecoverBpDayCount, row.ad_recover_bp_count_day);
    take(profile.adRecoverBpTime, row.ad_recover_bp_time);
}

// Keys here are named after the fields, so level comes from level and not from farm_level.
void TakeShortForm(UserProfile& profile, const Response::UserProfileUpdate& row) {
    const Taker take{row};
    take(profile.ap, row.ap);
    take(profile.ep, row.ep);
    take(profile.bp, row.bp);
    take(profile.exp, row.exp);
    take(profile.level, row.level);
    take(profile.jewel, row.jewel);
    take(profile.deny, row.deny);
    take(profile.point, row.point);
    take(profile.food, row.food);
    take(profile.guildTicket, row.guild_ticket);
    take(profile.gachaTicket, row.gacha_ticket);
    take(profile.piyometal, row.piyometal);
    take(profile.warehouseNum, row.warehouse_num);
    take(profile.warehouseMax, row.warehouse_max);
    take(profile.exteriorMax, row.exterior_max);
    take(profile.otomoStoreMax, row.otomo_store_max);
    take(profile.eventId, row.event_id);
    take(profile.evp, row.evp);
    take(profile.rp, row.rp);
    take(profile.isStartQuestReceivable, row.is_start_quest_receivable);
}

}  // namespace

void SetResponseProfile(const Ref<Response::ResponseUserProfile>& row) {
    if (!row) return;
    const auto user = GameManager::UserData;
    SetResponse(user->Profile, row);
    // Runs after SetResponse, so memberId and day already include the reply. The owner profile may
    // belong to another member, whose day count must stay, hence the comparison of ids.
    if (user->OwnerProf->memberId == user->Profile->memberId) user->OwnerProf->day = user->Profile->day;
    // Without options the address text is dropped; with them, an absent key keeps the old text.
    if (user->Option) Taker{*row}(user->Option->urlInfomation, row->url_info);
}

void SetResponse(const Ref<UserProfile>& profile, const Ref<Response::ResponseUserProfile>& row) {
    if (!row) return;
    // The functions share one signature, which lets the braced list deduce to function pointers.
    // No field is written by two of them, so their order is free, but one missing from the list is
    // not applied.
    for (const auto takePart :
         {TakeIdentity, TakeProgress, TakeBalances, TakeGauges, TakeCapacities, TakeBoosts, TakeAdverts})
        takePart(*profile, *row);
    // Taker's rule for a list: an empty list that was sent clears the events, and an absent one
    // leaves them.
    if (!row->events.empty() || row->Has(row->events)) SetResponse(profile->events, row->events);
    // Stamped even for a partial reply, whereas SetUserProfile leaves the time alone.
    profile->receiveTime = Utility::NowUT();
    profile->SetModify();
}

// Clears without asking whether the key was sent, so the caller must check that first.
// emplace_back returns the new element, which the overload below fills in place.
void SetResponse(Rows<UserProfileEvent>& events, const Rows<Response::ResponseProfileEvent>& rows) {
    events.clear();
    for (const auto& row : NonNull(rows)) SetResponse(events.emplace_back(Make<UserProfileEvent>()), *row);
}

// Plain copies without Taker: the event was just made, so there is no older value to keep.
void SetResponse(const Ref<UserProfileEvent>& event, const Response::ResponseProfileEvent& row) {
    event->eventId = row.event_id;
    event->evp = row.evp;
    event->rp = row.rp;
    event->notifyStatus = static_cast<EventNotifyStatus>(row.notify_status);
    event->status = static_cast<EventStatus>(row.status);
}

void SetUserProfile(const Ref<Response::UserProfileUpdate>& row) {
    if (!row) return;
    TakeShortForm(*GameManager::UserData->Profile, *row);
    GameManager::UserData->Profile->SetModify();
}

}  // namespace MrlApp::Parts::UserDataResponse
