#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/enums/FarmEnums.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserFwd.h"

// The farm rules' view of the player's data and the master tables. A lookup that finds nothing gives null.
namespace MrlApp::Parts {

namespace UserDataManager {

// The real profile, not an action's copy.
Ref<UserProfile> GetUserData();
Season GetSeasonOfNextDay();

}  // namespace UserDataManager

namespace UserFarmItemManager {

std::vector<Ref<UserFarmItem>> GetAllItems();
std::vector<Ref<UserFarmItem>> GetFarmItems();
std::vector<Ref<UserFarmItem>> GetWarehouseItems();
// Anywhere; on the main farm; in the warehouse.
Ref<UserFarmItem> GetItem(int assetId);
Ref<UserFarmItem> GetUserFarmItem(int assetId);
Ref<UserFarmItem> GetWarehouseItem(int assetId);
bool IsExist(int assetId);
bool IsExist(int assetId, UserFarmItemLocate locate);

std::vector<Ref<UserOtomo>> GetOtomos();
// A companion that the server has yet to number is not found.
Ref<UserOtomo> GetOtomo(int objectId);
Ref<UserOtomo> GetOtomoByAssetId(int assetId);
Ref<UserOtomo> GetOtomoByItem(const Ref<UserFarmItem>& item);

void SetMaster(const Ref<UserFarmItem>& item, int farmItemId);

}  // namespace UserFarmItemManager

namespace FarmItemManager {

Ref<FarmItem> GetFarmItem(int farmItemId);

}  // namespace FarmItemManager

}  // namespace MrlApp::Parts
