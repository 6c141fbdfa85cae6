/*
 * Carries the answers to the commands of an exploration, from its start through moves, item use
 * and battles to an exit or a retreat. The structs hold data and no logic: they extend
 * ResponseBase and name their own members again in FIELDS_AFTER, so a new member has to be added
 * in both places. Progress travels as a UserExploreProgress, which ExploreRetire and
 * BattleContinue do not have, and item changes travel apart from it as an UpdateExploreItem.
 * Nothing here applies a reply, so the receiving code has to store its parts.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/CommonRecords.h"
#include "data/response/ExploreRecords.h"
#include "data/response/FarmRecords.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response::Explore {

struct ExploreStart : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<UserExploreProgress> explore_progress;
    Ref<OtomoDeck> explore_deck;
    std::vector<Ref<BattleAccessory>> explore_accessories;
    std::vector<Ref<UserBattleOtomo>> explore_otomos;
    Ref<UserRaidParams> sum_info;
    Ref<UserRaidboss> raidboss;
    // If this holds avatars, they replace the whole costume set, while its items are changes to
    // single entries.
    Ref<UpdateExploreItem> update_data;
    std::int16_t reduce_ep_rate = 0;
    FIELDS_AFTER(ResponseBase, user_profile, explore_progress, explore_deck, explore_accessories, explore_otomos,
                 sum_info, raidboss, update_data, reduce_ep_rate);
};

struct ExploreMove : ResponseBase {
    // Pairs one object with a list of numbers, so a single object can have several recoveries in
    // one move.
    struct VitRecovery : WireRecord {
        int object_id = 0;
        std::vector<int> recoveries;
        FIELDS(object_id, recoveries);
    };

    Ref<UserExploreProgress> explore_progress;
    std::vector<Ref<ExploreEvent>> explore_events;
    bool is_area_clear = false;
    bool is_checkpoint_clear = false;
    // The flag and the list below are independent values, so handle an empty vit_recoveries even
    // when this is true.
    bool is_vit_recovery = false;
    std::vector<Ref<VitRecovery>> vit_recoveries;
    Ref<UserRaidboss> raidboss_data;
    FIELDS_AFTER(ResponseBase, explore_progress, explore_events, is_area_clear, is_checkpoint_clear, is_vit_recovery,
                 vit_recoveries, raidboss_data);
};

struct UseItem : ResponseBase {
    Ref<UserExploreProgress> explore_progress;
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseBase, explore_progress, update_data);
};

struct ExploreExit : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<UserExploreProgress> explore_progress;
    Ref<UpdateExploreItem> update_data;
    bool is_complete = false;
    int check_deny = 0;
    FIELDS_AFTER(ResponseBase, user_profile, explore_progress, update_data, is_complete, check_deny);
};

struct ExploreRetire : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseBase, user_profile, update_data);
};

struct BattleIn : ResponseBase {
    Ref<UserExploreProgress> explore_progress;
    Ref<UserExploreBattleProgress> explore_battle_progress;
    // Enemies use the same record type as the player's otomos, so only the field name tells the
    // two sides apart.
    std::vector<Ref<UserBattleOtomo>> explore_enemies;
    FIELDS_AFTER(ResponseBase, explore_progress, explore_battle_progress, explore_enemies);
};

struct BattleOut : ResponseBase {
    Ref<UserExploreProgress> explore_progress;
    std::vector<Ref<RewardData>> get_items;
    std::vector<Ref<RewardData>> get_treasure;
    Ref<BattleResultExpInfo> get_exp_info;
    std::vector<Ref<BattleResultChangeData>> changes_data;
    std::vector<Ref<UserBattleOtomo>> after_otomos;
    bool is_area_clear = false;
    // ExploreMove spells the matching flag is_checkpoint_clear, so code shared by both replies
    // cannot use one name.
    bool is_cp_clear = false;
    int capture_item_id = 0;
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseBase, explore_progress, get_items, get_treasure, get_exp_info, changes_data, after_otomos,
                 is_area_clear, is_cp_clear, capture_item_id, update_data);
};

struct BattleContinue : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    std::vector<Ref<UserBattleOtomo>> otomos;
    FIELDS_AFTER(ResponseBase, user_profile, otomos);
};

}  // namespace MrlApp::Types::Response::Explore
