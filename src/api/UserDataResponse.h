#pragma once

#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"
#include "data/response/ResponseFwd.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Types {
struct DataTypeValue;
struct LoginBonusItem;
struct StoreExtendInfo;
struct UserProfileEvent;
}  // namespace MrlApp::Types

// Writes the records of a reply into the user data; saving is the caller's business.
//
// A null record changes nothing and a null entry is skipped. A master id that the tables lack throws ActionException
// (NgMasterNotFound). After a throw or a false, the entries before the failing one stay applied.
namespace MrlApp::Parts::UserDataResponse {

template <class Row>
using Rows = std::vector<Ref<Row>>;

// ---- The answer to the change log. False means that client and server disagree.

// Replaces temporary ids with the server's.
bool SetResponseUpdateUser(const Ref<Response::ResponseUpdateUser>& response);
bool SetResponseFarmItemUpdate(const Rows<Response::ResponseUpdateFarmItem>& rows);
bool SetResponseFarmItemUpdate(const Response::ResponseUpdateFarmItem& row);
bool SetResponseFarmItemUpdate(const Ref<UserFarmItem>& item, const Response::ResponseUpdateFarmItem& row);
bool SetResponseOtomoUpdate(const Rows<Response::ResponseUpdateOtomo>& rows);
bool SetResponseOtomoUpdate(const Response::ResponseUpdateOtomo& row);
bool SetResponseOtomoUpdate(const Ref<UserOtomo>& otomo, const Response::ResponseUpdateOtomo& row);
Ref<Response::UserOtomo> GetResponseUserOtomo(const Response::ResponseUpdateOtomo& row);

// ---- The profile. A key that the reply lacks keeps its value.

void SetResponseProfile(const Ref<Response::ResponseUserProfile>& row);
void SetResponse(const Ref<UserProfile>& profile, const Ref<Response::ResponseUserProfile>& row);
void SetResponse(Rows<UserProfileEvent>& events, const Rows<Response::ResponseProfileEvent>& rows);
void SetResponse(const Ref<UserProfileEvent>& event, const Response::ResponseProfileEvent& row);
void SetUserProfile(const Ref<Response::UserProfileUpdate>& row);

// ---- Album, quests, notices and banners

// These two merge; the next three replace.
void SetResponseAlbumUpdate(const Ref<Response::ResponseUserAlbums>& albums);
void SetUserAlbum(const Rows<Response::ResponseUserAlbumDataUpdate>& rows);
void SetResponseAlbum(const Ref<Response::ResponseUserAlbums>& albums);
void SetResponseAlbumCount(const Rows<Response::ResponseUserAlbumCount>& rows);
void SetResponseCollection(const Rows<Response::ResponseUserCollection>& rows);
// Unless forced, two empty lists change nothing and give false.
bool SetResponseQuest(const Rows<Response::ResponseUserQuest>& quests, const Rows<Response::ResponseUserTask>& tasks,
                      bool isForceModify = false);
// An empty list changes nothing.
void SetResponseNotices(const Rows<Response::Notice>& rows);
void AddResponseNotices(const Rows<Response::Notice>& rows);
void SetBanner(const Rows<Response::Banner>& rows);

// ---- Whole farms

// Replaces the farm infos and every owned item.
void SetResponseUserFarm(const Ref<Response::ResponseFarm>& response);
void SetResponseUserFarm(const Rows<Response::ResponseUserFarmItem>& rows, UserFarmItemLocate locate);
void SetResponseOwnerFarm(const Rows<Response::ResponseUserFarmItem>& rows, UserFarmItemLocate locate);
// With an Unknown location, held items stay where they are and new ones go to the main farm.
void SetResponseFarm(const Ref<UserFarm>& farm, const Rows<Response::ResponseUserFarmItem>& rows,
                     UserFarmItemLocate locate, bool isOther);
void SetResponseFarm(const Rows<Response::ResponseUserWarehouseItem>& rows);
void SetResponseFarm(const Rows<Response::ResponseUserEquipItem>& rows);
void SetResponseFarm(const Rows<Response::ResponseUserDepositItem>& rows);
// An empty list changes nothing.
void SetResponseFarmInfo(const Ref<UserFarm>& farm, const Rows<Response::ResponseUserFarmInfo>& rows);
void SetResponseUserFarmInfo(const Rows<Response::ResponseUserFarmInfo>& rows);
void SetResponseOwnerFarmInfo(const Rows<Response::ResponseUserFarmInfo>& rows);

// ---- Items and companions that a command changed

void SetUserWarehouse(const Rows<Response::UserWarehouseItemInsert>& rows);
void SetUserWarehouse(const Rows<Response::UserFarmItemUpdate>& rows);
// Held items only. All three remove a deleted item; the last also an empty stack, and the first ignores tap times.
void SetResponseUserFarmUpdate(const Rows<Response::UserFarmItemUpdateShort>& rows);
void SetResponseFarm(const Rows<Response::UserFarmItemUpdateShort>& rows);
void SetResponseFarmItemRemove(const Rows<Response::UserFarmItemUpdateShort>& rows);
// Throws ActionException (NgItemNotFound) for an item that is not held.
void SetResponseFarmItemRemove(const std::vector<int>& assetIds);
// Update, remove or add items of the main farm.
void SetUserFarmItems(const Rows<Response::ResponseUserFarmItem>& rows);
void SetUserFarmItemHelps(const Rows<Response::ResponseUserFarmItemHelp>& rows);
// Condition and vitality of held companions.
void SetUserOtomo(const Rows<Response::UserOtomo>& rows);
// Those that are not held yet.
void SetUserOtomoAdd(const Rows<Response::UserOtomo>& rows);

// ---- Other players, and avatars

void SetResponseVisitor(const Rows<Response::ResponseVisitor>& rows);
void SetResponseOwnerProfile(const Ref<Response::ResponseOwnerProfile>& row);
void SetResponseOwnerProfileTmp(const Ref<OwnerProfile>& owner, const Ref<Response::ResponseOwnerProfile>& row);
void SetResponseOwnerOtomo(const Rows<Response::UserOtomo>& rows);
// An empty list changes nothing.
void SetResponseCostume(const Ref<UserCostumes>& costumes, const Rows<Response::ResponseUserCostume>& rows);
void SetResponseFarmAvatars(const Rows<Response::ResponseFarmAvatar>& rows);

// ---- Conversions

// Appends to the steps that `info` has.
void SetResponseStoreExtendInfo(const Ref<Response::ResponseStoreExtendInfo>& row, const Ref<StoreExtendInfo>& info);
Ref<UserOtomo> convertUserOtomo(const Response::UserOtomo& row);
Ref<LoginBonusItem> convertLoginBonusItem(const Ref<Response::ResponseLoginBonusItem>& row);
Ref<DataTypeValue> convertDataTypeValue(const Ref<Response::ResponseDataTypeValue>& row);

}  // namespace MrlApp::Parts::UserDataResponse
