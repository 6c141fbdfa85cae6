/*
 * Keeps the offers of a market in server order in _master and derives from it the filtered, sorted
 * list that is shown. New data, a changed sort and a new filter each end in the same rebuild,
 * which starts from a fresh copy of _master. An index taken before a rebuild may therefore point
 * to another offer afterwards, and GetIndexByKey finds the position again.
 */
#include "shops/market/StoreBuyList.h"

#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/MarketBuy.h"
#include "data/rules/Utility.h"
#include "ui/lists/RefineData.h"

namespace MrlApp::Scenes::Store {

namespace {

using Category = UI::RefineData::CategoryType;

// An item outside these four categories gives an empty result, not Other, and can then pass the
// filter just as an accessory or for recovery.
std::optional<Category> CategoryOf(const FarmItem& item) {
    using Master::FarmItemType;
    switch (item.Info.itemCategory) {
        case FarmItemType::ItemCategoryPlant: return Category::Plant;
        case FarmItemType::ItemCategoryAnimal: return Category::Animal;
        case FarmItemType::ItemCategoryExterior: return Category::Exterior;
        case FarmItemType::ItemcategoryOther: return Category::Other;
        default: return {};
    }
}

}  // namespace

StoreBuyList::StoreBuyList(SortType type, bool isDescending, Ref<UI::RefineData> refineData)
    : _refineData(std::move(refineData)), _sortType(type), _isDescending(isDescending) {}

void StoreBuyList::SetData(const Ref<UserMarket>& data) {
    if (!data) return;
    _master.clear();
    for (const Ref<UserMarketItem>& offer : data->Items) {
        // Dropping unknown items here is what lets _isRefineData dereference the item it looks up
        // without a test.
        if (offer && Utility::GetItemData(offer->farmItemId)) _master.push_back(Make<StoreBuyData>(offer));
    }
    _UpdateDisplayList();
}

void StoreBuyList::SetSortType(SortType type, bool isDescending) {
    if (type == _sortType && isDescending == _isDescending) return;
    _sortType = type;
    _isDescending = isDescending;
    _UpdateDisplayList();
}

void StoreBuyList::SetRefineData(Ref<UI::RefineData> refineData) {
    _refineData = std::move(refineData);
    _UpdateDisplayList();
}

void StoreBuyList::Dispose() {
    _master.clear();
    _refineSortBy.clear();
}

int StoreBuyList::GetIndexByKey(int key) const {
    const auto found = std::ranges::find(_refineSortBy, key, &StoreBuyData::GetKey);
    return found == _refineSortBy.end() ? -1 : static_cast<int>(found - _refineSortBy.begin());
}

void StoreBuyList::_UpdateDisplayList() {
    _refineSortBy = _master;
    std::erase_if(_refineSortBy, [this](const auto& entry) { return !_isRefineData(*entry->Data); });
    if (_sortType == SortType::RegistDate) {
        // Sale time decides and BuyId breaks a tie.
        std::ranges::stable_sort(
            _refineSortBy, {}, [](const auto& entry) { return std::pair(entry->Data->saleTime, entry->Data->BuyId); });
    } else if (_sortType == SortType::SortOrder) {
        std::ranges::stable_sort(_refineSortBy, {}, [](const auto& entry) { return entry->Data->sortOrder; });
    }
    // Reversing the finished list also turns round entries that tied, and it applies to the
    // unsorted server order too.
    if (_isDescending) std::ranges::reverse(_refineSortBy);
}

bool StoreBuyList::_isRefineData(const UserMarketItem& offer) const {
    if (!_refineData || !_refineData->IsRefine()) return true;
    const auto listing = GameManager::MasterData->Markets->GetItem(offer.BuyId);
    if (!listing) return false;

    const bool isLimited = Utility::IsValidIdManagePeriodId(listing->managePeriodId);
    // Normal drops an offer that has a valid period id and Limit drops one that has none; another
    // setting lets both through to the category tests.
    if (_refineData->GetRestrictPeriod() == (isLimited ? RestrictPeriod::Normal : RestrictPeriod::Limit)) return false;

    const Ref<FarmItem> item = Utility::GetItemData(offer.farmItemId);
    // One match is enough: an item whose own category flag is off can still pass below as an
    // accessory or for recovery.
    if (const auto category = CategoryOf(*item); category && _refineData->IsCategoryFlag(*category)) return true;
    if (_refineData->IsCategoryFlag(Category::Accessory) && Utility::GetAccessoryData(item)) return true;
    return _refineData->IsCategoryFlag(Category::Recovery) &&
           (offer.isUseTo != 0 || (offer.isUsable != 0 && Utility::IsRecoveryItem(item)));
}

}  // namespace MrlApp::Scenes::Store
