/*
 * Reply records for updates, built on ResponseBase so that header, notices and pushed user data
 * come with them. One spreads the changed data over its own members beside a list of id mappings.
 * The other nests it in a single ResponseUpdateItemData.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/UpdateTable.h"
#include "data/response/FarmRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/QuestRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

// The server's id for a change-log row's provisional ones.
struct ResponseUpdateRecord : WireRecord {
    UpdateTable table{};
    int temp_uid = 0;
    int temp_uid2 = 0;
    int uid = 0;
    int flg = 0;
    FIELDS(table, temp_uid, temp_uid2, uid, flg);
};

struct ResponseUpdateUser : ResponseBase {
    int is_update = 0;
    std::vector<Ref<ResponseUpdateRecord>> update;
    // From here on the members repeat part of ResponseUpdateItemData at the reply's own level;
    // they are separate from the inherited update_user_data.
    Ref<ResponseUserProfile> user_profile;
    std::vector<Ref<ResponseUserFarmInfo>> farm_infos;
    Ref<ResponseUserAlbums> albums;
    std::vector<Ref<ResponseUserAlbumCount>> counts;
    std::vector<Ref<ResponseUserCollection>> collections;
    std::vector<Ref<ResponseUserQuest>> quests;
    std::vector<Ref<ResponseUserTask>> tasks;
    std::vector<Ref<ResponseVisitor>> visitors;
    FIELDS_AFTER(ResponseBase, is_update, update, user_profile, farm_infos, albums, counts, collections, quests, tasks,
                 visitors);
};

struct ResponseUpdateItem : ResponseBase {
    // Same type as the inherited update_user_data but a member of its own, so one reply can fill
    // both.
    Ref<ResponseUpdateItemData> update_item_data;
    FIELDS_AFTER(ResponseBase, update_item_data);
};

}  // namespace MrlApp::Types::Response
