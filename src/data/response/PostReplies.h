/*
 * Declares the post box records and the replies that list, receive, sell and look back on posts.
 * ResponsePostInfo bundles one page of posts with its paging numbers and filter settings, and
 * three replies embed it. Receiving and selling also return UserProfileUpdate, the short form, in
 * place of the full profile.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/enums/ListEnums.h"
#include "data/response/FarmRecords.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct UserPost : WireRecord {
    int id = 0;
    // The empty braces value-initialise the member, so it does not start out indeterminate.
    DataType type{};
    int value = 0;
    // Limited to 32767. ResponseUserPostReceiveItem::quantity is an int and can hold more: two
    // posts of 20000 make 40000, which fits there but not here.
    std::int16_t quantity = 0;
    RestrictRoute route{};
    std::string sender;
    int regist_place = 0;
    int expire_time = 0;
    int regist_time = 0;
    FIELDS(id, type, value, quantity, route, sender, regist_place, expire_time, regist_time);
};

struct ResponsePostInfo : WireRecord {
    int warehouse_max = 0;
    int warehouse_num = 0;
    int expire_warning_num = 0;
    int expire_warning_mp_num = 0;
    int num_all = 0;
    int num = 0;
    int page_all = 0;
    int page = 0;
    int page_num = 0;
    // The filter and sort settings travel with the page, so a reader can tell which selection the
    // posts belong to.
    RestrictPeriod period{};
    RestrictCategory category{};
    RestrictRoute route{};
    PostSort sort{};
    std::vector<Ref<UserPost>> posts;
    FIELDS(warehouse_max, warehouse_num, expire_warning_num, expire_warning_mp_num, num_all, num, page_all, page,
           page_num, period, category, route, sort, posts);
};

struct ResponsePost : ResponseBase {
    Ref<ResponsePostInfo> post;
    FIELDS_AFTER(ResponseBase, post);
};

struct ResponseUserPostReceiveItem : WireRecord {
    DataType type{};
    int quantity = 0;
    FIELDS(type, quantity);
};

struct ResponsePostReceiveInfo : WireRecord {
    int is_all_receive = 0;
    std::vector<Ref<ResponseUserPostReceiveItem>> receive_items;
    FIELDS(is_all_receive, receive_items);
};

struct ResponsePostReceive : ResponseBase {
    Ref<UserProfileUpdate> user;
    Ref<ResponsePostInfo> post;
    Ref<ResponsePostReceiveInfo> receive_info;
    std::vector<Ref<UserWarehouseItemInsert>> warehouse_insert_items;
    // These are UserOtomo records, which have no toid.
    std::vector<Ref<UserOtomo>> otomos;
    FIELDS_AFTER(ResponseBase, user, post, receive_info, warehouse_insert_items, otomos);
};

struct ResponsePostSell : ResponseBase {
    Ref<UserProfileUpdate> user;
    Ref<ResponsePostInfo> post;
    FIELDS_AFTER(ResponseBase, user, post);
};

struct PostHistoryItem : WireRecord {
    int id = 0;
    DataType type{};
    int value = 0;
    std::int16_t quantity = 0;
    // Takes part in the history entry but not in UserPost, which has regist_place, expire_time and
    // regist_time instead of this and update_time.
    PostToUse use{};
    RestrictRoute route{};
    std::string sender;
    int update_time = 0;
    FIELDS(id, type, value, quantity, use, route, sender, update_time);
};

struct ResponsePostHistory : ResponseBase {
    // The paging numbers sit directly on the reply here, not in a nested record as with
    // ResponsePost.
    int page = 0;
    int page_num = 0;
    int page_all = 0;
    std::vector<Ref<PostHistoryItem>> histories;
    FIELDS_AFTER(ResponseBase, page, page_num, page_all, histories);
};

}  // namespace MrlApp::Types::Response
