/*
 * Declares the replies about an owner's farm, in which the caller's ResponseUserProfile and the
 * owner's ResponseOwnerProfile can travel side by side. The two profiles are different types, and
 * ResponseOwnerProfile has no check of its own after reading. Lists reuse the farm, costume and
 * companion records from the shared headers.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/CommonRecords.h"
#include "data/response/FarmRecords.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct ResponseVisit : WireRecord {
    Ref<ResponseDataTypeValue> bonus;
    FIELDS(bonus);
};

struct ResponseFarmAvatar : WireRecord {
    // A list of costume parts for one avatar. ResponseOwnerFarm::farm_avatars is a list of these
    // records, so reaching a part there takes two loops, while owner_avatar is a single flat list.
    std::vector<Ref<ResponseUserCostume>> farm_avatar;
    std::string name;
    int pos_x = 0;
    int pos_y = 0;
    int dir = 0;
    FIELDS(farm_avatar, name, pos_x, pos_y, dir);
};

struct ResponseOwnerFarm : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<ResponseVisit> visit;
    Ref<ResponseOwnerProfile> owner_profile;
    std::vector<Ref<ResponseUserCostume>> owner_avatar;
    std::vector<Ref<ResponseFarmAvatar>> farm_avatars;
    std::vector<Ref<ResponseUserFarmInfo>> owner_farm_infos;
    std::vector<Ref<ResponseUserFarmItem>> owner_farm_items;
    // Same element type as owner_farm_items, so entries lose their origin once the two lists are
    // merged.
    std::vector<Ref<ResponseUserFarmItem>> owner_farm_sub_items;
    std::vector<Ref<UserOtomo>> owner_otomos;
    FIELDS_AFTER(ResponseBase, user_profile, visit, owner_profile, owner_avatar, farm_avatars, owner_farm_infos,
                 owner_farm_items, owner_farm_sub_items, owner_otomos);
};

struct ResponseOwnerFarmEdit : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<ResponseOwnerProfile> owner_profile;
    std::vector<Ref<UserOtomo>> owner_otomos;
    std::vector<Ref<ResponseUserFarmItem>> farm_items;
    // Holds a different record type from farm_items, so the two cannot share one vector.
    std::vector<Ref<ResponseUserFarmItemUser>> farm_items_user;
    FIELDS_AFTER(ResponseBase, user_profile, owner_profile, owner_otomos, farm_items, farm_items_user);
};

struct ResponseOtherFavoriteEdit : ResponseBase {
    Ref<ResponseOwnerProfile> owner_profile;
    FIELDS_AFTER(ResponseBase, owner_profile);
};

struct ResponsePresentSend : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<ResponseOwnerProfile> owner_profile;
    std::vector<Ref<UserFarmItemUpdateShort>> farm_items;
    FIELDS_AFTER(ResponseBase, user_profile, owner_profile, farm_items);
};

}  // namespace MrlApp::Types::Response
