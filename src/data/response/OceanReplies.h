/*
 * Models a map as nested wire records, from area to ocean to island to checkpoint, and wraps them
 * in two replies. Each level holds the next as a vector of Ref, so a reader walks down from
 * UserOceanArea::oceans to reach a checkpoint. A member has to be declared and also named in
 * FIELDS or FIELDS_AFTER, because the macros see just the names passed to them.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/CommonRecords.h"
#include "data/response/FarmRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct UserCheckPoint : WireRecord {
    std::int16_t checkpoint_id = 0;
    bool is_enter = false;
    bool is_clear = false;
    std::int16_t clear_num = 0;
    FIELDS(checkpoint_id, is_enter, is_clear, clear_num);
};

struct UserIsland : WireRecord {
    std::int16_t island_id = 0;
    // Unsigned 8 bits: 0 to 255, with no room for a negative marker, unlike the signed rates in
    // UserOcean and UserOceanArea.
    std::uint8_t develop_rate = 0;
    std::int16_t starting_num = 0;
    bool is_treasure_complete = false;
    bool is_treasure_item1 = false;
    bool is_treasure_item2 = false;
    bool is_treasure_item3 = false;
    bool is_discovered = false;
    std::vector<Ref<UserCheckPoint>> check_points;
    FIELDS(island_id, develop_rate, starting_num, is_treasure_complete, is_treasure_item1, is_treasure_item2,
           is_treasure_item3, is_discovered, check_points);
};

struct UserOcean : WireRecord {
    std::int16_t ocean_id = 0;
    std::int16_t base_discover_rate = 0;
    bool is_complete = false;
    std::vector<Ref<UserIsland>> islands;
    FIELDS(ocean_id, base_discover_rate, is_complete, islands);
};

struct UserOceanArea : WireRecord {
    std::int16_t start_ocean_id = 0;
    std::int16_t guild_search_rate = 0;
    std::int16_t reduce_ep_rate = 0;
    std::vector<Ref<UserOcean>> oceans;
    FIELDS(start_ocean_id, guild_search_rate, reduce_ep_rate, oceans);
};

struct ResponseGetOcean : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<UserOceanArea> ocean_area;
    FIELDS_AFTER(ResponseBase, user_profile, ocean_area);
};

struct SearchIsland : WireRecord {
    bool is_discover = false;
    std::int16_t new_base_discover_rate = 0;
    // Has the full UserIsland shape, check_points included, so it can stand in for an entry of
    // UserOcean::islands that has the same island_id.
    Ref<UserIsland> new_island;
    Ref<RewardData> complete_item;
    std::vector<Ref<LowUserFarmItem>> consume_items;
    FIELDS(is_discover, new_base_discover_rate, new_island, complete_item, consume_items);
};

struct ResponseSearchIsland : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    Ref<SearchIsland> search_island;
    FIELDS_AFTER(ResponseBase, user_profile, search_island);
};

}  // namespace MrlApp::Types::Response
