/*
 * Declares the raid replies, all built on ResponseRaidBase, which adds the user's profile to
 * ResponseBase. Together they cover the entry lists, getting ready, entering a battle, calling for
 * help, results and a report. Helper records are nested in the reply that uses them, so the same
 * short name, such as ResultInfo, can have a different shape in each. Most replies pass the boss
 * itself as a UserRaidboss from the shared explore records.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/CommonRecords.h"
#include "data/response/ExploreRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct ResponseRaidBase : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    FIELDS_AFTER(ResponseBase, user_profile);
};

struct ResponseRaidEntryList : ResponseRaidBase {
    struct FreeCancelCall : WireRecord {
        bool is_cancel = false;
        bool is_campaign = false;
        int cancel_time = 0;
        FIELDS(is_cancel, is_campaign, cancel_time);
    };

    struct Entry : WireRecord {
        // 16-bit counters: adding two of them gives an int, so a sum that goes back into one of
        // these members has to stay within 32767.
        std::int16_t discovery_num = 0;
        std::int16_t discovery_max = 0;
        std::int16_t guild_discovery_num = 0;
        std::int16_t called_num = 0;
        std::int16_t called_max = 0;
        std::int16_t guild_called_max = 0;
        std::vector<Ref<UserRaidboss>> list;
        FIELDS(discovery_num, discovery_max, guild_discovery_num, called_num, called_max, guild_called_max, list);
    };

    // The same shape as History but a distinct type, so a Ref<End> and a Ref<History> cannot be
    // mixed up by accident. The list is wrapped in a record so that it sits one level down, as it
    // does in Entry.
    struct End : WireRecord {
        std::vector<Ref<UserRaidboss>> list;
        FIELDS(list);
    };

    struct History : WireRecord {
        std::vector<Ref<UserRaidboss>> list;
        FIELDS(list);
    };

    // Has to follow the four records above, because it uses their names in its members.
    struct Entries : WireRecord {
        Ref<FreeCancelCall> free_cancel_call;
        Ref<Entry> entry;
        Ref<End> end;
        Ref<History> history;
        FIELDS(free_cancel_call, entry, end, history);
    };

    Ref<Entries> entries;
    FIELDS_AFTER(ResponseRaidBase, entries);
};

struct ResponseRaidBattleReady : ResponseRaidBase {
    Ref<UserRaidboss> raidboss;
    FIELDS_AFTER(ResponseRaidBase, raidboss);
};

struct ResponseRaidBattleEnter : ResponseRaidBase {
    struct PointInfo : WireRecord {
        // This record pairs evp with cp; the ResultInfo records further down pair evp with rp, so
        // the two kinds are not interchangeable.
        int before_evp = 0;
        int before_cp = 0;
        int after_evp = 0;
        int after_cp = 0;
        int rank = 0;
        int bonus_per = 0;
        int event_point = 0;
        int raid_point = 0;
        int total_cp = 0;
        FIELDS(before_evp, before_cp, after_evp, after_cp, rank, bonus_per, event_point, raid_point, total_cp);
    };

    struct Turn : WireRecord {
        std::int16_t turn = 0;
        // Each turn holds the values before and after it for both sides, so one turn can be shown
        // without replaying the earlier ones.
        int otomo_hp_before = 0;
        int otomo_hp_after = 0;
        int raid_hp_before = 0;
        int raid_hp_after = 0;
        // Plain integers and not Refs, unlike the otomos list of the reply.
        std::vector<int> alive_otomos;
        bool is_weak_point1 = false;
        bool is_weak_point2 = false;
        FIELDS(turn, otomo_hp_before, otomo_hp_after, raid_hp_before, raid_hp_after, alive_otomos, is_weak_point1,
               is_weak_point2);
    };

    Ref<UserExploreProgress> explore_progress;
    Ref<UserRaidParams> sum_info;
    // Spelled in camel case, unlike its neighbours; FIELDS_AFTER below must use exactly the same
    // spelling.
    Ref<UserRaidboss> beforeRaidboss;
    Ref<UserRaidboss> afterRaidboss;
    std::vector<Ref<UserBattleOtomo>> otomos;
    Ref<PointInfo> points_info;
    std::vector<Ref<Turn>> turns;
    bool is_explore = false;
    bool is_call_help = false;
    bool is_reward_after = false;
    // An 8-bit number, not a bool like the three members before it, so it can hold more than two
    // states.
    std::uint8_t explore_limit_flg = 0;
    FIELDS_AFTER(ResponseRaidBase, explore_progress, sum_info, beforeRaidboss, afterRaidboss, otomos, points_info,
                 turns, is_explore, is_call_help, is_reward_after, explore_limit_flg);
};

struct ResponseRaidBattleCallhelp : ResponseRaidBase {
    struct Member : WireRecord {
        // Also an 8-bit number and not a bool; streaming it would write a character, so cast it to
        // int for a log.
        std::uint8_t is_guild = 0;
        std::string nickname;
        std::int16_t farm_level = 0;
        FIELDS(is_guild, nickname, farm_level);
    };

    std::vector<Ref<Member>> call_members;
    FIELDS_AFTER(ResponseRaidBase, call_members);
};

struct ResponseRaidBattleResult : ResponseRaidBase {
    struct ResultInfo : WireRecord {
        int before_evp = 0;
        int before_rp = 0;
        int after_evp = 0;
        int after_rp = 0;
        // The gain is sent beside the before and after values, and nothing here derives one from
        // the others.
        int add_evp = 0;
        int add_rp = 0;
        int rank = 0;
        int total_cp = 0;
        FIELDS(before_evp, before_rp, after_evp, after_rp, add_evp, add_rp, rank, total_cp);
    };

    Ref<UserRaidboss> raidboss;
    Ref<ResultInfo> result_info;
    FIELDS_AFTER(ResponseRaidBase, raidboss, result_info);
};

struct ResponseRaidBattleMultipleResult : ResponseRaidBase {
    struct ResultInfo : WireRecord {
        int before_evp = 0;
        int before_rp = 0;
        int after_evp = 0;
        int after_rp = 0;
        int add_evp = 0;
        int add_rp = 0;
        // Takes the place of rank and total_cp, which the single-battle ResultInfo has.
        int event_id = 0;
        FIELDS(before_evp, before_rp, after_evp, after_rp, add_evp, add_rp, event_id);
    };

    Ref<ResultInfo> result_info;
    // Reward records stand on the reply and not inside ResultInfo; the single-battle result has no
    // such list.
    std::vector<Ref<RewardData>> treasure_boxes;
    FIELDS_AFTER(ResponseRaidBase, result_info, treasure_boxes);
};

struct ResponseRaidBattleReport : ResponseRaidBase {
    struct Info : WireRecord {
        int result = 0;
        int farm_item_id = 0;
        std::string discovery_name;
        int remain_time = 0;
        int join_num = 0;
        int max_join_num = 0;
        int rank = 0;
        // Users are given by text here, with no id beside them, so an entry cannot be tied to a
        // profile from this record alone.
        std::string mvp_user;
        std::string max_damage_user;
        int max_damage_num = 0;
        FIELDS(result, farm_item_id, discovery_name, remain_time, join_num, max_join_num, rank, mvp_user,
               max_damage_user, max_damage_num);
    };

    struct Line : WireRecord {
        std::string text;
        int time = 0;
        // Plain strings under one line, so they share its time and have none of their own.
        std::vector<std::string> sub_texts;
        FIELDS(text, time, sub_texts);
    };

    Ref<UserRaidboss> raidboss;
    Ref<Info> battle_report_info;
    std::vector<Ref<Line>> battle_report_lines;
    FIELDS_AFTER(ResponseRaidBase, raidboss, battle_report_info, battle_report_lines);
};

}  // namespace MrlApp::Types::Response
