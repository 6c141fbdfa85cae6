/*
 * Groups the player's auto-play items by how long their effect lasts. Create first lays out one
 * category per entry of EffectDays, then sorts each single-function warehouse item of the matching
 * type into the category with its duration. Categories without items stay in the list, with TopId
 * for display.
 */
#include "data/rules/UserFarmItemPremium.h"

#include "data/rules/SingleFunctionItem.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

namespace {

constexpr int MinutesPerDay = 24 * 60;
// The order matters: the picture ids count up from the first item in step with this list.
constexpr std::array EffectDays{1, 3, 7, 30};
constexpr int FirstWateringItemId = 20067;
constexpr int FirstExploringItemId = 946;

}  // namespace

bool UserFarmItemPremium::UItem::IsLimit() const { return UserFarmItem->ManagePeriodId() > 0; }

int UserFarmItemPremium::UItem::Priority() const { return UserFarmItem->farmItemId; }

Ref<UserFarmItemPremium> UserFarmItemPremium::Create(Type type) {
    const bool isWatering = type == Type::OmaMizu;
    auto offers = Make<UserFarmItemPremium>();
    offers->ItemType = type;
    offers->TargetFunctionType = isWatering ? FunctionType::WateringAuto : FunctionType::ExploreAuto;
    for (const int days : EffectDays) {
        const auto category = Make<Category>();
        // Taken before the category is added, so it equals its position. For exploring, 3 days has
        // index 1, 4320 minutes and TopId 947.
        category->Idx = CountOf(offers->Categories);
        category->EffectTime = days * MinutesPerDay;
        category->TopId = (isWatering ? FirstWateringItemId : FirstExploringItemId) + category->Idx;
        offers->Categories.push_back(category);
    }

    for (const SingleFunctionItem& owned : SingleFunctionItem::InWarehouse(offers->TargetFunctionType)) {
        // Only an exact match in minutes counts; an item that lasts 2 days, or 2880 minutes, is
        // not offered.
        const auto category = Lookup::First(offers->Categories, &Category::EffectTime, owned.ExpirationMinute());
        if (!category) continue;
        const auto entry = Make<UItem>();
        entry->EffectTime = category->EffectTime;
        entry->UserFarmItem = owned.item;
        category->Items.push_back(entry);
    }
    return offers;
}

std::vector<Ref<UserFarmItemPremium::UItem>> UserFarmItemPremium::GetUserFarmItems(
    const Ref<Category>& category) const {
    if (std::ranges::count(Categories, category) == 0) return {};
    return category->Items;
}

}  // namespace MrlApp::Parts
