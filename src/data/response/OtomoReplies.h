/*
 * Declares the replies about companions, most of them built on ResponseOtomoBase, which adds the
 * user's profile to ResponseBase. Each derived reply names its direct base in FIELDS_AFTER and
 * then its own members, which forms a chain from ResponseBase downwards. ResponseUserOtomo and
 * ResponseOtomoDepositExtend derive straight from ResponseBase and so have no user_profile. Small
 * change records are nested inside the reply that uses them.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/FarmRecords.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

// Carries the same two members as ResponseUserOtomoAll, but as a whole reply and not as a record
// to embed in one.
struct ResponseUserOtomo : ResponseBase {
    std::vector<Ref<UserOtomo>> otomos;
    Ref<UserOtomoDecks> otomo_decks;
    FIELDS_AFTER(ResponseBase, otomos, otomo_decks);
};

struct ResponseOtomoBase : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    FIELDS_AFTER(ResponseBase, user_profile);
};

struct ResponseOtomoTrainingTop : ResponseOtomoBase {
    float trainingCostRate = 0;
    // The direct base is named here; naming ResponseBase would pass over the list that holds
    // user_profile.
    FIELDS_AFTER(ResponseOtomoBase, trainingCostRate);
};

struct ResponseOtomoStrengthen : ResponseOtomoBase {
    // An 8-bit integer is a character type to iostreams: a value of 65 would print as the letter A
    // unless it is cast to int first.
    std::uint8_t success_type = 0;
    int get_exp = 0;
    // The three deny values arrive separately, and no arithmetic here links them.
    int use_deny = 0;
    int org_deny = 0;
    int now_deny = 0;
    Ref<UserOtomo> after_otomo;
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseOtomoBase, success_type, get_exp, use_deny, org_deny, now_deny, after_otomo, update_data);
};

struct ResponseOtomoRankup : ResponseOtomoBase {
    struct RankupChange : WireRecord {
        // The flags stand beside the values, so an empty name or a skill_id of 0 need not be read
        // as a marker for no change.
        bool is_new_skill = false;
        bool is_new_name = false;
        bool is_new_character = false;
        bool is_new_special = false;
        std::int16_t skill_id = 0;
        std::string name;
        std::vector<std::string> characters;
        FIELDS(is_new_skill, is_new_name, is_new_character, is_new_special, skill_id, name, characters);
    };

    int use_deny = 0;
    int org_deny = 0;
    int now_deny = 0;
    Ref<UserOtomo> after_otomo;
    bool is_urtra = false;
    int after_fid = 0;
    Ref<RankupChange> changes;
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseOtomoBase, use_deny, org_deny, now_deny, after_otomo, is_urtra, after_fid, changes,
                 update_data);
};

struct ResponseOtomoSkillRankup : ResponseOtomoBase {
    struct SkillChange : WireRecord {
        struct Change : WireRecord {
            int skill_rank = 0;
            int skill_rank_point = 0;
            int skill_rank_next_point = 0;
            FIELDS(skill_rank, skill_rank_point, skill_rank_next_point);
        };

        // Change is declared above because its name must be known before Ref<Change> can use it.
        Ref<Change> before;
        Ref<Change> after;
        FIELDS(before, after);
    };

    std::uint8_t success_type = 0;
    int get_point = 0;
    int use_deny = 0;
    int org_deny = 0;
    int now_deny = 0;
    Ref<SkillChange> changes;
    Ref<UserOtomo> after_otomo;
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseOtomoBase, success_type, get_point, use_deny, org_deny, now_deny, changes, after_otomo,
                 update_data);
};

struct ResponseOtomoChangeName : ResponseOtomoBase {
    struct NameChange : WireRecord {
        std::string before;
        std::string after;
        FIELDS(before, after);
    };

    Ref<UserOtomo> after_otomo;
    Ref<NameChange> changes;
    FIELDS_AFTER(ResponseOtomoBase, after_otomo, changes);
};

struct ResponseOtomoSelling : ResponseOtomoBase {
    // Just the one deny value here, without the use_deny and org_deny that the strengthen and
    // rank-up replies carry.
    int now_deny = 0;
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseOtomoBase, now_deny, update_data);
};

struct ResponseOtomoChangeLocate : ResponseOtomoBase {
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseOtomoBase, update_data);
};

struct ResponseOtomoDepositExtend : ResponseBase {
    Ref<ResponseStoreExtendInfo> extend_info;
    FIELDS_AFTER(ResponseBase, extend_info);
};

}  // namespace MrlApp::Types::Response
