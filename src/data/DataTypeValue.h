#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"

namespace MrlApp::Types {

namespace Response {
struct RewardData;
}  // namespace Response

// A reward or a cost. `value` is an id for items and costumes, and the amount for currencies.
struct DataTypeValue : Object {
    DataType type{};
    int quantity = 0;
    int value = 0;
    FIELDS(type, quantity, value);

    DataTypeValue() = default;
    DataTypeValue(DataType type, int quantity, int value) : type(type), value(value) { SetQuantity(quantity); }
    explicit DataTypeValue(const Response::RewardData& reward);

    int ID() const { return value; }
    // Keeps the low 16 bits.
    void SetQuantity(int amount) { quantity = static_cast<std::int16_t>(amount); }
};

struct DataTypeValueRate : DataTypeValue {
    std::int16_t rate = 0;
    FIELDS_AFTER(DataTypeValue, rate);
};

// A value that stands for one owned item.
struct DataTypeValueUid : DataTypeValue {
    int uid = 0;
    FIELDS_AFTER(DataTypeValue, uid);

    DataTypeValueUid() = default;
    DataTypeValueUid(DataType type, int quantity, int value, int assetId)
        : DataTypeValue(type, quantity, value), uid(assetId) {}

    int AssetID() const { return uid; }
};

}  // namespace MrlApp::Types
