/*
 * Groups the replies about a farm: two that load it and several that report the result of a single
 * action. The loading replies bring full records, while the action replies often bring short
 * updates that have to be merged into records already held. Several of them also distinguish the
 * user from the owner of the farm, who have separate profile types. The structs add no behaviour;
 * the receiving code decides the order in which the parts are stored.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/CommonRecords.h"
#include "data/response/FarmRecords.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/QuestRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

// Brings the whole state at once, including costumes, decks, visitors and equipment. The items
// come in five lists by where they are, and an item does not name its list, so keep the lists
// apart when storing them.
struct ResponseFarm : ResponseBase {
    std::vector<Ref<Banner>> banners;
    Ref<ResponseUserProfile> user_profile;
    std::vector<Ref<ResponseUserCostume>> user_avatar;
    Ref<ResponseOwnerProfile> owner_profile;
    std::vector<Ref<ResponseUserCostume>> owner_avatar;
    std::vector<Ref<ResponseUserFarmInfo>> farm_infos;
    Ref<ResponseUserAlbums> albums;
    std::vector<Ref<ResponseUserAlbumCount>> counts;
    std::vector<Ref<ResponseUserCollection>> collections;
    std::vector<Ref<ResponseUserFarmItem>> farm_items;
    std::vector<Ref<ResponseUserFarmItem>> farm_sub_items;
    std::vector<Ref<ResponseUserWarehouseItem>> warehouse_items;
    std::vector<Ref<ResponseUserEquipItem>> equip_items;
    std::vector<Ref<ResponseUserDepositItem>> deposit_items;
    std::vector<Ref<UserOtomo>> otomos;
    Ref<UserOtomoDecks> otomo_decks;
    std::vector<Ref<ResponseVisitor>> visitors;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    FIELDS_AFTER(ResponseBase, banners, user_profile, user_avatar, owner_profile, owner_avatar, farm_infos, albums,
                 counts, collections, farm_items, farm_sub_items, warehouse_items, equip_items, deposit_items, otomos,
                 otomo_decks, visitors, quests, tasks);
};

// A smaller load whose fields also exist in ResponseFarm under the same names and types. It has no
// costumes, farm infos, sub items, equipment, deposit, decks or visitors, so receiving it is no
// reason to clear those.
struct ResponseFarmServer : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<ResponseOwnerProfile> owner_profile;
    Ref<ResponseUserAlbums> albums;
    std::vector<Ref<ResponseUserAlbumCount>> counts;
    std::vector<Ref<ResponseUserCollection>> collections;
    std::vector<Ref<ResponseUserFarmItem>> farm_items;
    std::vector<Ref<ResponseUserWarehouseItem>> warehouse_items;
    std::vector<Ref<UserOtomo>> otomos;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    FIELDS_AFTER(ResponseBase, user_profile, owner_profile, albums, counts, collections, farm_items, warehouse_items,
                 otomos, quests, tasks);
};

struct ResponseFarmSeasonChange : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    // A list despite the singular name; ResponseFarm calls its own farm_infos.
    std::vector<Ref<ResponseUserFarmInfo>> farm_info;
    FIELDS_AFTER(ResponseBase, user_profile, farm_info);
};

struct ResponseFarmExtend : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    std::vector<Ref<ResponseUserFarmInfo>> farm_info;
    // Short updates, so look up the items by id and change them in place instead of replacing the
    // farm's list.
    std::vector<Ref<UserFarmItemUpdateShort>> farm_items;
    FIELDS_AFTER(ResponseBase, user_profile, farm_info, farm_items);
};

struct ResponseFarmHelpCheck : ResponseBase {
    bool is_helped = false;
    std::vector<Ref<ResponseVisitor>> visitors;
    FIELDS_AFTER(ResponseBase, is_helped, visitors);
};

struct ResponseFarmHelpPreview : ResponseBase {
    std::vector<Ref<ResponseUserFarmItemHelp>> farm_items;
    std::vector<Ref<ResponseVisitor>> visitors;
    FIELDS_AFTER(ResponseBase, farm_items, visitors);
};

// Reports changes from one answer to help across several stores. The profile and albums come as
// update types here, not as the full ResponseUserProfile and ResponseUserAlbums, and must be
// merged into what is held.
struct ResponseFarmHelpReply : ResponseBase {
    Ref<UserProfileUpdate> user;
    std::vector<Ref<ResponseUserFarmItemHelp>> farm_items;
    std::vector<Ref<UserFarmItemUpdate>> warehouse_items;
    std::vector<Ref<UserOtomo>> otomos;
    std::vector<Ref<ResponseUserAlbumDataUpdate>> albums;
    std::vector<Ref<ResponseVisitor>> visitors;
    FIELDS_AFTER(ResponseBase, user, farm_items, warehouse_items, otomos, albums, visitors);
};

struct ResponseFarmUseItem : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<ResponseOwnerProfile> owner_profile;
    std::vector<Ref<UserFarmItemUpdateShort>> farm_items;
    // Using an item can bring new farm infos as well as item changes, so handle both lists.
    std::vector<Ref<ResponseUserFarmInfo>> farm_infos;
    FIELDS_AFTER(ResponseBase, user_profile, owner_profile, farm_items, farm_infos);
};

struct ResponseFarmUseItemExtend : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    std::vector<Ref<UserFarmItemUpdateShort>> farm_items;
    // Gives the extension data after the item was used, in the same type that ResponseExterior
    // holds.
    Ref<ResponseStoreExtendInfo> extend_info;
    FIELDS_AFTER(ResponseBase, user_profile, farm_items, extend_info);
};

}  // namespace MrlApp::Types::Response
