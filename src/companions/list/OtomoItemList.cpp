/*
 * Sorts and filters the companions for the list screens. _UpdateDisplayList builds a comparison
 * from the current sort type and a filter from the refine setting and sale mode, and passes both
 * to _Display. The comparison reads one number per entry through KeyOf and settles ties through
 * CompId. Sort type, raid flag and refine data are read when the display list is built, so
 * changing one of them alone reorders nothing until the next build.
 */
#include "companions/list/OtomoItemList.h"

#include "data/master/FarmItem.h"
#include "data/master/Otomo.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "ui/lists/RefineData.h"

namespace MrlApp::Scenes::Otomo {

namespace {

using SortType = ItemDataList_OtomoMenuCom::SortType;
using Locate = UserFarmItemLocate;

// Three-way, so that no difference can overflow.
int Compare(std::int64_t a, std::int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// Two companions of the same kind share an id, so the key decides between them and their order
// stays the same from one sort to the next.
int CompId(const listItemData& a, const listItemData& b) {
    if (const int byId = Compare(a.GetId(), b.GetId())) return byId;
    return Compare(a.GetKey(), b.GetKey());
}

// The date works for any item. The other types need a companion, and an item without one counts as
// 0, so it ties with its like and falls to CompId.
std::int64_t KeyOf(const listItemData& entry, SortType type, bool isRaidMode) {
    if (type == SortType::GetDate) return entry.Data->registTime;
    const auto otomo = entry.Data->IsOtomo() ? entry.Data->UserOtomo() : nullptr;
    if (!otomo) return 0;
    switch (type) {
        case SortType::Lv: return otomo->lv;
        // The base rank weighs more than the current rank as long as the latter stays below 1000:
        // base 3 with rank 5 gives 3005, below base 4 with rank 1 at 4001. Missing master data
        // counts as base 0.
        case SortType::Rank: return (otomo->MItem ? otomo->MItem->baseRank : 0) * 1000 + otomo->rank;
        case SortType::Hp: return otomo->vitMax;
        // Raid attack needs the master data; without it the normal attack is used even in raid
        // mode.
        case SortType::Atk: return isRaidMode && otomo->MItem ? otomo->CorrectionRaidAtk() : otomo->atkCur;
        case SortType::Def: return otomo->defCur;
        case SortType::Spd: return otomo->spdCur;
        case SortType::NameChange: return entry.Data->MItem && entry.Data->MItem->Info.isAbleNameChange ? 1 : 0;
        default: return 0;
    }
}

}  // namespace

OtomoItemList::OtomoItemList(int type, int) { _sortType = type; }

// The second parameter is not used. Sale mode, raid mode and the refine setting survive the
// clearing.
void OtomoItemList::ClearData(int type, int) {
    DataClear();
    _orgList.clear();
    MasterList.clear();
    RefineList.clear();
    _sortType = type;
}

// Rebuilds only on a real change, so a repeated call costs nothing and the caller can tell from
// the result.
bool OtomoItemList::SetSellMode(bool isSellMode) {
    if (_isSellMode == isSellMode) return false;
    _isSellMode = isSellMode;
    _UpdateDisplayList();
    return true;
}

// Passes everything when no refinement is active, as well as data that is not a farm item.
// Otherwise the item's place must match a category that is switched on; one whose place fits none
// is left out.
bool OtomoItemList::_isRefineData(const Ref<Object>& data) const {
    const auto item = data.As<UserFarmItem>();
    if (!item || !_refineData || !_refineData->IsRefine()) return true;
    using Category = UI::RefineData::CategoryType;
    const auto isOn = [this](Category category) { return _refineData->_IsCategoryFlag(ToInt(category)); };
    // The range test relies on Farm2 to Farm5 being consecutive values.
    return (isOn(Category::Farm) && item->locate == Locate::Farm) ||
           (isOn(Category::SubFarm) && item->locate >= Locate::Farm2 && item->locate <= Locate::Farm5) ||
           (isOn(Category::Azukari) && item->locate == Locate::Deposit);
}

void OtomoItemList::_UpdateDisplayList() {
    const auto type = static_cast<SortType>(_sortType);
    // Stays empty for a sort type outside the known range, and _Display is then given no
    // comparison.
    std::function<int(const listItemData&, const listItemData&)> compare;
    if (_sortType >= 0 && _sortType <= ToInt(SortType::NameChange)) {
        compare = [this, type](const listItemData& a, const listItemData& b) {
            const int byKey = Compare(KeyOf(a, type, IsRaidMode), KeyOf(b, type, IsRaidMode));
            return byKey != 0 ? byKey : CompId(a, b);
        };
    }
    // Both conditions must hold in sale mode: the item passes the refinement and its master data
    // says it can be sold now. An item without master data is left out there.
    _Display(compare, [this](const listItemData& entry) {
        if (!_isRefineData(entry.Data)) return false;
        return !_isSellMode || (entry.Data->MItem && entry.Data->MItem->Market.IsNowSell());
    });
}

}  // namespace MrlApp::Scenes::Otomo
