#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"

namespace MrlApp::Scenes::Warehouse {

// Stored items of one kind that show as one entry.
class SlotData : public IItemDataData {
public:
    SlotData(int assetId, int farmItemId, bool isGift, int optIndex)
        : AssetId(assetId), FarmItemId(farmItemId), OptIndex(optIndex), IsGift(isGift) {}

    void AddItem(const Ref<UserFarmItem>& item);
    // An item that counts its quantity stays until that is 0.
    void RemoveItem(const Ref<UserFarmItem>& item);
    void Dispose() { _items.clear(); }

    const std::vector<Ref<UserFarmItem>>& Items() const { return _items; }
    std::vector<Ref<UserFarmItem>> GetItemList() const { return _items; }
    Ref<UserFarmItem> GetFirstItem() const { return _items.empty() ? nullptr : _items.front(); }
    Ref<UserFarmItem> GetUserFarmItem(int assetId) const;

    void SetSellIndex(int index) { SellIndex = index; }
    void SetSellQuantitiy(int quantitiy) { SellQuantitiy = quantitiy; }
    void ResetSellParam() { SellIndex = SellQuantitiy = -1; }

    int GetKey() const override { return AssetId; }
    int GetId() const override { return FarmItemId; }
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override;
    Ref<UserFarmItem> GetUserFarmItem() const override { return GetFirstItem(); }

    // Of the item that opened the slot, even after that item has left it.
    int AssetId;
    int MaxAssetId = 0;
    int FarmItemId;
    // The counter or flag that its items share; -1 when they are not grouped by one.
    int OptIndex;
    int SortIdx = 0;
    // Its place in the sale selection, from 1, and the quantity chosen; -1 when it is not selected.
    int SellIndex = -1;
    int SellQuantitiy = -1;
    bool IsGift;
    // Some item had an expiry time.
    bool IsLimit = false;
    int UpdateTime = 0;

private:
    std::vector<Ref<UserFarmItem>> _items;
};

}  // namespace MrlApp::Scenes::Warehouse
