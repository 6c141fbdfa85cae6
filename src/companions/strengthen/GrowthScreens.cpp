/*
 * Formats money for the growth screens and takes a spent material off the loaded farm.
 */
#include "companions/strengthen/GrowthScreens.h"

#include "data/user/UserFarmItem.h"
#include "farm/Farm.h"

namespace MrlApp::Scenes::Otomo {

std::string DennyText(int amount) { return Format::Grouped(std::min(amount, MostDennyShown)); }

bool IsOnAFarm(const UserFarmItem& item) {
    return item.locate == UserFarmItemLocate::Farm || ToInt(item.locate) > ToInt(UserFarmItemLocate::Deposit);
}

// A null unit, or one that IsOnAFarm rejects, is left alone.
void RemoveFromFarm(const Ref<UserFarmItem>& item) {
    if (!item || !IsOnAFarm(*item)) return;
    Farm::RemoveFarmItem(item->assetId);
}

}  // namespace MrlApp::Scenes::Otomo
