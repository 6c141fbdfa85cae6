#pragma once

#include "api/UpdateRecords.h"
#include "common/Prelude.h"
#include "data/UpdateFarmItem.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

// Where a change came from, as the server logs it.
NAMED_ENUM(RegistPlace, int, Client = 60, ClientOperate, ClientHarvest, ClientWatering, ClientAttach, ClientMoveday,
           ClientOmakase, ClientOmakaseWatering, ClientOmakaseHarvest, ClientOmakaseAdd, NowAp);

// Applies the farm's changes to the user data at once, and records them in the change log for the next flush.
//
// One operation goes: UpdateFarmItemsCheck; the three Make functions and UpdateFarmItemsApplyFunctionItem, which
// must see the album as it was; UpdateFarmItemsApplyUserData; UpdateAlbumsApplyUserData; QuestManager::CheckQuest;
// UpdateTasksApplyUserData.
namespace UpdateManager {

// ---- Items, companions and the profile

// Throws ActionException when a gauge or the money does not last for the whole list. Changes no user data.
void UpdateFarmItemsCheck(const UpdateFarmItemList& updates);
// Applies and logs each change, then saves.
void UpdateFarmItemsApplyUserData(const UpdateFarmItemList& updates);
// Whether a change concerns an item that takes effect by standing on the farm.
bool UpdateFarmItemsApplyFunctionItem(const UpdateFarmItemList& updates);

// Applying a change writes back into it: new ids, the profile's values after it, and nothing for what was so already.
void SetUpdate(const Ref<UpdateFarmItem>& update);
// Whether the profile changed.
bool UpdateProfile(const Ref<UpdateFarmItem>& update);
// These return the asset id, which for an insert is a new temporary one; -1 on failure.
int SetUpdateFarm(const Ref<UpdateFarmItem>& update);
int SetUpdateInsert(const Ref<UpdateFarmItem>& update);
int SetUpdateUpdate(const Ref<UpdateFarmItem>& update);
void SetUpdateUserFarmItem(const Ref<UserFarmItem>& item, const Ref<UpdateFarmItem>& update);
void SetUpdateItemDelete(const Ref<UpdateFarmItem>& update);
void SetUpdateOtomoDelete(const Ref<UpdateFarmItem>& update);
void SetUpdateOtomoAdd(const Ref<UpdateFarmItem>& update);

// ---- The album

// Appends one record for each master id whose entry changes, and sets `isNew` on first acquisitions.
void MakeUpdateAlbumsFromUpdateFarmItems(UpdateAlbumList& albums, const UpdateFarmItemList& updates);
// Whether the server may have a milestone's or a collection's reward to give.
bool MakeUpdateAlbumCountsFromUpdateFarmItems(const UpdateFarmItemList& updates);
bool MakeUpdateCollectionFromUpdateFarmItems(const UpdateFarmItemList& updates);
void UpdateAlbumsApplyUserData(const UpdateAlbumList& albums);
void SetUpdateAlbum(const Ref<UpdateAlbum>& update);
void SetUpdateAlbum(OrderedMap<int, Ref<UserAlbum>>& table, const Ref<UpdateAlbum>& update);

// ---- Tasks

void UpdateTasksApplyUserData(const UpdateTaskList& tasks);
void SetUpdateTask(const Ref<UpdateTask>& update);
void SetUpdateTask(const OrderedMap<int, Ref<UserTask>>& table, const Ref<UpdateTask>& update);

// ---- The rows of the change log

void SetSendData(const Ref<UpdateFarmItem>& update);
void SetSendData(const Ref<UpdateAlbum>& update);
void SetSendData(const Ref<UpdateTask>& update);
// The row that closes every upload: the AP now, and how much of it has grown back.
void SetSendNowAp();
RegistPlace ConvertLogActionPlaceToRegistPlace(LogActionPlace place);

}  // namespace UpdateManager

}  // namespace MrlApp::Parts
