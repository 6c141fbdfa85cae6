/*
 * Defines small records for rewards, quantities and banners that other replies hold as parts.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/enums/BannerType.h"

namespace MrlApp::Types::Response {

// `value` is an id for items and costumes, and the amount for currencies.
struct ResponseDataTypeValue : WireRecord {
    DataType type{};
    int value = 0;
    // Holds at most 32,767, whereas the quantity of RewardData is an int: 40,000 fits there but
    // not here.
    std::int16_t quantity = 0;
    FIELDS(type, value, quantity);
};

struct RewardData : WireRecord {
    // A raw number, unlike the DataType enum in ResponseDataTypeValue, so the two records need a
    // conversion between them.
    std::uint8_t type = 0;
    int value = 0;
    int quantity = 0;
    FIELDS(type, value, quantity);
};

struct ExploreRewardData : RewardData {
    std::uint8_t state = 0;
    FIELDS_AFTER(RewardData, state);
};

struct IdAndQuantity : WireRecord {
    int id = 0;
    int quantity = 0;
    FIELDS(id, quantity);
};

struct Banner : WireRecord {
    int id = 0;
    BannerType type{};
    int s_time = 0;
    int e_time = 0;
    int platform = 0;
    int platform_id = 0;
    int order = 0;
    int time = 0;
    int link_id = 0;
    std::string link_url;
    std::string image_url;
    std::string description;
    FIELDS(id, type, s_time, e_time, platform, platform_id, order, time, link_id, link_url, image_url, description);
};

}  // namespace MrlApp::Types::Response
