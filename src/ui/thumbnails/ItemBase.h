/*
 * Holds one item as type, id, amount and owned id, and answers the item interface straight from
 * those fields. The first constructor argument decides the kind: an int makes a farm item, a
 * DataType an entry of that type.
 */
#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Types {
struct DataTypeValue;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {

// A plain entry for the item dialogs.
struct ItemBase : IItemDataData {
    ItemBase() = default;
    ItemBase(int ownedId, int farmItemId, int amount)
        : dataType(DataType::Farm), value(farmItemId), quantity(amount), assetId(ownedId) {}
    // Leaves `assetId` at 0, so GetKey gives 0 and cannot tell such entries apart.
    ItemBase(DataType type, int id, int amount) : dataType(type), value(id), quantity(amount) {}
    explicit ItemBase(const Ref<UserFarmItem>& uData);
    explicit ItemBase(const Ref<FarmItem>& mData);
    explicit ItemBase(const Ref<DataTypeValue>& typed);

    int GetKey() const override { return assetId; }
    int GetId() const override { return value; }
    DataType GetDataType() const override { return dataType; }
    int GetQuantitiy() const override { return quantity; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return data; }

    DataType dataType{};
    int value = 0;
    int quantity = 0;
    int assetId = 0;
    // Null unless the entry was built from an owned item.
    Ref<UserFarmItem> data;
};

}  // namespace MrlApp::Parts
