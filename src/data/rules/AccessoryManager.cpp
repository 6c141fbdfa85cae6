/*
 * Builds and caches a list of accessories with their battle effects from one of three sources.
 * Items fills the cache from the equipped farm items on first reading, while the two imports
 * replace it with server records or saved accessories. The cache stays until Clear or another
 * import, so equipment changed on the farm does not show before Clear. Each source ties its
 * effects to master data, which must therefore be loaded first.
 */
#include "data/rules/AccessoryManager.h"

#include "common/GameExtention.h"
#include "data/DataStore.h"
#include "data/master/FarmItem.h"
#include "data/response/ExploreRecords.h"
#include "data/rules/Utility.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

namespace {

using Effect = Master::Accessory::ExploreData;

// What tells apart an accessory's effects of one type.
enum class EffectMatch : std::uint8_t { Any, Status, Genus, Annul };

Ref<Master::Accessory> AccessoryOf(int farmItemId) {
    const auto item = Utility::GetItemData(farmItemId);
    return item ? Utility::GetAccessoryData(item) : nullptr;
}

// The type must agree first; tgt_type then chooses which of the effect's lists is compared. A
// tgt_type outside the enum ends in the final false, so the record matches nothing.
bool IsMatch(const Response::BattleAccessory& record, const Effect& effect) {
    if (effect.type != record.type) return false;
    switch (static_cast<EffectMatch>(record.tgt_type)) {
        case EffectMatch::Any: return true;
        case EffectMatch::Status:
            // The genus is a second condition here, checked only if the record names one in
            // tgt_st2.
            return GameExtention::IsMatchTableElementExist(record.tgt_st, effect.statuses) &&
                   (record.tgt_st2.empty() || GameExtention::IsMatchTableElementExist(record.tgt_st2, effect.genuses));
        case EffectMatch::Genus: return GameExtention::IsMatchTableElementExist(record.tgt_st, effect.genuses);
        case EffectMatch::Annul: return GameExtention::IsMatchTableElementExist(record.tgt_st, effect.annuls);
    }
    return false;
}

Ref<UserBattleAccessory> MakeEffect(const Ref<Master::Accessory>& master, const Ref<Effect>& effect, int value) {
    const auto made = Make<UserBattleAccessory>();
    made->mstAccessory = master;
    made->mstExploreAccessory = effect;
    made->type = effect->type;
    made->value = value;
    return made;
}

// growthCT is an index into the item's quadCts; one outside the array, such as -1, means that the
// effect does not grow and adds 0.
int GrowthOf(const Effect& effect, const UserFarmItem& item) {
    return effect.growthCT >= 0 && effect.growthCT < CountOf(item.quadCts) ? item.quadCts[effect.growthCT] : 0;
}

void RestoreLinks(UserBattleAccessory& saved) {
    if (saved.mstExploreAccessory) return;
    saved.mstAccessory = AccessoryOf(saved.farmItemId);
    if (saved.mstAccessory)
        saved.mstExploreAccessory = Lookup::First(saved.mstAccessory->explorers, &Effect::type, saved.type);
}

void RestoreLinks(UserAccessory& saved) {
    // An accessory without an item id skips its own links, but its effects are still restored,
    // each through its own farmItemId.
    if (saved.farmItemId > 0) {
        if (!saved.mstFarmItem) saved.mstFarmItem = Utility::GetItemData(saved.farmItemId);
        if (!saved.mstAccessory) saved.mstAccessory = AccessoryOf(saved.farmItemId);
    }
    for (const auto& effect : saved.battleAccessories) RestoreLinks(*effect);
}

}  // namespace

// The reference points into the cache, so it must not be kept across Clear or an import.
const std::vector<Ref<UserAccessory>>& AccessoryManager::Items() {
    if (!_items) _items = _GetItems();
    return *_items;
}

std::vector<Ref<UserBattleAccessory>> AccessoryManager::BattleAccessories() {
    std::vector<Ref<UserBattleAccessory>> effects;
    for (const auto& accessory : Items()) std::ranges::copy(accessory->battleAccessories, std::back_inserter(effects));
    return effects;
}

void AccessoryManager::ImportFromExploreResponse(const std::vector<Ref<Response::BattleAccessory>>& records) {
    const auto all = Make<UserAccessory>();
    all->no = 1;
    for (const auto* record : NonNull(records)) {
        const auto master = AccessoryOf(record->farm_item_id);
        // A record whose accessory or effect is not in the master data is left out; the others
        // still count.
        if (!master) continue;
        const auto effect =
            FirstWhere(master->explorers, [record](const Effect& each) { return IsMatch(*record, each); });
        if (!effect) continue;
        // The server's value is taken as it is, without the growth that _GetItems adds.
        const auto taken = MakeEffect(master, effect, record->value);
        // The effects share one accessory though they may come from different items, so each keeps
        // its own item id, which RestoreLinks needs to find its master again.
        taken->farmItemId = record->farm_item_id;
        all->battleAccessories.push_back(taken);
    }
    // The cache is set even when no record matched, so Items then gives one accessory without
    // effects instead of turning to the farm.
    _items = std::vector{all};
}

void AccessoryManager::Import(const std::vector<Ref<UserAccessory>>& userAccessories) {
    // Links are filled in on the caller's own objects, which the cache then shares.
    for (const auto& accessory : userAccessories) RestoreLinks(*accessory);
    _items = userAccessories;
}

std::vector<Ref<UserAccessory>> AccessoryManager::_GetItems() {
    std::vector<Ref<UserAccessory>> accessories;
    for (const auto& item : DataStore::UserData->Farm->GetEquipItems()) {
        const auto accessory = accessories.emplace_back(Make<UserAccessory>(item->posX, item));
        // An equipped item without accessory data stays in the list, just without effects.
        if (!accessory->mstAccessory) continue;
        for (const auto& effect : accessory->mstAccessory->explorers) {
            // A base value of 10 with growthCT 1 and quadCts[1] at 3 gives 13.
            accessory->battleAccessories.push_back(
                MakeEffect(accessory->mstAccessory, effect, effect->value + GrowthOf(*effect, *item)));
        }
    }
    return accessories;
}

}  // namespace MrlApp::Parts
