/*
 * Describes the exterior store as a page of items plus its capacity data, and wraps that page in
 * the replies for viewing, picking, storing and selling. The four replies share ResponseExterior,
 * so a caller can refresh its list in the same way after any of them. What differs is the extra
 * data beside it, such as farm items after a pick or asset ids after a store.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/ListEnums.h"
#include "data/response/FarmRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct ResponseExteriorItem : WireRecord {
    int id = 0;
    int fid = 0;
    ExteriorCategory category{};
    std::int16_t quantity = 0;
    FIELDS(id, fid, category, quantity);
};

// The categories, sort and page numbers come back with the items, so a reply describes its own
// page. The items may be just part of the store; do not take items.size() for the total.
struct ResponseExterior : WireRecord {
    std::vector<ExteriorCategory> category;
    int max = 0;
    int quantity = 0;
    int num = 0;
    int page_all = 0;
    int page = 0;
    int page_num = 0;
    SortType sort{};
    std::vector<Ref<ResponseExteriorItem>> items;
    Ref<ResponseStoreExtendInfo> extend_info;
    FIELDS(category, max, quantity, num, page_all, page, page_num, sort, items, extend_info);
};

struct ResponseExteriorHouse : ResponseBase {
    Ref<ResponseExterior> exterior;
    FIELDS_AFTER(ResponseBase, exterior);
};

struct ResponseExteriorPick : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    std::vector<Ref<ResponseUserFarmItem>> farm_items;
    Ref<ResponseExterior> exterior;
    FIELDS_AFTER(ResponseBase, user_profile, farm_items, exterior);
};

struct ResponseExteriorStore : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    std::vector<int> asset_ids;
    Ref<ResponseExterior> exterior;
    FIELDS_AFTER(ResponseBase, user_profile, asset_ids, exterior);
};

// The exterior is a separate field from deny, so read deny before treating the reply as a
// completed sale.
struct ResponseExteriorSell : ResponseBase {
    int deny = 0;
    Ref<ResponseExterior> exterior;
    FIELDS_AFTER(ResponseBase, deny, exterior);
};

}  // namespace MrlApp::Types::Response
