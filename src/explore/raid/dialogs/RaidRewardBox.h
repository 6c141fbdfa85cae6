#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"

namespace MrlApp::Scenes::Explore {

// Money, gems, points and the like are amounts; anything else is an item id with a count.
inline bool IsAmountType(DataType type) {
    switch (type) {
        case DataType::Deny:
        case DataType::Jewel:
        case DataType::Stone:
        case DataType::FriendShip:
        case DataType::Exp:
        case DataType::Evp:
        case DataType::Rp:
        case DataType::Goods:
        case DataType::GachaTicket:
        case DataType::Point: return true;
        default: return false;
    }
}

// "x3" for three of an item; nothing for one, or for an amount.
inline bool ShowsCount(const DataTypeValue& box) { return !IsAmountType(box.type) && box.quantity > 1; }

}  // namespace MrlApp::Scenes::Explore
