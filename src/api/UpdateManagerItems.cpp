/*
 * Carries each item change through the profile, the farm and the companions, and then into the
 * change log. The farm step runs before the companion steps, because an insert receives the asset
 * id there by which they find the item. A change is both input and output: values that are already
 * so are struck from it and new ids are written into it, which is why it is logged last. Farm
 * items and companions refer to each other by objectId and assetId, so the deletion steps look
 * after both sides. The warehouse count and the save follow once the whole list is done.
 */
#include "api/UpdateManager.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/rules/Utility.h"
#include "data/user/GameUserData.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts::UpdateManager {

namespace {

using ResultType = ActionFarmItemResultType;
using Locate = UserFarmItemLocate;

constexpr int Failed = -1;

Ref<FarmItem> MasterOf(int farmItemId) { return GameManager::MasterData->FarmItems->GetItem(farmItemId); }

Ref<UserFarmItem> HeldItem(const UpdateFarmItem& update) {
    return GameManager::UserData->Farm->GetItem(update.assetId);
}

template <class T>
bool Take(T& field, T value) {
    // The value is written in either case; the result tells whether it differed from the old one.
    return std::exchange(field, value) != value;
}

// What is so already is struck from the change, so that it is not sent.
template <class T>
bool TakeOrStrike(T& field, std::optional<T>& change) {
    // With a field at 3, a change to 3 is struck and gives false, while a change to 5 stays and
    // gives true. An absent change equals no value and falls through to false.
    if (change == field) change.reset();
    return change && Take(field, *change);
}

template <class T>
bool TakeOrStrike(const SharedList<T>& slots, std::vector<T>& change) {
    // An empty list means no change, so the slots cannot be emptied this way. The lists are
    // compared as a whole: one differing slot keeps the entire list in the change.
    if (change == slots.Values()) change.clear();
    if (change.empty()) return false;
    slots.Values() = change;
    return true;
}

bool TakeDeletion(UserFarmItem& item, UpdateFarmItem& update) {
    // Unknown is the flag's way of being absent, so a flag that the item already has is turned
    // into it.
    if (update.deletedFlg == item.deletedFlg) update.deletedFlg = UserFarmItemDeletedFlg::Unknown;
    return update.deletedFlg != UserFarmItemDeletedFlg::Unknown && Take(item.deletedFlg, update.deletedFlg);
}

bool TakeMaster(UserFarmItem& item, const UpdateFarmItem& update) {
    // Unlike the fields below, an equal farmItemId is not struck, and UpdateFarmItemsApplyUserData
    // still finds it in the change afterwards.
    if (!update.farmItemId || !Take(item.farmItemId, *update.farmItemId)) return false;
    item.SetMaster(MasterOf(item.farmItemId), true);
    return true;
}

bool TakeOtomoDeletion(UserFarmItem& item, const UpdateFarmItem& update) {
    // Any flag other than Unknown detaches the companion from the item.
    if (update.otomoDeletedFlg == UserFarmItemDeletedFlg::Unknown) return false;
    if (const auto otomo = item.UserOtomo()) otomo->deletedFlg = static_cast<std::int16_t>(update.otomoDeletedFlg);
    // The item forgets its companion's id here, so SetUpdateOtomoDelete, which runs later, has to
    // go by the asset id.
    item.objectId = 0;
    item.SetUserOtomo(nullptr);
    return true;
}

void ApplyToProfile(const Ref<UpdateFarmItem>& update) {
    if (UpdateProfile(update)) GameManager::UserData->Profile->SetModify();
}

// False when the change names no item or no companion.
bool ApplyToItem(const Ref<UpdateFarmItem>& update) {
    const auto user = GameManager::UserData;
    // An update whose assetId is 0 comes back as 0 and ends here.
    if (SetUpdateFarm(update) == 0) return false;
    // Concerns a companion the change already named. SetUpdateOtomoAdd fills in objectId only
    // further down, so a companion created in this pass does not come through here.
    if (update->objectId && user->Otomo->SetUpdate(update) == 0) return false;
    SetUpdateItemDelete(update);
    SetUpdateOtomoDelete(update);
    SetUpdateOtomoAdd(update);
    user->Farm->SetModify();
    user->Otomo->SetModify();
    return true;
}

bool IsFarmFunctionItem(const Ref<UpdateFarmItem>& update) {
    // An item that is yet to be inserted has no asset id to look up.
    if (update->assetId == UpdateFarmItem::ASSET_ID_NONE || update->assetId == 0) return false;
    // The master id comes from the held item, not from the change. The question must therefore be
    // asked before applying, which may replace that id or remove the item.
    const auto item = HeldItem(*update);
    const auto master = item ? MasterOf(item->farmItemId) : nullptr;
    if (!master) return false;
    const auto function = GameManager::MasterData->FarmItemFunctions->GetItem(master->Info.farmItemFunctionId);
    return function && function->isSetFarm;
}

}  // namespace

void UpdateFarmItemsApplyUserData(const UpdateFarmItemList& updates) {
    for (const auto& update : updates) {
        SetUpdate(update);
        if (!update->IsValidFarmItemId() || update->assetId == 0) continue;
        // Looked up again after SetUpdate, which may have removed the item.
        if (const auto item = HeldItem(*update)) item->SetMaster(MasterOf(*update->farmItemId));
    }
    // SetUpdateUpdate passes false for an item that has just left the warehouse; this call passes
    // true whatever the list held.
    GameManager::UserData->UpdateWarehouseNum(true);
    GameUserData::Save(GameManager::UserData);
}

bool UpdateFarmItemsApplyFunctionItem(const UpdateFarmItemList& updates) {
    return std::ranges::any_of(updates, IsFarmFunctionItem);
}

