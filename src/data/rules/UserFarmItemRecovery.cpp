/*
 * Builds the choices for refilling one gauge: a category per fixed item amount, one paid in
 * currency, and one for other items. Create sets up all categories from the gauge's row and then
 * places the player's warehouse items in them. The getters pick entries of one kind from a
 * category and give nothing for a category of another object. Prices and balances are copied from
 * the function data and the profile at creation, so the object does not follow later changes.
 */
#include "data/rules/UserFarmItemRecovery.h"

#include "data/DataStore.h"
#include "data/rules/SingleFunctionItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

using Recovery = UserFarmItemRecovery;

// Marks a category as a full recovery. Items are matched to it by this same number, so their
// effect value must be equal to it.
constexpr int Full = 999;

// One row per recovery Type, read by index, so the rows must keep the order of that enum.
struct Gauge {
    FunctionType functionType;
    // Each has its own item; their ids count up from the first.
    std::array<int, 5> amounts;
    int firstItemId;
    Recovery::FrameType currency;
    int currencyFunctionId;
};

// By Type.
constexpr std::array<Gauge, 4> Gauges{{
    {FunctionType::ApGain, {10, 20, 40, 80, Full}, 901, Recovery::FrameType::Jewel, Recovery::ApRecoverFunctionId},
    {FunctionType::EpGain, {10, 20, 40, 80, Full}, 911, Recovery::FrameType::Jewel, Recovery::EpRecoverFunctionId},
    {FunctionType::BpGain, {1, 3, 6, 12, Full}, 921, Recovery::FrameType::Jewel, Recovery::BpRecoverFunctionId},
    {FunctionType::FoodGain,
     {50, 200, 500, 1000, 2000},
     814,
     Recovery::FrameType::Deny,
     Recovery::FeedRecoverFunctionId},
}};

// The price goes on the category and the player's balance on the entry. Kind must fit the frame,
// since the getters find the entry by its class.
template <class Kind>
void OfferCurrency(Recovery::Category& category, int price, int have) {
    const auto entry = Make<Kind>();
    entry->RecoveryNum = category.RecoveryNum;
    entry->Have = have;
    category.ConsumeNum = price;
    category.Items.push_back(entry);
}

}  // namespace

bool Recovery::UItem::IsLimit() const { return UserFarmItem->ManagePeriodId() > 0; }

int Recovery::UItem::Priority() const { return UserFarmItem->farmItemId; }

// The target function type and all categories must be in place before _AddOwnedItems, which
// searches them. The order of the calls is also the order of the categories: five amounts, the
// currency, then the rest.
Ref<Recovery> Recovery::Create(Type type) {
    const Gauge& gauge = Gauges.at(ToInt(type));
    auto offers = Make<Recovery>();
    offers->RecoveryType = type;
    offers->TargetFunctionType = gauge.functionType;
    int itemId = gauge.firstItemId;
    for (const int amount : gauge.amounts) {
        const auto category = offers->_Add(FrameType::Item, amount);
        // Counts up with the amounts: for EpGain, 10 has picture item 911, 20 has 912 and 40 has
        // 913.
        category->TopId = itemId++;
        category->IsFullRecovery = amount == Full;
    }
    offers->_AddCurrency(gauge.currency, gauge.currencyFunctionId);
    offers->_Add(FrameType::Other, 0);
    offers->_AddOwnedItems();
    return offers;
}

Ref<Recovery::Category> Recovery::_Add(FrameType frame, int recoveryNum) {
    auto category = Make<Category>();
    category->FrameType = frame;
    category->RecoveryNum = recoveryNum;
    Categories.push_back(category);
    return category;
}

void Recovery::_AddCurrency(FrameType frame, int functionId) {
    // The function is used without a check, so the gauge's currencyFunctionId must exist in the
    // master data.
    const auto function = Utility::GetItemFunctionData(functionId);
    const auto profile = DataStore::UserData->Profile;
    const auto category = _Add(frame, function->effectValue);
    if (frame == FrameType::Jewel) {
        OfferCurrency<JewelItem>(*category, function->priceJewel, profile->jewel);
    } else {
        OfferCurrency<DenyItem>(*category, function->priceDeny, profile->deny);
    }
}

void Recovery::_AddOwnedItems() {
    for (const SingleFunctionItem& owned : SingleFunctionItem::InWarehouse(TargetFunctionType)) {
        // A nonzero functionCtrl sends an item to the Other category whatever its amount. The rest
        // need a category with exactly their amount, so an EpGain item worth 25 is left out.
        const auto category =
            owned.set->functionCtrl != 0 ? _First(FrameType::Other) : _First(FrameType::Item, owned.EffectValue());
        if (!category) continue;
        const auto entry = Make<UItem>();
        entry->RecoveryNum = owned.EffectValue();
        entry->UserFarmItem = owned.item;
        category->Items.push_back(entry);
    }
    // Items valid only for a period come first, then higher farm item ids: limited 901, unlimited
    // 950 and limited 905 end up as 905, 901, 950. Equal items keep the warehouse's order.
    for (const auto& category : Categories) {
        std::ranges::stable_sort(category->Items, std::greater(),
                                 [](const Ref<Item>& item) { return std::pair(item->IsLimit(), item->Priority()); });
    }
}

// Without an amount, the first category of that frame is taken.
Ref<Recovery::Category> Recovery::_First(FrameType frame, std::optional<int> recoveryNum) const {
    for (const auto& category : Categories) {
        if (category->FrameType == frame && (!recoveryNum || category->RecoveryNum == *recoveryNum)) return category;
    }
    return nullptr;
}

template <class Kind>
std::vector<Ref<Kind>> Recovery::_ItemsOf(const Ref<Category>& category) const {
    std::vector<Ref<Kind>> items;
    if (std::ranges::count(Categories, category) == 0) return items;
    for (const auto& item : category->Items) {
        // The cast filters by class, so asking for the wrong kind gives an empty list, not an
        // error.
        if (const auto wanted = item.As<Kind>()) items.push_back(wanted);
    }
    return items;
}

std::vector<Ref<Recovery::UItem>> Recovery::GetUserFarmItems(const Ref<Category>& category) const {
    return _ItemsOf<UItem>(category);
}

Ref<Recovery::DenyItem> Recovery::GetDenyItem(const Ref<Category>& category) const {
    return Lookup::Direct(_ItemsOf<DenyItem>(category), 0);
}

Ref<Recovery::JewelItem> Recovery::GetJewelItem(const Ref<Category>& category) const {
    return Lookup::Direct(_ItemsOf<JewelItem>(category), 0);
}

// Follows the order of the categories and leaves out the currency entry, which is not a UItem.
std::vector<Ref<Recovery::UItem>> Recovery::GetAllUserFarmItems() const {
    std::vector<Ref<UItem>> all;
    for (const auto& category : Categories) std::ranges::copy(GetUserFarmItems(category), std::back_inserter(all));
    return all;
}

}  // namespace MrlApp::Parts
