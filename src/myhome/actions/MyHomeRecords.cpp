/*
 * Turns rows of the replies into records that the screens can use, joining each with its master
 * data by id. The lookups are made once, in the constructors, so a record keeps the master entry
 * it found then. SettingCostume goes the other way and lists an outfit for sending.
 */
#include "myhome/actions/MyHomeRecords.h"

#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/response/MyHomeReplies.h"
#include "data/rules/Utility.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts::MyHome {

Costume::Costume(const Response::MyHome::Costume& row)
    : UID(row.uid),
      CostumeId(row.aid),
      PartsType(static_cast<AvatarPartsType>(row.parts_type)),
      ClosetType(static_cast<MyHome::ClosetType>(row.closet_type)),
      MstCostume(GameManager::MasterData->Avatars->GetItem(row.aid)) {}

// Falls back rather than failing: if a costume has colours 1 and 2 and colour 5 is asked for, the
// variant of colour 1 comes back when it is listed first. Callers still have to handle null.
Ref<Master::Costume::ColorData> Costume::Variant(int colorNo) const {
    if (!MstCostume || MstCostume->Colors.empty()) return nullptr;
    const auto variant = MstCostume->GetColor(colorNo);
    return variant ? variant : MstCostume->Colors.front();
}

std::vector<SettingCostume> SettingCostume::ListOf(const HObjectAvatar::LoadConfig& outfit) {
    std::vector<SettingCostume> settings;
    // The closet id becomes uid, and the equipped colour goes along with it.
    for (const auto& worn : outfit.ExportCostumes()) settings.push_back({worn->closetId, worn->equipColor});
    return settings;
}

UserLimitItemFunction::UserLimitItemFunction(const Response::MyHome::TimeLimitItem& row)
    : FarmItemId(row.iid),
      FunctionId(row.function_id),
      ExpireTime(row.expire_time),
      RegistTime(row.regist_time),
      MstFarmItem(Utility::GetItemData(row.iid)),
      MstItemFunction(Utility::GetItemFunctionData(row.function_id)),
      _uid(row.uid),
      _userFarmItem(Make<UserFarmItem>()) {
    // Filled from the members set above, so that code which takes a UserFarmItem can show the
    // effect. It stands for a single item with no place on a farm.
    _userFarmItem->assetId = _uid;
    _userFarmItem->farmItemId = FarmItemId;
    _userFarmItem->locate = UserFarmItemLocate::Unknown;
    _userFarmItem->quantity = 1;
    _userFarmItem->expireTime = ExpireTime;
    _userFarmItem->updateTime = _userFarmItem->registTime = RegistTime;
    _userFarmItem->MItem = MstFarmItem;
}

}  // namespace MrlApp::Parts::MyHome
