#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/user/UserMarket.h"

namespace MrlApp::Scenes::Store {

// An offer of the market or the shop as a list entry.
class StoreBuyData : public IItemDataData {
public:
    explicit StoreBuyData(Ref<UserMarketItem> data) : Data(std::move(data)) {}

    int GetKey() const override { return Data->BuyId; }
    int GetId() const override { return Data->farmItemId; }
    DataType GetDataType() const override { return DataType::Farm; }
    // One pack, whatever its size.
    int GetQuantitiy() const override { return 1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

    Ref<UserMarketItem> Data;
};

}  // namespace MrlApp::Scenes::Store
