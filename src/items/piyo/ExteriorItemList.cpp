/*
 * Turns the house's entries into the list on display, in three stages. The entries as handed over
 * are wrapped into MasterList, and those that pass the category filter and sale mode are copied by
 * reference into RefineList. New data rebuilds both lists, while a change of sale mode rebuilds
 * the last one alone. Indexes here are positions in RefineList, so they hold until its next
 * rebuild.
 */
#include "items/piyo/ExteriorItemList.h"

#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "ui/lists/RefineData.h"

namespace MrlApp::Scenes::PiyoHouse {

namespace {

using Category = UI::RefineData::CategoryType;

// The filter's categories and the house's own.
constexpr std::pair<Category, ExteriorCategory> CategoryTable[] = {
    {Category::Ext_Table, ExteriorCategory::Table},     {Category::Ext_Chair, ExteriorCategory::Chair},
    {Category::Ext_Fence, ExteriorCategory::Fence},     {Category::Ext_Tile, ExteriorCategory::Tile},
    {Category::Ext_WaterSide, ExteriorCategory::Water}, {Category::Ext_Other, ExteriorCategory::Other},
};

}  // namespace

void ExteriorItemList::SetData(const std::vector<Ref<UserExteriorItem>>& list) {
    _orgList = list;
    _MakeMasterData();
}

// Sale mode and the filter stay as they are, so data set after this is narrowed in the same way.
void ExteriorItemList::DataClear() {
    _orgList.clear();
    MasterList.clear();
    RefineList.clear();
}

// The new mode is stored before the comparison with the old one, so the rebuild already works by
// it.
bool ExteriorItemList::SetSellMode(bool isSellMode) {
    if (std::exchange(_isSellMode, isSellMode) == isSellMode) return false;
    _UpdateDisplayList();
    return true;
}

// Null entries are dropped here, so the code further on can use an entry's data without a check.
void ExteriorItemList::_MakeMasterData() {
    MasterList.clear();
    for (const auto& entry : _orgList) {
        if (entry) MasterList.push_back(Make<listItemData>(entry));
    }
    _UpdateDisplayList();
}

void ExteriorItemList::_UpdateDisplayList() {
    RefineList.clear();
    for (const auto& entry : MasterList) {
        // An entry whose item has no master data is left out of the display, though CountInHouse
        // still counts its units.
        const Ref<FarmItem> master = Utility::GetItemData(entry->GetId());
        if (!master || !_isRefineData(master)) continue;
        if (_isSellMode && !master->Market.IsNowSell()) continue;
        RefineList.push_back(entry);
    }
}

// With no filter, or one with nothing set, every item passes. Otherwise the item's category must
// stand in CategoryTable with its flag set; a category that the table lacks is hidden while a
// filter is on. The data must be a FarmItem, as _UpdateDisplayList passes it.
bool ExteriorItemList::_isRefineData(const Ref<Object>& data) const {
    if (!_refineData || !_refineData->IsRefine()) return true;
    const auto master = data.As<FarmItem>();
    const auto category = static_cast<ExteriorCategory>(master->Info.exteriorCategory);
    return std::ranges::any_of(CategoryTable, [&](const auto& row) {
        return row.second == category && _refineData->IsCategoryFlag(row.first);
    });
}

// Searches by the farm item id, not by the entry's own id, and gives the first match.
int ExteriorItemList::GetIndex(int farmItemId) const {
    const auto found = std::ranges::find(RefineList, farmItemId, &IItemDataData::GetId);
    return found == RefineList.end() ? -1 : static_cast<int>(found - RefineList.begin());
}

Ref<listItemData> ExteriorItemList::GetItemDataById(int farmItemId) const {
    const int index = GetIndex(farmItemId);
    return index < 0 ? nullptr : GetSlotData(index);
}

Ref<listItemData> ExteriorItemList::GetSlotData(int index) const {
    return index >= 0 && index < CountOf(RefineList) ? RefineList[index].As<listItemData>() : nullptr;
}

// Reads the player's data rather than a list, so neither the filter nor sale mode lowers the
// figure. Three entries of 2, 5 and 1 units count as 8.
int CountInHouse() {
    int count = 0;
    if (const auto house = GameManager::UserData->Exterior) {
        for (const auto& entry : house->Items) count += entry ? entry->quantity : 0;
    }
    return count;
}

}  // namespace MrlApp::Scenes::PiyoHouse
