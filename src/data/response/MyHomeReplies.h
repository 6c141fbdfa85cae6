/*
 * Carries the home screen's data on costumes, accessories and items with a time limit. The replies
 * extend ResponseMyHomeBase, so the user's profile comes with each of them. Reading replies bring
 * the choices grouped in lists, while setting replies bring the resulting state or changes.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/FarmRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response::MyHome {

struct ResponseMyHomeBase : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    FIELDS_AFTER(ResponseBase, user_profile);
};

struct Costume : WireRecord {
    int uid = 0;
    int aid = 0;
    int parts_type = 0;
    int closet_type = 0;
    FIELDS(uid, aid, parts_type, closet_type);
};

// Sorted into five lists by part, although each Costume also has its own parts_type.
struct Costumes : WireRecord {
    std::vector<Ref<Costume>> body;
    std::vector<Ref<Costume>> eye;
    std::vector<Ref<Costume>> hair;
    std::vector<Ref<Costume>> clothe;
    std::vector<Ref<Costume>> goods;
    FIELDS(body, eye, hair, clothe, goods);
};

struct ResponseMyHomeGetCostume : ResponseMyHomeBase {
    Ref<Costumes> costumes;
    FIELDS_AFTER(ResponseMyHomeBase, costumes);
};

struct ResponseMyHomeSetCostume : ResponseMyHomeBase {
    // The costume set in the profile's record type, not the Costume type used for choosing.
    std::vector<Ref<ResponseUserCostume>> user_avatar;
    FIELDS_AFTER(ResponseMyHomeBase, user_avatar);
};

struct Accessory : WireRecord {
    int uid = 0;
    int iid = 0;
    std::int16_t ofs = 0;
    FIELDS(uid, iid, ofs);
};

// Separates worn accessories from those in stock; an Accessory has no flag for this, so the list
// is what tells.
struct AccessoryList : WireRecord {
    std::vector<Ref<Accessory>> equips;
    std::vector<Ref<Accessory>> stocks;
    FIELDS(equips, stocks);
};

struct Accessories : WireRecord {
    Ref<AccessoryList> normal;
    Ref<AccessoryList> otomo;
    FIELDS(normal, otomo);
};

struct ResponseMyHomeGetAccessory : ResponseMyHomeBase {
    Ref<Accessories> accessories;
    // Even a read can bring item changes, so apply these as well as showing the accessories.
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseMyHomeBase, accessories, update_data);
};

struct ResponseMyHomeSetAccessory : ResponseMyHomeBase {
    // Brings changes and not the new accessory lists, so lists obtained earlier have to be updated
    // or fetched again.
    Ref<UpdateExploreItem> update_data;
    FIELDS_AFTER(ResponseMyHomeBase, update_data);
};

struct TimeLimitItem : WireRecord {
    int uid = 0;
    int iid = 0;
    int function_id = 0;
    int expire_time = 0;
    int regist_time = 0;
    FIELDS(uid, iid, function_id, expire_time, regist_time);
};

struct ResponseMyHomeGetLimitItems : ResponseMyHomeBase {
    std::vector<Ref<TimeLimitItem>> time_limit_items;
    FIELDS_AFTER(ResponseMyHomeBase, time_limit_items);
};

}  // namespace MrlApp::Types::Response::MyHome
