/*
 * Joins a farm item the player holds with its master records to make an accessory for a slot, and
 * writes its description. The constructors resolve the master records once; the key and the
 * quantity are read through the held item on each call, so they stay current.
 */
#include "data/user/UserAccessory.h"

#include "data/DataStore.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"

namespace MrlApp::Types {

// The item must not be null. The master item is looked up by the farmItemId member, which is
// declared earlier and so is already set.
UserAccessory::UserAccessory(int slot, const Ref<UserFarmItem>& item)
    : no(static_cast<std::int16_t>(slot)),
      farmItemId(item->farmItemId),
      userFarmItem(item),
      mstFarmItem(DataStore::MasterData->FarmItems->GetItem(farmItemId)) {
    // Without a master item mstAccessory stays null, and the description is then empty.
    if (mstFarmItem) mstAccessory = DataStore::MasterData->Accessories->GetItem(mstFarmItem->Info.farmItemAccessoryId);
}

UserAccessory::UserAccessory(int slot, int assetId, bool isOther)
    : UserAccessory(slot, DataStore::UserData->GetUserFarm(isOther)->GetItem(assetId)) {}

int UserAccessory::GetKey() const { return userFarmItem->assetId; }

int UserAccessory::GetQuantitiy() const { return userFarmItem->quantity; }

std::string UserAccessory::Name() const { return mstFarmItem ? mstFarmItem->Info.CommonName() : ""; }

const std::string& UserAccessory::Desc() {
    // A text once built is kept even if the item's counters change later; an empty one is built
    // again on each call.
    if (_desc.empty()) _desc = GetDesc(mstAccessory, userFarmItem);
    return _desc;
}

std::string UserAccessory::GetDesc(const Ref<Accessory>& master, const Ref<UserFarmItem>& item) {
    if (!master) return {};
    std::string desc = master->desc;
    if (!item || !Strings::Contains(desc, "%A")) return desc;
    for (int i = 0; i < CountOf(master->explorers); ++i) {
        const Accessory::ExploreData& effect = *master->explorers[i];
        // An effect with a negative growthCT has no counter, so its placeholders stay in the text.
        if (effect.growthCT < 0) continue;
        const int counter = item->quadCts.at(effect.growthCT);
        // With a counter of 3 and a value of 5, effect 0 turns "%AC0%" into 3, "%AV0%" into 5 and
        // "%AT0%" into 8.
        for (const auto& [letter, number] :
             {std::pair('C', counter), {'V', effect.value}, {'T', counter + effect.value}}) {
            desc = Strings::Replace(desc, fmt::format("%A{}{}%", letter, i), std::to_string(number));
        }
    }
    return desc;
}

}  // namespace MrlApp::Types
