/*
 * Defines the records for exploring, battles and raids, and refuses those whose amounts are
 * negative. Where a record has an OnAfterDeserialize, it passes its signed amounts to
 * RefuseNegative, which throws a DataError at the first one below zero; zero is accepted. Fields
 * with unsigned types need no such test, and ids are left out of it. The hooks only read, so a
 * record that passes keeps its values unchanged.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/CommonRecords.h"
#include "data/response/Counts.h"

namespace MrlApp::Types::Response {

struct UserExploreProgress : WireRecord {
    int ocean_id = 0;
    int island_id = 0;
    int checkpoint_id = 0;
    int area_id = 0;
    std::uint8_t area_order = 0;
    std::uint8_t event_order = 0;
    std::uint8_t deck_no = 0;
    std::int16_t latest_event_id = 0;
    // A vector of bool packs its elements and returns proxy objects: a bool& cannot bind to an
    // element, and auto does not make a plain bool.
    std::vector<bool> is_treasure_flgs;
    bool is_treasure_comp = false;
    // Entries carry a state besides the reward, so this list cannot be passed where a vector of
    // RewardData refs is expected.
    std::vector<Ref<ExploreRewardData>> treasure_info;
    std::vector<Ref<ExploreRewardData>> bt_treasure_info;
    std::vector<std::int16_t> clear_once_evids;
    std::vector<std::int16_t> clear_evids;
    std::uint8_t skip_state = 0;
    std::uint8_t clear_flg = 0;
    FIELDS(ocean_id, island_id, checkpoint_id, area_id, area_order, event_order, deck_no, latest_event_id,
           is_treasure_flgs, is_treasure_comp, treasure_info, bt_treasure_info, clear_once_evids, clear_evids,
           skip_state, clear_flg);
};

struct UserExploreBattleProgress : WireRecord {
    bool is_battle = false;
    bool is_area_clear = false;
    std::uint8_t skip_state = 0;
    std::uint8_t battle_state = 0;
    std::uint8_t battle_result = 0;
    int enemy_party_id = 0;
    std::int16_t turn_num = 0;
    bool is_yell = false;
    std::uint8_t remaining_yell = 0;
    int rebirth_jewel = 0;
    std::int16_t use_atk_item_turn = 0;
    FIELDS(is_battle, is_area_clear, skip_state, battle_state, battle_result, enemy_party_id, turn_num, is_yell,
           remaining_yell, rebirth_jewel, use_atk_item_turn);
    void OnAfterDeserialize() const {
        // With turn_num at -1 the error reads "a battle's progress holds -1". It names the record
        // and the value but not the field.
        RefuseNegative("a battle's progress", {turn_num, rebirth_jewel, use_atk_item_turn});
    }
};

// Types::UserBattleOtomo parses `cond_skill`, `buffs` and `param_change`.
struct UserBattleOtomo : WireRecord {
    int object_id = 0;
    int explore_item_id = 0;
    std::int16_t no = 0;
    std::int16_t lv = 0;
    int exp = 0;
    // A float, so it cannot join the list in the check below: braces forbid narrowing a float to
    // int, while the 16-bit fields widen without trouble.
    float lea = 0;
    int vit_cur = 0;
    std::uint8_t condition = 0;
    std::uint8_t cond_state = 0;
    std::uint8_t cond_turn = 0;
    std::string cond_skill;
    std::vector<std::string> buffs;
    std::string param_change;
    int hero_charge = 0;
    int ai_state = 0;
    int ai_work = 0;
    std::int16_t fc_cnt = 0;
    std::int16_t fc_num = 0;
    std::string quad_cts;
    FIELDS(object_id, explore_item_id, no, lv, exp, lea, vit_cur, condition, cond_state, cond_turn, cond_skill, buffs,
           param_change, hero_charge, ai_state, ai_work, fc_cnt, fc_num, quad_cts);
    // A unit below 0 hit points would fight on, and no command brings it back into range.
    void OnAfterDeserialize() const {
        // The order of the list decides which value is reported: with exp at -2 and vit_cur at -5,
        // the message holds -2. A vit_cur of 0 passes.
        RefuseNegative("a unit in battle", {lv, exp, vit_cur, hero_charge, fc_cnt, fc_num});
    }
};

struct EquipAccessory : WireRecord {
    int asset_id = 0;
    bool is_otomo = false;
    std::uint8_t no = 0;
    FIELDS(asset_id, is_otomo, no);
};

struct BattleAccessory : WireRecord {
    int asset_id = 0;
    int farm_item_id = 0;
    std::uint8_t scene = 0;
    std::uint8_t type = 0;
    std::int16_t value = 0;
    std::uint8_t tgt_type = 0;
    std::vector<std::int16_t> tgt_st;
    std::vector<std::int16_t> tgt_st2;
    FIELDS(asset_id, farm_item_id, scene, type, value, tgt_type, tgt_st, tgt_st2);
};

struct ExploreEvent : WireRecord {
    std::int16_t event_id = 0;
    std::int16_t event_type = 0;
    std::uint8_t event_order = 0;
    // A single Ref here, null if the event has no box, whereas UserRaidboss has a list under the
    // same name.
    Ref<RewardData> treasure_box;
    FIELDS(event_id, event_type, event_order, treasure_box);
};

struct BattleResultExpInfo : WireRecord {
    int base_exp = 0;
    int bonus_exp = 0;
    int total_exp = 0;
    FIELDS(base_exp, bonus_exp, total_exp);
    // Each number is tested on its own. The total is taken as received and not compared with base
    // plus bonus, so 100, 20 and 130 would pass.
    void OnAfterDeserialize() const { RefuseNegative("a battle's experience", {base_exp, bonus_exp, total_exp}); }
};

struct BattleResultChangeData : WireRecord {
    struct Param : WireRecord {
        std::int16_t lv = 0;
        int vit = 0;
        std::int16_t spd = 0;
        std::int16_t atk = 0;
        std::int16_t def = 0;
        FIELDS(lv, vit, spd, atk, def);
        // Tests the values of one snapshot, so before and after are covered by this hook and not
        // by that of the enclosing record.
        void OnAfterDeserialize() const { RefuseNegative("a companion's growth", {lv, vit, spd, atk, def}); }
    };

    int object_id = 0;
    std::uint8_t rank = 0;
    int plus_exp = 0;
    int plus_bexp = 0;
    bool is_lvup = false;
    bool is_skill_new = false;
    bool is_skill_lvup = false;
    std::int16_t new_skill_id = 0;
    std::int16_t new_skill_lv = 0;
    std::int16_t new_skill_rank = 0;
    Ref<Param> before;
    Ref<Param> after;
    FIELDS(object_id, rank, plus_exp, plus_bexp, is_lvup, is_skill_new, is_skill_lvup, new_skill_id, new_skill_lv,
           new_skill_rank, before, after);
    // Covers just the gains held directly here and does not touch before or after, so a null Ref
    // does no harm. The text is the same as in Param, so the message alone does not tell which of
    // the two refused.
    void OnAfterDeserialize() const { RefuseNegative("a companion's growth", {plus_exp, plus_bexp}); }
};

struct UserRaidboss : WireRecord {
    // Extends a reward with a number and a state, so type, value and quantity come from
    // RewardData.
    struct WeakPoint : RewardData {
        std::uint8_t no = 0;
        std::uint8_t state = 0;
        FIELDS_AFTER(RewardData, no, state);
    };

    int member_raid_boss_data_id = 0;
    std::string raidboss_name;
    int raidboss_cur_hp = 0;
    int event_id = 0;
    std::int16_t raidboss_id = 0;
    std::int16_t raidboss_level = 0;
    std::uint8_t discovery_state = 0;
    std::string discover_nickname;
    std::string combo_last_nickname;
    std::string cp_bg_name;
    std::int16_t entry_num = 0;
    std::int16_t combo_num = 0;
    std::int16_t empty_call_num = 0;
    std::vector<Ref<WeakPoint>> weak_points;
    int unix_combo_end_time = 0;
    int unix_expect_escape_time = 0;
    int unix_discover_time = 0;
    std::vector<Ref<RewardData>> treasure_box;
    bool is_attack = false;
    bool is_lock_status = false;
    int lock_time = 0;
    std::uint8_t result = 0;
    FIELDS(member_raid_boss_data_id, raidboss_name, raidboss_cur_hp, event_id, raidboss_id, raidboss_level,
           discovery_state, discover_nickname, combo_last_nickname, cp_bg_name, entry_num, combo_num, empty_call_num,
           weak_points, unix_combo_end_time, unix_expect_escape_time, unix_discover_time, treasure_box, is_attack,
           is_lock_status, lock_time, result);
    void OnAfterDeserialize() const {
        // A boss at 0 hit points is valid and passes; one at -1 makes the whole record fail. The
        // unix times and lock_time are not part of the test.
        RefuseNegative("a raid boss", {raidboss_cur_hp, raidboss_level, entry_num, combo_num, empty_call_num});
    }
};

struct UserRaidParams : WireRecord {
    int sum_hp = 0;
    int sum_atk = 0;
    int sum_def = 0;
    int base_vit = 0;
    int base_atk = 0;
    int base_def = 0;
    FIELDS(sum_hp, sum_atk, sum_def, base_vit, base_atk, base_def);
    void OnAfterDeserialize() const {
        // All six fields are signed and all six are tested; a field added to this record needs a
        // place in this list too if it must not be negative.
        RefuseNegative("a party's sums", {sum_hp, sum_atk, sum_def, base_vit, base_atk, base_def});
    }
};

}  // namespace MrlApp::Types::Response
