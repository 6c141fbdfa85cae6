/*
 * Holds the companion records that several replies share: the companion with its skills, the decks
 * that refer to companions by number, and a variant of the companion that also carries a
 * provisional id. UserOtomo and ResponseUpdateOtomo add a check in OnAfterDeserialize; the deck
 * and skill records have none. The two companion types are not related by inheritance, so a member
 * added to one does not appear in the other.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/Counts.h"

namespace MrlApp::Types::Response {

struct UserOtomoSkill : WireRecord {
    bool is_have = false;
    std::int16_t skill_id = 0;
    std::int16_t lv = 0;
    std::int16_t rank = 0;
    int rank_exp = 0;
    FIELDS(is_have, skill_id, lv, rank, rank_exp);
};

struct UserOtomo : WireRecord {
    int object_id = 0;
    int asset_id = 0;
    int explore_item_id = 0;
    std::uint8_t locate = 0;
    std::string otomo_name;
    std::uint8_t condition_state = 0;
    std::int16_t condition_rcount = 0;
    std::int16_t lvl_cur = 0;
    std::uint8_t otomo_rank = 0;
    int vit_cur = 0;
    int vit_max = 0;
    std::int16_t spw_cur = 0;
    std::int16_t atk_cur = 0;
    std::int16_t def_cur = 0;
    int exp = 0;
    float lea = 0;
    std::int16_t deleted_flg = 0;
    int update_time = 0;
    int regist_time = 0;
    std::vector<Ref<UserOtomoSkill>> skills;
    FIELDS(object_id, asset_id, explore_item_id, locate, otomo_name, condition_state, condition_rcount, lvl_cur,
           otomo_rank, vit_cur, vit_max, spw_cur, atk_cur, def_cur, exp, lea, deleted_flg, update_time, regist_time,
           skills);
    // Being const, the hook can check the members but not repair them. The list mixes 16-bit and
    // int values; locate, condition_state and otomo_rank are unsigned and cannot be negative, so
    // they need no place in it.
    void OnAfterDeserialize() const {
        RefuseNegative("a companion", {condition_rcount, lvl_cur, vit_cur, vit_max, spw_cur, atk_cur, def_cur, exp});
    }
};

struct OtomoDeckUnit : WireRecord {
    std::uint8_t no = 0;
    // A plain number and not a Ref, so the companion itself has to be looked up by
    // UserOtomo::object_id.
    int object_id = 0;
    FIELDS(no, object_id);
};

struct OtomoDeck : WireRecord {
    std::uint8_t deck_no = 0;
    std::vector<Ref<OtomoDeckUnit>> decks;
    FIELDS(deck_no, decks);
};

struct UserOtomoDecks : WireRecord {
    // Both lists have the same element type, so a deck does not say which kind it is; that is
    // known just from the list it sits in.
    std::vector<Ref<OtomoDeck>> normals;
    std::vector<Ref<OtomoDeck>> raids;
    FIELDS(normals, raids);
};

struct ResponseUserOtomoAll : WireRecord {
    std::vector<Ref<UserOtomo>> otomos;
    Ref<UserOtomoDecks> otomo_decks;
    FIELDS(otomos, otomo_decks);
};

// `toid` is the provisional id.
struct ResponseUpdateOtomo : WireRecord {
    int toid = 0;
    int object_id = 0;
    int asset_id = 0;
    int explore_item_id = 0;
    std::uint8_t locate = 0;
    std::string otomo_name;
    std::uint8_t condition_state = 0;
    std::int16_t condition_rcount = 0;
    std::int16_t lvl_cur = 0;
    std::uint8_t otomo_rank = 0;
    int vit_cur = 0;
    int vit_max = 0;
    std::int16_t spw_cur = 0;
    std::int16_t atk_cur = 0;
    std::int16_t def_cur = 0;
    int exp = 0;
    float lea = 0;
    std::int16_t deleted_flg = 0;
    int update_time = 0;
    int regist_time = 0;
    std::vector<Ref<UserOtomoSkill>> skills;
    // Same names in the same order as in UserOtomo, with toid put in front.
    FIELDS(toid, object_id, asset_id, explore_item_id, locate, otomo_name, condition_state, condition_rcount, lvl_cur,
           otomo_rank, vit_cur, vit_max, spw_cur, atk_cur, def_cur, exp, lea, deleted_flg, update_time, regist_time,
           skills);
    void OnAfterDeserialize() const {
        RefuseNegative("a companion", {condition_rcount, lvl_cur, vit_cur, vit_max, spw_cur, atk_cur, def_cur, exp});
    }
};

}  // namespace MrlApp::Types::Response
