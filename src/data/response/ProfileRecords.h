/*
 * Defines the profile records that other replies embed: the user's full profile, a short form for
 * changes, another owner's public view, and costume and visitor records. The full and short forms
 * each pass chosen amounts to RefuseNegative after reading, while the owner's view does not. Both
 * forms also carry a list of event entries next to single event values of their own. Amounts,
 * flags and times are mostly plain int, so a member's type alone does not tell which of these it
 * is.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/TerminalType.h"
#include "data/response/Counts.h"

namespace MrlApp::Types::Response {

struct ResponseProfileEvent : WireRecord {
    int event_id = 0;
    // evp and rp appear here per event, and again as single values beside event_id in
    // ResponseUserProfile and UserProfileUpdate. Nothing in these types keeps the copies equal, so
    // take both values from the same place.
    int evp = 0;
    int rp = 0;
    int notify_status = 0;
    int status = 0;
    FIELDS(event_id, evp, rp, notify_status, status);
};

struct ResponseUserProfile : WireRecord {
    // Every int starts at 0, so a profile that has not been filled is made of zeros and empty
    // strings. A reader cannot tell such a 0 from a real balance of 0.
    int platform = 0;
    int platform_id = 0;
    TerminalType terminal_type{};
    // Text, not a number: 007 and 7 are different ids, so compare it as a string and do not
    // convert it.
    std::string member_id;
    int member_permit = 0;
    std::string public_search_key;
    std::string nickname;
    // Flags such as this one are int and not bool. Test them against zero, since the type also
    // allows values other than 0 and 1.
    int is_nickname_change = 0;
    std::string register_name;
    std::string comment;
    std::string profile_url;
    std::string url_info;
    int is_exist_sub_farm = 0;
    int total_day_count = 0;
    int user_total_days = 0;
    int tutorial_end_flg = 0;
    int is_start_quest_receivable = 0;
    int farm_level = 0;
    int farm_exp = 0;
    int farm_exp_add_times_all = 0;
    int farm_exp_add_times = 0;
    int explore_exp_add_times = 0;
    int is_birthday_regist = 0;
    int birth = 0;
    int amount_this_month = 0;
    int jewel = 0;
    std::string shop_desc;
    int deny = 0;
    int stone_balance = 0;
    int gacha_ticket = 0;
    int point = 0;
    int food_cur = 0;
    int food_max_base = 0;
    int food_max_extend = 0;
    int friendship = 0;
    int recover_hp_per_care = 0;
    int recover_hp_per_day = 0;
    // The ceiling for farm_ap is split over several members and there is no single farm_ap_max.
    // expl_ap and bp below each have one plain max, so code written for those two does not carry
    // over unchanged.
    int farm_ap_cur = 0;
    int farm_ap_max_base = 0;
    int farm_ap_max_extend = 0;
    int farm_ap_max_accessory = 0;
    int farm_ap_max_farm = 0;
    int farm_ap_max_count = 0;
    int add_farm_ap_by_guild = 0;
    int farm_ap_gain_left = 0;
    int farm_ap_gain_span = 0;
    int farm_ap_time = 0;
    int expl_ap_cur = 0;
    int expl_ap_max = 0;
    int expl_ap_gain_left = 0;
    int expl_ap_gain_span = 0;
    int expl_ap_time = 0;
    int expl_ap_max_count = 0;
    int help_ap_max = 0;
    int equip_block = 0;
    int current_time = 0;
    int bp_cur = 0;
    int bp_max = 0;
    int bp_gain_left = 0;
    // Named date_span, where the farm_ap and expl_ap groups have gain_span; a helper that handles
    // all the groups has to allow for the different name.
    int bp_date_span = 0;
    int bp_time = 0;
    int bp_max_count = 0;
    int is_explore_auto = 0;
    int explore_auto_expire_time = 0;
    int explore_items_farm = 0;
    int support_red_food_cost = 0;
    int guild_join_time = 0;
    int is_send_gift = 0;
    int warehouse_max = 0;
    int warehouse_num = 0;
    int is_exterior_open = 0;
    int is_guild_open = 0;
    int is_exchange_open = 0;
    int exterior_max = 0;
    int otomo_store_max = 0;
    int warehouse_extend_next = 0;
    int warehouse_extend_jewel = 0;
    int warehouse_extend_max = 0;
    int warehouse_extend_rt = 0;
    int watering_auto_expire_time = 0;
    int move_speedup_expire_time = 0;
    // One daily maximum stands before four groups of count, count_day and time: a general one,
    // then ap, ep and bp. A new kind needs three members and three names in FIELDS.
    int ad_recover_count_max_day = 0;
    int ad_recover_count = 0;
    int ad_recover_count_day = 0;
    int ad_recover_time = 0;
    int ad_recover_ap_count = 0;
    int ad_recover_ap_count_day = 0;
    int ad_recover_ap_time = 0;
    int ad_recover_ep_count = 0;
    int ad_recover_ep_count_day = 0;
    int ad_recover_ep_time = 0;
    int ad_recover_bp_count = 0;
    int ad_recover_bp_count_day = 0;
    int ad_recover_bp_time = 0;
    int recover_hp_item_up_rate = 0;
    int recover_hp_item_up = 0;
    int event_id = 0;
    int evp = 0;
    int rp = 0;
    std::vector<Ref<ResponseProfileEvent>> events;
    // The list follows the order of the declarations, which makes a forgotten name easier to find
    // by reading the two side by side.
    FIELDS(platform, platform_id, terminal_type, member_id, member_permit, public_search_key, nickname,
           is_nickname_change, register_name, comment, profile_url, url_info, is_exist_sub_farm, total_day_count,
           user_total_days, tutorial_end_flg, is_start_quest_receivable, farm_level, farm_exp, farm_exp_add_times_all,
           farm_exp_add_times, explore_exp_add_times, is_birthday_regist, birth, amount_this_month, jewel, shop_desc,
           deny, stone_balance, gacha_ticket, point, food_cur, food_max_base, food_max_extend, friendship,
           recover_hp_per_care, recover_hp_per_day, farm_ap_cur, farm_ap_max_base, farm_ap_max_extend,
           farm_ap_max_accessory, farm_ap_max_farm, farm_ap_max_count, add_farm_ap_by_guild, farm_ap_gain_left,
           farm_ap_gain_span, farm_ap_time, expl_ap_cur, expl_ap_max, expl_ap_gain_left, expl_ap_gain_span,
           expl_ap_time, expl_ap_max_count, help_ap_max, equip_block, current_time, bp_cur, bp_max, bp_gain_left,
           bp_date_span, bp_time, bp_max_count, is_explore_auto, explore_auto_expire_time, explore_items_farm,
           support_red_food_cost, guild_join_time, is_send_gift, warehouse_max, warehouse_num, is_exterior_open,
           is_guild_open, is_exchange_open, exterior_max, otomo_store_max, warehouse_extend_next,
           warehouse_extend_jewel, warehouse_extend_max, warehouse_extend_rt, watering_auto_expire_time,
           move_speedup_expire_time, ad_recover_count_max_day, ad_recover_count, ad_recover_count_day, ad_recover_time,
           ad_recover_ap_count, ad_recover_ap_count_day, ad_recover_ap_time, ad_recover_ep_count,
           ad_recover_ep_count_day, ad_recover_ep_time, ad_recover_bp_count, ad_recover_bp_count_day,
           ad_recover_bp_time, recover_hp_item_up_rate, recover_hp_item_up, event_id, evp, rp, events);
    // Checks nine amounts, mainly balances and warehouse numbers. Members outside the list, such
    // as farm_ap_cur or evp, are taken as they came, so code that uses them must not rely on this
    // hook for a lower bound.
    void OnAfterDeserialize() const {
        RefuseNegative("the profile", {jewel, deny, stone_balance, gacha_ticket, point, food_cur, warehouse_max,
                                       warehouse_num, warehouse_extend_jewel});
    }
};

// The short form of the profile.
struct UserProfileUpdate : WireRecord {
    // Short names are used here, for example food where the full profile has food_cur, so copying
    // a change over needs a mapping written out by hand. guild_ticket and piyometal have no member
    // of that name in the full profile.
    int ap = 0;
    int ep = 0;
    int bp = 0;
    int exp = 0;
    int level = 0;
    int jewel = 0;
    int deny = 0;
    int point = 0;
    int food = 0;
    int guild_ticket = 0;
    int gacha_ticket = 0;
    int piyometal = 0;
    int warehouse_num = 0;
    int warehouse_max = 0;
    int exterior_max = 0;
    int otomo_store_max = 0;
    int event_id = 0;
    int evp = 0;
    int rp = 0;
    int is_start_quest_receivable = 0;
    std::vector<Ref<ResponseProfileEvent>> events;
    FIELDS(ap, ep, bp, exp, level, jewel, deny, point, food, guild_ticket, gacha_ticket, piyometal, warehouse_num,
           warehouse_max, exterior_max, otomo_store_max, event_id, evp, rp, is_start_quest_receivable, events);
    // Nine amounts again, but not the same nine: stone_balance and warehouse_extend_jewel do not
    // exist in this type, and guild_ticket and piyometal take part instead. ap, ep, bp, exp and
    // level are left out.
    void OnAfterDeserialize() const {
        RefuseNegative("the profile's change",
                       {jewel, deny, point, food, guild_ticket, gacha_ticket, piyometal, warehouse_num, warehouse_max});
    }
};

struct ResponseOwnerProfile : WireRecord {
    std::string member_id;
    int member_permit = 0;
    std::string nickname;
    std::string thumbnail_url;
    std::string comment;
    std::string profile_url;
    int access_time = 0;
    int total_day_count = 0;
    // Holds the numbers directly and not through Ref; it starts empty.
    std::vector<int> sub_farm_nos;
    int farm_level = 0;
    int equip_block = 0;
    int user_relation = 0;
    int guild_relation = 0;
    int help_count_user = 0;
    int help_count_all = 0;
    // No hook checks this type, so code that loops or subtracts with these counters should allow
    // for a negative value.
    int help_left = 0;
    int present_left = 0;
    int guild_join_time = 0;
    std::string guild_name;
    int is_piyo_cared = 0;
    int is_send_gift = 0;
    FIELDS(member_id, member_permit, nickname, thumbnail_url, comment, profile_url, access_time, total_day_count,
           sub_farm_nos, farm_level, equip_block, user_relation, guild_relation, help_count_user, help_count_all,
           help_left, present_left, guild_join_time, guild_name, is_piyo_cared, is_send_gift);
};

struct ResponseUserCostume : WireRecord {
    int closet_id = 0;
    int closet_type = 0;
    int costume_item_id = 0;
    // 16 bits wide, unlike the int ids above; a value over 32767 does not fit.
    std::int16_t equip_order = 0;
    std::int16_t equip_color = 0;
    FIELDS(closet_id, closet_type, costume_item_id, equip_order, equip_color);
};

struct ResponseVisitor : WireRecord {
    // Pairs one profile with its costume parts, since ResponseOwnerProfile has no costume member.
    Ref<ResponseOwnerProfile> owner;
    std::vector<Ref<ResponseUserCostume>> costumes;
    FIELDS(owner, costumes);
};

}  // namespace MrlApp::Types::Response
