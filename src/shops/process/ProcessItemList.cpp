/*
 * Turns the recipes sent by the server into the list that a screen shows, in three stages. _org
 * holds what came in, _master the recipes that can still be made and are known to the tables, and
 * _refineSortBy those that pass the filter, in the chosen order. SetData runs through all three
 * stages, while a new sort or filter repeats just the last one. The craft table has to be loaded
 * before SetData, since a recipe without an entry there is dropped.
 */
#include "shops/process/ProcessItemList.h"

#include "common/collections/ListExtension.h"
#include "core/GameManager.h"
#include "data/master/CraftItem.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "ui/lists/RefineData.h"

namespace MrlApp::Scenes::Process {

using Parts::UI::RefineData;

namespace {

constexpr int CategoryMapRecipe = 3;
constexpr int CategoryFoodRecipe = 1;
constexpr int ItemCategoryExterior = 3;

std::string ProductName(const ProcessItemData& entry) {
    const auto item = Utility::GetUtilityItemData(entry.Data->type, entry.Data->id, 1, false);
    return item ? item->Name : std::string();
}

// Orders by a rank, and then by recipe number.
template <class Rank>
auto ByRankThenNumber(Rank rank) {
    // The result is a three-way order, not a bool. Ranks 0 and 1 give -1 whatever the recipe
    // numbers are; with equal ranks, numbers 7 and 4 give 1.
    return [rank](const Ref<ProcessItemData>& x, const Ref<ProcessItemData>& y) {
        if (const int order = ToInt(rank(*x)) - ToInt(rank(*y)); order != 0) return order;
        return (x->RecipeNo > y->RecipeNo) - (x->RecipeNo < y->RecipeNo);
    };
}

}  // namespace

ProcessItemList::ProcessItemList(SortType type, bool isDescending, Ref<Parts::UI::RefineData> refineData)
    : _refineData(std::move(refineData)), _sortType(type), _isDescending(isDescending) {}

void ProcessItemList::SetData(std::vector<Ref<UserCraftItem>> data) {
    _org = std::move(data);
    _MakeMasterData();
}

void ProcessItemList::SetSortType(SortType type, bool isDescending) {
    if (type == _sortType && isDescending == _isDescending) return;
    _sortType = type;
    _isDescending = isDescending;
    _UpdateDisplayList();
}

void ProcessItemList::SetRefineData(Ref<Parts::UI::RefineData> refineData) {
    _refineData = std::move(refineData);
    _UpdateDisplayList();
}

int ProcessItemList::GetIndexByKey(int key) const {
    const auto found = std::ranges::find(_refineSortBy, key, &ProcessItemData::GetKey);
    return found == _refineSortBy.end() ? -1 : static_cast<int>(found - _refineSortBy.begin());
}

void ProcessItemList::Dispose() {
    _org.clear();
    _master.clear();
    _refineSortBy.clear();
}

int ProcessItemList::CompareNames(const std::string& x, const std::string& y) {
    // Decoding first makes the cut fall between characters and not inside a multi-byte one. "Tea"
    // and "Teapot" are compared over 3 characters and give 0, while "Tea" and "Tin" differ at the
    // second and give -1.
    const std::u32string left = Utf8::Decode(x), right = Utf8::Decode(y);
    const std::size_t length = std::min(left.size(), right.size());
    const int order = left.compare(0, length, right, 0, length);
    return (order > 0) - (order < 0);
}

void ProcessItemList::_MakeMasterData() {
    _master.clear();
    _isNew = false;
    for (const auto& recipe : _org) {
        // A limit below 1 means no limit. With a limit of 3, a recipe made twice stays and one
        // made three times is left out.
        if (recipe->numLimited >= 1 && recipe->numMake >= recipe->numLimited) continue;
        // A recipe that the tables do not know has no number to be listed by.
        const auto master = GameManager::MasterData->CraftItems
                                ? GameManager::MasterData->CraftItems->GetItem(recipe->OpusId)
                                : nullptr;
        if (!master) continue;
        const auto entry = Make<ProcessItemData>(recipe, master->recipeNo);
        _master.push_back(entry);
        // Taken from the master list, so a new recipe counts even while the filter hides it.
        if (recipe->isNew && entry->CheckUnLocked()) _isNew = true;
    }
    _UpdateDisplayList();
}

std::vector<int> ProcessItemList::NewOpusIds() const {
    std::vector<int> ids;
    for (const auto& entry : _master) {
        if (entry->Data->isNew && entry->CheckUnLocked()) ids.push_back(entry->Data->OpusId);
    }
    return ids;
}

void ProcessItemList::_UpdateDisplayList() {
    _refineSortBy.clear();
    for (const auto& entry : _master) {
        if (_isRefineData(*entry->Data)) _refineSortBy.push_back(entry);
    }
    using Common::ListExtension::insertionSort;
    switch (_sortType) {
        // The sort is stable, so recipes with the same number stay in server order.
        case SortType::RecipeNo: std::ranges::stable_sort(_refineSortBy, {}, &ProcessItemData::RecipeNo); break;
        case SortType::CraftOK:
            insertionSort(_refineSortBy, ByRankThenNumber([](const ProcessItemData& e) { return e.isCraft; }));
            break;
        case SortType::NoMade:
            insertionSort(_refineSortBy, ByRankThenNumber([](const ProcessItemData& e) { return e.isMade; }));
            break;
        case SortType::New:
            // New puts the lowest OpusId first, 12 before 40, and Old the highest.
            std::ranges::stable_sort(_refineSortBy, {}, [](const auto& entry) { return entry->Data->OpusId; });
            break;
        case SortType::Old:
            std::ranges::stable_sort(_refineSortBy, std::greater{},
                                     [](const auto& entry) { return entry->Data->OpusId; });
            break;
        case SortType::Name: {
            // A prefix compares equal, which is no strict order: only the insertion sort stays defined for it.
            insertionSort(_refineSortBy, [](const Ref<ProcessItemData>& x, const Ref<ProcessItemData>& y) {
                return CompareNames(ProductName(*x), ProductName(*y));
            });
            break;
        }
        // An unlisted sort type leaves the order of _master as it is.
        default: break;
    }
}

bool ProcessItemList::_isRefineData(const UserCraftItem& data) const {
    if (!_refineData || !_refineData->IsRefine()) return true;
    using Category = RefineData::CategoryType;
    // The tests run from the top and the first match wins: a costume whose recipe category is 1
    // counts as Costume, not as Food. What matches none of them, such as a farm item that is not
    // an exterior, stays Other.
    Category category = Category::Other;
    if (data.type == DataType::Costume) {
        category = Category::Costume;
    } else if (data.category == CategoryMapRecipe) {
        category = Category::Map;
    } else if (data.category == CategoryFoodRecipe) {
        category = Category::Food;
    } else if (data.type == DataType::Farm) {
        const auto item = Utility::GetItemData(data.id);
        if (item && item->Info.itemCategory == ItemCategoryExterior) category = Category::Exterior;
    }
    return _refineData->IsCategoryFlag(category);
}

}  // namespace MrlApp::Scenes::Process
