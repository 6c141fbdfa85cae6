/*
 * Forwards the farm rules' lookups to the current user data and the master tables. It keeps
 * nothing itself: each call goes through GameManager::UserData again, so a replaced farm or
 * profile is seen at once.
 */
#include "actions/farm/FarmDataManager.h"

#include "core/GameManager.h"
#include "data/rules/MirrelYear.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

Ref<UserProfile> UserDataManager::GetUserData() { return GameManager::UserData->Profile; }
Season UserDataManager::GetSeasonOfNextDay() { return MirrelYear::GetSeason(GetUserData()->day + 1); }

namespace UserFarmItemManager {

namespace {

// The farm must exist by now, as the pointer is followed unchecked.
UserFarm& Owned() { return *GameManager::UserData->Farm; }

}  // namespace

std::vector<Ref<UserFarmItem>> GetAllItems() { return Owned().GetAllItems(); }
std::vector<Ref<UserFarmItem>> GetFarmItems() { return Owned().GetFarmItems(); }
std::vector<Ref<UserFarmItem>> GetWarehouseItems() { return Owned().GetWarehouseItems(); }
Ref<UserFarmItem> GetItem(int assetId) { return Owned().GetItem(assetId); }
Ref<UserFarmItem> GetUserFarmItem(int assetId) { return Owned().GetFarmItem(assetId); }
Ref<UserFarmItem> GetWarehouseItem(int assetId) { return Owned().GetWarehouseItem(assetId); }
bool IsExist(int assetId) { return Owned().IsExist(assetId); }
bool IsExist(int assetId, UserFarmItemLocate locate) { return Owned().IsExist(assetId, locate); }

std::vector<Ref<UserOtomo>> GetOtomos() { return GameManager::UserData->Otomo->Otomos(); }
Ref<UserOtomo> GetOtomo(int objectId) {
    // An objectId of 0 or less gives null without a search.
    return objectId > 0 ? GameManager::UserData->Otomo->GetOtomo(objectId) : nullptr;
}
// Looks on the main farm only, so an item in the warehouse gives null; pass the item itself to
// GetOtomoByItem for that.
Ref<UserOtomo> GetOtomoByAssetId(int assetId) { return GetOtomoByItem(GetUserFarmItem(assetId)); }
Ref<UserOtomo> GetOtomoByItem(const Ref<UserFarmItem>& item) { return item ? GetOtomo(item->objectId) : nullptr; }

void SetMaster(const Ref<UserFarmItem>& item, int farmItemId) {
    // The id and the master must change together, or the item would follow the rules of its former
    // kind.
    item->farmItemId = farmItemId;
    item->SetMaster(FarmItemManager::GetFarmItem(farmItemId), true);
}

}  // namespace UserFarmItemManager

Ref<FarmItem> FarmItemManager::GetFarmItem(int farmItemId) { return Utility::GetItemData(farmItemId); }

}  // namespace MrlApp::Parts
