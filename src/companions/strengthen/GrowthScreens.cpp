#include "companions/strengthen/GrowthScreens.h"

#include "core/GameManager.h"
#include "data/user/UserFarmItem.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"

namespace MrlApp::Scenes::Otomo {

std::string DennyText(int amount) { return Format::Grouped(std::min(amount, MostDennyShown)); }

bool IsOnAFarm(const UserFarmItem& item) {
    return item.locate == UserFarmItemLocate::Farm || ToInt(item.locate) > ToInt(UserFarmItemLocate::Deposit);
}

void RemoveFromFarm(const Ref<UserFarmItem>& item) {
    if (!item || !IsOnAFarm(*item)) return;
    const auto farm = GameManager::FarmMgr();
    if (!farm || !farm->FarmItems) return;
    if (farm->FarmItems->GetItem(item->assetId)) farm->FarmItems->RemoveItem(item->assetId);
}

}  // namespace MrlApp::Scenes::Otomo
