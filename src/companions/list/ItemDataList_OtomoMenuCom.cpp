/*
 * Keeps the entries of the companion lists and works out which are shown and in what order.
 * SetData stores the given entries, copies them into the master list and calls the subclass's
 * _UpdateDisplayList, which picks a comparison and passes it to _Display. _Display then drops
 * entries without item, sorts, reverses if asked and fills RefineList, the list that lookups by
 * index or key read. A change of sort repeats just the last part.
 */
#include "companions/list/ItemDataList_OtomoMenuCom.h"

#include "data/master/FarmItem.h"
#include "data/master/Otomo.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"

namespace MrlApp::Scenes::Otomo {

namespace {

using SortType = ItemDataList_OtomoMenuCom::SortType;

// Three-way, so that no difference can overflow.
int Compare(std::int64_t a, std::int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// Breaks ties by item kind, then by the single asset, so that equal companions keep a settled
// order between redraws.
int CompId(const listItemData& a, const listItemData& b) {
    if (const int byId = Compare(a.GetId(), b.GetId())) return byId;
    return Compare(a.GetKey(), b.GetKey());
}

// A key that belongs to companions is 0 for a plain item.
std::int64_t OtomoKey(const listItemData& entry, SortType type) {
    const auto otomo = entry.Data && entry.Data->IsOtomo() ? entry.Data->UserOtomo() : nullptr;
    if (!otomo) return 0;
    switch (type) {
        case SortType::Lv: return otomo->lv;
        // The base rank outweighs the rank while the latter is below 1000: base 3 with rank 12
        // gives 3012, ahead of base 2 with rank 999 at 2999.
        case SortType::Rank: return (otomo->MItem ? otomo->MItem->baseRank : 0) * 1000 + otomo->rank;
        case SortType::Hp: return otomo->vitMax;
        case SortType::Atk: return otomo->atkCur;
        case SortType::Def: return otomo->defCur;
        case SortType::Spd: return otomo->spdCur;
        case SortType::NameChange: return entry.Data->MItem && entry.Data->MItem->Info.isAbleNameChange ? 1 : 0;
        default: return 0;
    }
}

}  // namespace

// An entry without item has key -1 and id 0.
int listItemData::GetKey() const { return Data ? Data->assetId : -1; }
int listItemData::GetId() const { return Data ? Data->farmItemId : 0; }

void ItemDataList_OtomoMenuCom::SetData(Items data) {
    _orgList = std::move(data);
    _isSet = true;
    _MakeMasterData();
}

void ItemDataList_OtomoMenuCom::DataClear() {
    // A second call, or one before SetData, does nothing.
    if (!_isSet) return;
    _isSet = false;
    _orgList.clear();
    MasterList.clear();
    RefineList.clear();
}

Ref<listItemData> ItemDataList_OtomoMenuCom::GetSlotData(int index) const {
    return index >= 0 && index < CountOf(RefineList) ? RefineList[index].As<listItemData>() : nullptr;
}

Ref<UserFarmItem> ItemDataList_OtomoMenuCom::GetUserFarmItemByKey(int key) const {
    // Searches the displayed entries, so a companion that a filter hides gives null although the
    // master list has it.
    for (const auto& entry : RefineList) {
        if (entry->GetKey() == key) return entry->GetUserFarmItem();
    }
    return nullptr;
}

bool ItemDataList_OtomoMenuCom::SetSortType(int sortType, bool isDescending) {
    if (sortType == _sortType && isDescending == _isDescending) return false;
    _sortType = sortType;
    _isDescending = isDescending;
    _UpdateDisplayList();
    return true;
}

void ItemDataList_OtomoMenuCom::_MakeMasterData() {
    MasterList.clear();
    // Makes new entries around the same items, so `_orgList` keeps its own entries.
    for (const auto& entry : _orgList) MasterList.push_back(Make<listItemData>(entry->Data, entry->checkNo));
    _UpdateDisplayList();
}

void ItemDataList_OtomoMenuCom::_Display(const std::function<int(const listItemData&, const listItemData&)>& compare,
                                         const std::function<bool(const listItemData&)>& isShown) {
    std::vector<Ref<listItemData>> shown;
    for (const auto& entry : MasterList) {
        const auto item = entry.As<listItemData>();
        // Entries without item are dropped here, which lets the comparisons below read `Data`
        // without a check.
        if (item && item->Data && isShown(*item)) shown.push_back(item);
    }
    // Without a comparison the master list's order stands, though the reversal below still
    // applies.
    if (compare) {
        std::ranges::stable_sort(shown, [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    }
    // The dropdown's choices carry the flag that each needs: off reverses.
    if (!_isDescending) std::ranges::reverse(shown);
    RefineList.assign(shown.begin(), shown.end());
}

KyoukaItemList::KyoukaItemList(int type, int) { _sortType = type; }

void KyoukaItemList::_UpdateDisplayList() {
    const auto type = static_cast<SortType>(_sortType);
    std::function<int(const listItemData&, const listItemData&)> compare;
    // A sort number outside the enum leaves `compare` empty.
    if (_sortType >= 0 && _sortType <= ToInt(SortType::NameChange)) {
        compare = [type](const listItemData& a, const listItemData& b) {
            // Ascending: levels 5, 9, 7 come out as 5, 7, 9 with the flag on and as 9, 7, 5 with
            // it off. The reversal turns the order of ties round too.
            const int byKey = type == SortType::GetDate ? Compare(a.Data->updateTime, b.Data->updateTime)
                                                        : Compare(OtomoKey(a, type), OtomoKey(b, type));
            return byKey != 0 ? byKey : CompId(a, b);
        };
    }
    _Display(compare, [](const listItemData&) { return true; });
}

SkillKyoukaItemList::SkillKyoukaItemList(int type, int) { _sortType = type; }

void SkillKyoukaItemList::_UpdateDisplayList() {
    std::function<int(const listItemData&, const listItemData&)> compare;
    switch (static_cast<otSkill_SortType>(_sortType)) {
        case otSkill_SortType::GetDate:
            compare = [](const listItemData& a, const listItemData& b) {
                // The arguments are swapped, so the newest comes first while the flag is on.
                return Compare(b.Data->registTime, a.Data->registTime);
            };
            break;
        case otSkill_SortType::IsItem:
        case otSkill_SortType::IsPet:
            compare = [](const listItemData& a, const listItemData& b) {
                // The division yields the group: 10003 gives 1, a pet, and 7 gives 0, an item.
                // Pets lead with the flag on and items with it off, so both sort types can share
                // this comparison.
                return Compare(b.checkNo / PetCheckNo, a.checkNo / PetCheckNo);
            };
            break;
        default: break;
    }
    _Display(compare, [](const listItemData&) { return true; });
}

}  // namespace MrlApp::Scenes::Otomo
