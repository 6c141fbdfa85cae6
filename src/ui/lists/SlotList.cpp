/*
 * Groups the farm's stored items into slots and keeps a filtered, ordered view of them.
 * _MakeMasterData fills _master, and _UpdateDisplayList derives _refineSortBy from it. Both lists
 * share the same SlotData objects, so a removal has to take a slot out of both. A new filter, sale
 * mode or order redoes only the second step, while UpdateMasterData redoes both. Item updates
 * alter slots in place and do not sort again.
 */
#include "ui/lists/SlotList.h"

#include "core/GameManager.h"
#include "data/UpdateFarmItem.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "ui/lists/RefineData.h"

namespace MrlApp::Scenes::Warehouse {

namespace {

using Category = UI::RefineData::CategoryType;

constexpr int StackByCounter = 2, StackByFlag = 3;

// The value that splits a stack: items of one kind whose counters are 3 and 5 get separate slots.
// It is -1 for items that are not grouped by a counter or flag.
int OptionOf(const UserFarmItem& item) {
    const auto& attribute = item.MItem->Attribute;
    if (!attribute.isStack) return -1;
    if (attribute.stackType == StackByCounter) return item.quadCts.at(attribute.stackOpt);
    if (attribute.stackType == StackByFlag) return item.foldCts.at(attribute.stackOpt);
    return -1;
}

// Items that do not stack get a slot each; others join one of the same kind, present state and
// option.
Ref<SlotData> SlotFor(std::vector<Ref<SlotData>>& slots, const UserFarmItem& item) {
    const int option = OptionOf(item);
    if (item.MItem->Attribute.isStack) {
        for (const Ref<SlotData>& slot : slots) {
            if (slot->FarmItemId == item.farmItemId && slot->IsGift == item.IsPresent() && slot->OptIndex == option)
                return slot;
        }
    }
    return slots.emplace_back(Make<SlotData>(item.assetId, item.farmItemId, item.IsPresent(), option));
}

std::optional<Category> CategoryOf(const FarmItem& master) {
    switch (master.Info.itemCategory) {
        case Master::FarmItemType::ItemCategoryPlant: return Category::Plant;
        case Master::FarmItemType::ItemCategoryAnimal: return Category::Animal;
        case Master::FarmItemType::ItemCategoryExterior: return Category::Exterior;
        case Master::FarmItemType::ItemcategoryOther: return Category::Other;
        default: return {};
    }
}

}  // namespace

SlotList::SlotList(DispType dispType, SortType sortType, bool isDescending, Ref<UI::RefineData> refineData,
                   bool isSellMode)
    : _dispType(dispType),
      _refineData(std::move(refineData)),
      _sortType(sortType),
      _isDescending(isDescending),
      _isSellMode(isSellMode) {
    _MakeMasterData();
}

void SlotList::_MakeMasterData() {
    UserFarm& farm = *GameManager::UserData->Farm;
    bool anyExpired = false;
    for (const Ref<UserFarmItem>& item : farm.GetWarehouseItemsList()) {
        // Expired items leave the farm whatever the list would show; the warehouse number is then
        // updated once, after the loop.
        if (Utility::IsItemExpire(item)) {
            farm.Remove(item->assetId);
            anyExpired = true;
        } else if (_Admits(*item)) {
            _SlotFor(*item)->AddItem(item);
        }
    }
    if (anyExpired) GameManager::UserData->UpdateWarehouseNum(true);
    _UpdateDisplayList();
}

bool SlotList::_Admits(const UserFarmItem& item) const {
    switch (_dispType) {
        case DispType::Warehouse: return true;
        case DispType::Attach: return item.MItem->Info.farmItemAttachId > 0;
        case DispType::Present: return item.IsPresent();
        case DispType::AttachSubFarm: return item.MItem->Attribute.isSubFarmAttach;
    }
    return false;
}

Ref<SlotData> SlotList::_SlotFor(const UserFarmItem& item) { return SlotFor(_master, item); }

void SlotList::AddToSlots(std::vector<Ref<SlotData>>& slots, const Ref<UserFarmItem>& item) {
    SlotFor(slots, *item)->AddItem(item);
}

void SlotList::_UpdateDisplayList() {
    _refineSortBy.clear();
    for (const Ref<SlotData>& slot : _master) {
        const Ref<UserFarmItem> item = slot->GetFirstItem();
        if (item && _isRefineData(*item) && (!_isSellMode || item->MItem->Market.IsNowSell()))
            _refineSortBy.push_back(slot);
    }
    if (_sortType == SortType::RegistDate) {
        std::ranges::stable_sort(_refineSortBy, {},
                                 [](const auto& slot) { return std::pair(slot->UpdateTime, slot->MaxAssetId); });
    } else if (_sortType == SortType::SortOrder) {
        std::ranges::stable_sort(_refineSortBy, {}, &SlotData::SortIdx);
    }
    // Reversing after a stable sort also turns ties round: A and B with SortIdx 1 and C with 2
    // come out as C, B, A.
    if (_isDescending) std::ranges::reverse(_refineSortBy);
}

bool SlotList::_isRefineData(const UserFarmItem& item) const {
    if (!_refineData || !_refineData->IsRefine()) return true;
    // One match among category, accessory and recovery is enough; an item without a mapped
    // category can still pass by the last two.
    if (const auto category = CategoryOf(*item.MItem); category && _refineData->IsCategoryFlag(*category)) return true;
    if (_refineData->IsCategoryFlag(Category::Accessory) && Utility::GetAccessoryData(item.MItem)) return true;
    return _refineData->IsCategoryFlag(Category::Recovery) &&
           (item.IsUseTo() || (item.IsUsable() && Utility::IsRecoveryItem(item.MItem)));
}

int SlotList::GetIndexByKey(int key) const {
    const auto found = std::ranges::find(_refineSortBy, key, &SlotData::GetKey);
    return found == _refineSortBy.end() ? -1 : static_cast<int>(found - _refineSortBy.begin());
}

// Searches _master, so a slot that the filter hides is found too, and looks at the items, as
// AssetId names only the one that opened the slot.
Ref<SlotData> SlotList::_SlotHolding(int assetId) const {
    for (const Ref<SlotData>& slot : _master) {
        if (slot->GetUserFarmItem(assetId)) return slot;
    }
    return nullptr;
}

// The slot has to be the caller's own Ref, since a reference to an element of either list would
// change during the erase. True means that the slot is gone.
bool SlotList::_RemoveFrom(const Ref<SlotData>& slot, int assetId) {
    slot->RemoveItem(slot->GetUserFarmItem(assetId));
    if (!slot->Items().empty()) return false;
    std::erase(_master, slot);
    std::erase(_refineSortBy, slot);
    return true;
}

bool SlotList::RemoveItem(const Ref<UserFarmItem>& item) {
    const Ref<SlotData> slot = _SlotHolding(item->assetId);
    return slot && _RemoveFrom(slot, item->assetId);
}

void SlotList::UpdateItem(const UpdateFarmItem& u) {
    if (u.resultType != ActionFarmItemResultType::Update && u.resultType != ActionFarmItemResultType::Delete) return;
    const Ref<SlotData> slot = _SlotHolding(u.assetId);
    if (!slot || !u.quantity || *u.quantity < 0) return;
    // Written before the removal, as SlotData::RemoveItem keeps a counted item until its quantity
    // is 0.
    slot->GetUserFarmItem(u.assetId)->quantity = *u.quantity;
    if (*u.quantity == 0) _RemoveFrom(slot, u.assetId);
}

void SlotList::UpdateItemBySell(const UpdateFarmItem& u) {
    if (u.quantity) return UpdateItem(u);
    const Ref<SlotData> slot = _SlotHolding(u.assetId);
    if (!slot || u.resultType != ActionFarmItemResultType::Delete) return;
    // Without a quantity, a deletion means one piece: a counted item at 3 drops to 2 and stays, at
    // 1 it goes; an item that does not count its quantity goes at once.
    --slot->GetUserFarmItem(u.assetId)->quantity;
    _RemoveFrom(slot, u.assetId);
}

void SlotList::SetSortType(SortType type, bool isDescending) {
    if (type == _sortType && isDescending == _isDescending) return;
    _sortType = type;
    _isDescending = isDescending;
    _UpdateDisplayList();
}

void SlotList::SetRefineData(Ref<UI::RefineData> refineData) {
    _refineData = std::move(refineData);
    _UpdateDisplayList();
}

void SlotList::SetRefineSell(bool isSellMode) {
    _isSellMode = isSellMode;
    _UpdateDisplayList();
}

// The new slots start with no sale selection, and slots handed out earlier are no longer in the
// list.
void SlotList::UpdateMasterData() {
    _master.clear();
    _MakeMasterData();
}

void SlotList::Dispose() {
    // Empties the slots too, so whoever still holds one finds no items in it.
    for (const Ref<SlotData>& slot : std::exchange(_master, {})) slot->Dispose();
    _refineSortBy.clear();
}

}  // namespace MrlApp::Scenes::Warehouse