void SetUpdate(const Ref<UpdateFarmItem>& update) {
    using enum ActionFarmItemResultType;
    switch (update->resultType) {
        case Insert:
        case Update:
        case Delete:
        case LocateInsert:
        case LocateDelete:
            ApplyToProfile(update);
            // A change that finds no item or companion gets no row in the log.
            if (!ApplyToItem(update)) return;
            break;
        case UserUpdate: ApplyToProfile(update); break;
        default: break;
    }
    // Comes after applying, because the row needs the new ids and the values after the change.
    SetSendData(update);
}

int SetUpdateFarm(const Ref<UpdateFarmItem>& update) {
    using enum ActionFarmItemResultType;
    switch (update->resultType) {
        case Insert: return SetUpdateInsert(update);
        case Update:
        case Delete:
        case LocateInsert:
        case LocateDelete: return SetUpdateUpdate(update);
        default: return Failed;
    }
}

int SetUpdateInsert(const Ref<UpdateFarmItem>& update) {
    const auto farm = GameManager::UserData->Farm;
    const int assetId = farm->MakeNewAssetId();
    if (farm->IsExist(assetId)) return Failed;

    const auto item = Make<UserFarmItem>(assetId);
    // Set before the change is taken over, so that a change carrying None is struck as being so
    // already.
    item->deletedFlg = UserFarmItemDeletedFlg::None;
    item->registTime = Utility::NowUT();
    // Filled before Add, so the farm receives the item with its place and master id in it.
    SetUpdateUserFarmItem(item, update);
    farm->Add(item);
    if (!farm->IsCheckData(assetId)) return Failed;

    GameManager::UserData->UpdateWarehouseNum(true);
    // Writes the id back into the change and returns it. The companion steps and the log row
    // depend on it.
    return update->assetId = assetId;
}

int SetUpdateUpdate(const Ref<UpdateFarmItem>& update) {
    const auto item = HeldItem(*update);
    if (!item) return update->assetId;
    // LocateDelete takes the item out of one place and leaves its fields alone, the locate field
    // included. LocateInsert writes the fields first and then enters the item at the place. A
    // plain Update changes only the field.
    if (update->resultType != ResultType::LocateDelete) SetUpdateUserFarmItem(item, update);
    if (update->locate != Locate::Unknown) {
        const auto farm = GameManager::UserData->Farm;
        if (update->resultType == ResultType::LocateDelete) farm->Remove(update->assetId, update->locate, false);
        if (update->resultType == ResultType::LocateInsert) farm->Add(update->assetId, update->locate);
    }
    // A day changes thousands of items on the farm, and none of those counts.
    GameManager::UserData->UpdateWarehouseNum(item->locate == Locate::Warehouse);
    return update->assetId;
}

void SetUpdateUserFarmItem(const Ref<UserFarmItem>& item, const Ref<UpdateFarmItem>& update) {
    // The steps are joined with |= and not with ||, because each one must run: a short circuit
    // would leave later fields unwritten and unstruck after the first difference.
    bool isChanged = TakeDeletion(*item, *update);
    isChanged |= update->locate != Locate::Unknown && Take(item->locate, update->locate);
    isChanged |= TakeMaster(*item, *update);
    isChanged |= TakeOtomoDeletion(*item, *update);
    isChanged |= TakeOrStrike(item->posX, update->posX);
    isChanged |= TakeOrStrike(item->posY, update->posY);
    isChanged |= TakeOrStrike(item->dir, update->dir);
    isChanged |= TakeOrStrike(item->quantity, update->quantity);
    isChanged |= TakeOrStrike(item->expireTime, update->expireTime);
    isChanged |= TakeOrStrike(item->clickTime, update->clickTime);
    isChanged |= TakeOrStrike(item->quadCts, update->counters);
    isChanged |= TakeOrStrike(item->foldCts, update->flags);
    if (isChanged) item->updateTime = Utility::NowUT();
}

void SetUpdateItemDelete(const Ref<UpdateFarmItem>& update) {
    const auto farm = GameManager::UserData->Farm;
    const auto item = HeldItem(*update);
    // An absent quantity does not equal 0, so only an explicit 0 gets here. Going from 1 to 0
    // removes the item even without a deletion flag.
    if (update->quantity == 0 && item && item->MItem && item->MItem->Attribute.isQuantity)
        farm->Remove(update->assetId);
    if (!update->IsDeleted()) return;
    // The companion goes first, and when it cannot be removed the item stays on the farm. The
    // local reference keeps the item readable for its objectId even after a removal above.
    if (farm->IsOtomo(update->assetId) && !GameManager::UserData->Otomo->Remove(item->objectId)) return;
    farm->Remove(update->assetId);
}

void SetUpdateOtomoDelete(const Ref<UpdateFarmItem>& update) {
    if (UpdateFarmItem::IsDeletion(update->otomoDeletedFlg))
        GameManager::UserData->Otomo->RemoveByAssetId(update->assetId);
}

void SetUpdateOtomoAdd(const Ref<UpdateFarmItem>& update) {
    const int exploreItemId = update->exploreItemId.value_or(0);
    // Absent and 0 both mean that no companion is to be added.
    if (exploreItemId == 0) return;
    const auto item = HeldItem(*update);
    // An item whose companion has another exploreItemId keeps that companion.
    if (item && item->IsOtomo() && item->ExploreItemId() != exploreItemId) return;

    const int objectId = GameManager::UserData->Otomo->SetUpdateInsert(update);
    GameManager::UserData->Farm->SetUpdateOtomo(update->assetId, objectId);
    // Written back so that the log row carries the insert and the new companion's id.
    update->resultTypeOtomo = ResultType::Insert;
    update->objectId = objectId;
}

}  // namespace MrlApp::Parts::UpdateManager
