/*
 * Keeps the items of one slot with their latest update time and highest asset id, which AddItem
 * raises and RemoveItem works out again from the items that remain.
 */
#include "ui/lists/SlotData.h"

#include "data/master/FarmItem.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Scenes::Warehouse {

void SlotData::AddItem(const Ref<UserFarmItem>& item) {
    _items.push_back(item);
    SortIdx = item->MItem->Info.sortIndex;
    IsLimit |= item->expireTime > 0;
    UpdateTime = std::max(UpdateTime, item->updateTime);
    MaxAssetId = std::max(MaxAssetId, item->assetId);
}

void SlotData::RemoveItem(const Ref<UserFarmItem>& item) {
    if (item->MItem->Attribute.isQuantity && item->quantity != 0) return;
    std::erase(_items, item);
    // An emptied slot keeps its last values, as there is no item left to take a maximum from.
    if (_items.empty()) return;
    UpdateTime = std::ranges::max(_items, {}, &UserFarmItem::updateTime)->updateTime;
    MaxAssetId = std::ranges::max(_items, {}, &UserFarmItem::assetId)->assetId;
}

Ref<UserFarmItem> SlotData::GetUserFarmItem(int assetId) const {
    const auto found = std::ranges::find(_items, assetId, &UserFarmItem::assetId);
    return found == _items.end() ? nullptr : *found;
}

int SlotData::GetQuantitiy() const {
    const Ref<UserFarmItem> first = GetFirstItem();
    // One item with quantity 12 gives 12; three items without a quantity of their own give 3.
    return first && first->MItem->Attribute.isQuantity ? first->quantity : CountOf(_items);
}

}  // namespace MrlApp::Scenes::Warehouse
