/*
 * Defines the craft list and the reply to making something. The list is a tree: three groups, each
 * with its items, each item with its materials. The reply to a make brings this tree again,
 * together with the profile, warehouse, companion, quest and task records, so one reply can update
 * all of them.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/enums/CraftEnums.h"
#include "data/response/FarmRecords.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/QuestRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct MaterialItem : WireRecord {
    int is_have = 0;
    DataType type{};
    int id = 0;
    int quantity = 0;
    FIELDS(is_have, type, id, quantity);
};

// The item has its own type, id and quantity, and each entry in materials has another set, so take
// care which level you read.
struct CraftItem : WireRecord {
    int opus_id = 0;
    CraftViewType view_type{};
    CraftOpenType open_type{};
    int s_time = 0;
    int e_time = 0;
    int no = 0;
    int is_new = 0;
    int is_make = 0;
    int make_num = 0;
    int limit_num = 0;
    int mstatus = 0;
    int category = 0;
    DataType type{};
    int id = 0;
    int quantity = 0;
    int mquantity = 0;
    std::vector<Ref<MaterialItem>> materials;
    FIELDS(opus_id, view_type, open_type, s_time, e_time, no, is_new, is_make, make_num, limit_num, mstatus, category,
           type, id, quantity, mquantity, materials);
};

struct CraftItems : WireRecord {
    int num = 0;
    std::vector<Ref<CraftItem>> crafts;
    FIELDS(num, crafts);
};

struct Craft : WireRecord {
    // The three groups are separate Refs; one can be null while the others are set.
    Ref<CraftItems> normal;
    Ref<CraftItems> limited;
    Ref<CraftItems> special;
    FIELDS(normal, limited, special);
};

struct ResponseCraft : ResponseBase {
    Ref<Craft> craft;
    FIELDS_AFTER(ResponseBase, craft);
};

struct ResponseCraftMake : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    // A list of update records, not of the ResponseUserProfile kind that replaces a profile as one
    // object.
    std::vector<Ref<UserFarmItemUpdate>> warehouse_update_items;
    std::vector<Ref<UserOtomo>> otomos;
    Ref<UserOtomoDecks> otomo_decks;
    Ref<Craft> craft;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    FIELDS_AFTER(ResponseBase, user_profile, warehouse_update_items, otomos, otomo_decks, craft, quests, tasks);
};

}  // namespace MrlApp::Types::Response
