/*
 * Applies the server's replies to the farm items in the user data. The answer to the change log
 * first swaps temporary ids for real ones and then updates single items; a whole farm is cleared
 * and filled anew; the result of a command touches just the items it lists. All of them find items
 * by id in the shared UserFarm and move or remove them through its methods. MasterOf supplies the
 * master entry for new items and throws if there is none.
 */
#include "api/UserDataResponse.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/response/FarmReplies.h"
#include "data/response/MirrelException.h"
#include "data/response/UpdateReplies.h"
#include "data/rules/Utility.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts::UserDataResponse {

namespace {

using Locate = UserFarmItemLocate;
using Response::ResponseUpdateRecord;
using Response::ResponseUserFarmItem;

constexpr auto NotDeleted = UserFarmItemDeletedFlg::None;

Ref<UserFarm> OwnFarm() { return GameManager::UserData->Farm; }

// A row that was logged after the upload left holds a newer state of the item than the reply does.
bool IsChangedSinceUpload(int assetId) {
    // Id 0 stands for no item and must not match rows whose `uid` stayed 0. The table is compared
    // too, because `uid` means something else elsewhere: a task row with `uid` 5 is no change of
    // item 5.
    return assetId != 0 && std::ranges::any_of(GameManager::UserData->Send->SendData, [&](const auto& logged) {
               return logged->table == UpdateTable::UserFarmItem && logged->uid == assetId;
           });
}

// The message tells the cases apart, not the code: Refresh reports a failed move or removal with
// the same NgMasterNotFound.
[[noreturn]] void ThrowLoadFailure(const char* message, int id) {
    throw ActionException(MirrelActionResultCode::NgMasterNotFound, 0, Format::Fill(Localize(message), id));
}

// The result is never null, so callers use it unchecked.
Ref<FarmItem> MasterOf(int farmItemId) {
    const auto master = GameManager::MasterData->FarmItems->GetItem(farmItemId);
    if (!master) ThrowLoadFailure("対応する牧場アイテムマスターデータが存在しません:{0}", farmItemId);
    return master;
}

bool MapItemId(const ResponseUpdateRecord& record) {
    // The flag allows for an item that was made and used up between two flushes.
    if (!OwnFarm()->IsExist(record.temp_uid)) return record.flg != 0;
    return OwnFarm()->SetAssetId(record.temp_uid, record.uid);
}

// Needs both ids: temp_uid is the companion, temp_uid2 its item. With temp_uid 7, uid 900 and
// temp_uid2 41, companion 7 becomes 900 and item 41 is then linked to 900.
bool MapOtomoId(const ResponseUpdateRecord& record) {
    if (record.temp_uid == 0 || record.temp_uid2 == 0) return false;
    if (!GameManager::UserData->Otomo->SetObjectId(record.temp_uid, record.uid, record.temp_uid2)) return false;
    OwnFarm()->SetModify();
    return OwnFarm()->SetObjectId(record.temp_uid2, record.uid);
}

// Walks the whole list for one table. Records of the other known table pass untouched, since they
// have their own pass; a record of any third table gives false. The walk stops at the first
// failure.
bool MapIds(const Rows<ResponseUpdateRecord>& records, UpdateTable table, bool (*map)(const ResponseUpdateRecord&)) {
    return std::ranges::all_of(NonNull(records), [&](const auto& record) {
        if (record->table == table) return map(*record);
        return record->table == UpdateTable::UserFarmItem || record->table == UpdateTable::UserExploreItem;
    });
}

template <class Row>
void AddEach(const Rows<Row>& rows) {
    // Does not look for a held item with the same id. SetResponseUserFarm clears the farm before
    // its lists get here.
    for (const auto& row : NonNull(rows)) OwnFarm()->Add(Make<UserFarmItem>(*row, MasterOf(row->fid)));
}

// Serves both SetUserWarehouse overloads, whose rows share these keys. The update and regist times
// are left to the caller, as the two take them from different sources.
template <class Row>
Ref<UserFarmItem> MakeWarehouseItem(const Row& row) {
    const auto item = Make<UserFarmItem>(row.id);
    item->SetMaster(MasterOf(row.fid), true);
    item->farmItemId = row.fid;
    item->locate = Locate::Warehouse;
    item->quantity = row.q;
    item->expireTime = row.et;
    item->objectId = row.oid;
    return item;
}

void Refresh(UserFarm& farm, UserFarmItem& item, const ResponseUserFarmItem& row, Locate locate) {
    // Passes the item's present location on purpose. If the new one were written here, the next
    // test would see no difference and farm.ChangeLocate would be skipped.
    item.SetResponse(row, item.locate);
    if (locate != Locate::Unknown && locate != item.locate && !farm.ChangeLocate(row.id, locate))
        ThrowLoadFailure("locateの変更に失敗:{0}", row.id);
    if (item.deletedFlg != NotDeleted && !farm.Remove(row.id)) ThrowLoadFailure("アイテムの削除に失敗:{0}", row.id);
}

// Use this rather than a plain assignment where the warehouse number has to follow: it also raises
// the farm's flag for that.
void SetQuantity(UserFarmItem& item, std::int16_t quantity) {
    item.quantity = quantity;
    OwnFarm()->IsWarehouseNumUpdate = true;
}

// The caller decides what counts as gone. A row with quantity 0 and no deleted flag leaves an
// empty stack when it comes from SetResponseFarm, but removes the item when it comes from
// SetResponseFarmItemRemove.
void TakeShortRow(const Response::UserFarmItemUpdateShort& row, bool isGone) {
    const auto item = OwnFarm()->GetItem(row.id);
    if (!item) return;
    if (isGone) {
        OwnFarm()->Remove(row.id);
        return;
    }
    SetQuantity(*item, row.quantity);
    // A `ct` of 0 brings no tap time, so the known one stays.
    if (row.ct != 0) item->clickTime = row.ct;
}

// Brings one item of the main farm in line with its row. A deleted row for an item that is not
// held needs no work and, as MasterOf is not called for it, cannot fail on an unknown `fid`.
void SetUserFarmItem(const ResponseUserFarmItem& row) {
    const auto item = OwnFarm()->GetItem(row.id);
    if (row.f != NotDeleted) {
        if (item) OwnFarm()->Remove(row.id);
    } else if (item) {
        // The row's `fid` may differ from the one the item had, so the master is set again before
        // the values.
        item->SetMaster(MasterOf(row.fid), true);
        item->SetResponse(row, Locate::Farm);
    } else {
        OwnFarm()->Add(Make<UserFarmItem>(row, MasterOf(row.fid), Locate::Farm));
    }
}

Ref<UserFarmExtend> MakeExtend(const Response::ResponseUserFarmExtend& row) {
    const auto extend = Make<UserFarmExtend>();
    extend->nowStage = row.now_stage;
    extend->afterStage = row.after_stage;
    extend->requireType = row.require_type;
    extend->reqFarmLevel = row.req_farm_level;
    extend->payDeny = row.pay_deny;
    extend->payJewel = row.pay_jewel;
    for (const auto& price : NonNull(row.pay_items)) extend->payItems.push_back(convertDataTypeValue(price));
    // Without an area the new object keeps its default areas.
    if (row.area) extend->farmAreas = row.area->areas;
    return extend;
}

}  // namespace

bool SetResponseUpdateUser(const Ref<Response::ResponseUpdateUser>& response) {
    // No response, or one that is not marked as an update, has no ids to map and counts as
    // agreement.
    if (!response || response->is_update != 1) return true;
    // Items first: a companion's record names its body by the real id.
    return MapIds(response->update, UpdateTable::UserFarmItem, MapItemId) &&
           MapIds(response->update, UpdateTable::UserExploreItem, MapOtomoId);
}

bool SetResponseFarmItemUpdate(const Rows<Response::ResponseUpdateFarmItem>& rows) {
    if (rows.empty()) return true;
    for (const auto& row : NonNull(rows)) {
        // A row without a real id cannot be matched to an item and counts as disagreement.
        if (row->id == 0 || !SetResponseFarmItemUpdate(*row)) return false;
    }
    OwnFarm()->SetModify();
    return true;
}

bool SetResponseFarmItemUpdate(const Response::ResponseUpdateFarmItem& row) {
    const auto farm = OwnFarm();
    // Both ids are asked for, because a row logged before the mapping names the item by its
    // temporary id.
    const bool isChangedSince = IsChangedSinceUpload(row.id) || IsChangedSinceUpload(row.tid);
    // An item held under its temporary id is renamed and then updated like one held under the real
    // id. The rename must come first, as everything below looks the item up by row.id.
    if (row.tid != 0 && farm->IsExist(row.tid)) {
        if (!farm->SetAssetId(row.tid, row.id)) return false;
    } else if (!farm->IsExist(row.id)) {
        // Without the test for newer rows, an item used up after the upload would come back: its
        // removal is still in the log while this reply lists it with a quantity of, say, 1.
        if (!isChangedSince && row.f == NotDeleted && row.q > 0) farm->Add(Make<UserFarmItem>(row, MasterOf(row.fid)));
        return true;
    }
    // The next upload's reply brings the state that the newer rows lead to.
    if (isChangedSince) return true;
    // Location 0 means that the row asks for no move.
    if (ToInt(row.l) != 0 && !farm->ChangeLocate(row.id, row.l)) return false;
    return SetResponseFarmItemUpdate(farm->GetItem(row.id), row);
}

bool SetResponseFarmItemUpdate(const Ref<UserFarmItem>& item, const Response::ResponseUpdateFarmItem& row) {
    item->ApplyUpdate(row);
    return true;
}

void SetResponseUserFarm(const Ref<Response::ResponseFarm>& response) {
    if (!response) return;
    // Must come before the lists, which then fill an empty farm. If a master is missing halfway,
    // the old items are already gone and only the rows read so far are there.
    GameManager::UserData->ClearFarm();
    SetResponseUserFarmInfo(response->farm_infos);
    SetResponseUserFarm(response->farm_items, Locate::Farm);
    SetResponseUserFarm(response->farm_sub_items, Locate::Farm2);
    SetResponseFarm(response->warehouse_items);
    SetResponseFarm(response->equip_items);
    SetResponseFarm(response->deposit_items);
}

void SetResponseUserFarm(const Rows<ResponseUserFarmItem>& rows, Locate locate) {
    SetResponseFarm(OwnFarm(), rows, locate, false);
}

void SetResponseOwnerFarm(const Rows<ResponseUserFarmItem>& rows, Locate locate) {
    SetResponseFarm(GameManager::UserData->OwnerFarm, rows, locate, true);
}

void SetResponseFarm(const Ref<UserFarm>& farm, const Rows<ResponseUserFarmItem>& rows, Locate locate, bool isOther) {
    for (const auto& row : NonNull(rows)) {
        // Looked up for held items as well, so an unknown `fid` throws before the item is changed.
        const auto master = MasterOf(row->fid);
        if (const auto item = farm->GetItem(row->id)) {
            item->isOther = isOther;
            Refresh(*farm, *item, *row, locate);
        } else {
            const auto made = Make<UserFarmItem>(*row, master, locate == Locate::Unknown ? Locate::Farm : locate);
            made->isOther = isOther;
            farm->Add(made);
        }
    }
}

void SetResponseFarm(const Rows<Response::ResponseUserWarehouseItem>& rows) { AddEach(rows); }
void SetResponseFarm(const Rows<Response::ResponseUserEquipItem>& rows) { AddEach(rows); }
void SetResponseFarm(const Rows<Response::ResponseUserDepositItem>& rows) { AddEach(rows); }

void SetResponseFarmInfo(const Ref<UserFarm>& farm, const Rows<Response::ResponseUserFarmInfo>& rows) {
    if (rows.empty()) return;
    // The new list is collected apart, because the loop still looks up old infos in the farm. With
    // farms 1 and 2 known, a full row for 1 and one without areas for 2 give a new info for 1 and
    // the old one for 2. A farm that has no row at all drops out.
    std::vector<Ref<UserFarmInfo>> infos;
    for (const auto& row : NonNull(rows)) {
        // A row without its areas is of no use, but it does not take away what was known of its farm.
        if (!row->farm_area) {
            if (const auto known = farm->GetUserFarmInfo(row->farm_no)) infos.push_back(known);
            continue;
        }
        const auto info = Make<UserFarmInfo>();
        info->farmNo = row->farm_no;
        info->season = static_cast<Season>(row->season);
        info->locate = static_cast<Locate>(row->locate);
        info->changeSeasonDeny = row->change_season_deny;
        info->farmAreas = row->farm_area->areas;
        if (row->extend) info->extend = MakeExtend(*row->extend);
        infos.push_back(info);
    }
    farm->userFarmInfos = std::move(infos);
}

void SetResponseUserFarmInfo(const Rows<Response::ResponseUserFarmInfo>& rows) {
    SetResponseFarmInfo(OwnFarm(), rows);
    // Runs for an empty list too, although the infos then stay as they were.
    OwnFarm()->SetModify();
}

void SetResponseOwnerFarmInfo(const Rows<Response::ResponseUserFarmInfo>& rows) {
    SetResponseFarmInfo(GameManager::UserData->OwnerFarm, rows);
}

void SetUserWarehouse(const Rows<Response::UserWarehouseItemInsert>& rows) {
    for (const auto& row : NonNull(rows)) {
        auto item = OwnFarm()->GetItem(row->id);
        // A held item gets just the new quantity and times; its location and master stay.
        if (!item) {
            item = MakeWarehouseItem(*row);
            item->deletedFlg = NotDeleted;
            item->isPresent = row->m.empty();
            OwnFarm()->Add(item);
        }
        // Also needed for the item made above, which has its quantity but has not raised the
        // warehouse flag.
        SetQuantity(*item, row->q);
        // These rows are stamped with the time of this call, whereas the other overload takes both
        // times from the row.
        item->updateTime = item->registTime = Utility::NowUT();
    }
    OwnFarm()->SetModify();
}

void SetUserWarehouse(const Rows<Response::UserFarmItemUpdate>& rows) {
    for (const auto& row : NonNull(rows)) {
        auto item = OwnFarm()->GetItem(row->id);
        // A held stack that falls to 0 is removed even without the deleted flag.
        if (row->f != NotDeleted || (item && row->q == 0)) {
            OwnFarm()->Remove(row->id);
            continue;
        }
        if (!item) {
            item = MakeWarehouseItem(*row);
            OwnFarm()->Add(item);
        }
        item->quantity = row->q;
        item->updateTime = row->ut;
        item->registTime = row->rt;
    }
    // The quantities above are assigned directly, without SetQuantity, so the warehouse number is
    // brought up to date once after the loop.
    GameManager::UserData->UpdateWarehouseNum(true);
    OwnFarm()->SetModify();
}

void SetResponseUserFarmUpdate(const Rows<Response::UserFarmItemUpdateShort>& rows) {
    for (const auto& row : NonNull(rows)) {
        const auto item = OwnFarm()->GetItem(row->id);
        if (!item) continue;
        SetQuantity(*item, row->quantity);
        // Set before the removal, so that whoever still holds the item can see that it is deleted.
        item->deletedFlg = row->deleted_flg;
        if (row->deleted_flg != NotDeleted) OwnFarm()->Remove(row->id);
    }
}

void SetResponseFarm(const Rows<Response::UserFarmItemUpdateShort>& rows) {
    for (const auto& row : NonNull(rows)) TakeShortRow(*row, row->deleted_flg != NotDeleted);
}

void SetResponseFarmItemRemove(const Rows<Response::UserFarmItemUpdateShort>& rows) {
    for (const auto& row : NonNull(rows)) TakeShortRow(*row, row->deleted_flg != NotDeleted || row->quantity == 0);
}

void SetResponseFarmItemRemove(const std::vector<int>& assetIds) {
    for (const int assetId : assetIds) {
        // Checked one id at a time, right before its removal. A repeated id therefore throws: for
        // 5, 5 the first removes the item and the second no longer finds it.
        if (!OwnFarm()->IsExist(assetId))
            throw ActionException(MirrelActionResultCode::NgItemNotFound,
                                  Format::Fill(Localize("指定の牧場アイテムが存在しません:{0}"), assetId));
        OwnFarm()->Remove(assetId);
    }
}

void SetUserFarmItems(const Rows<ResponseUserFarmItem>& rows) {
    for (const auto& row : NonNull(rows)) SetUserFarmItem(*row);
}

void SetUserFarmItemHelps(const Rows<Response::ResponseUserFarmItemHelp>& rows) {
    // Help rows follow the same path as plain farm rows.
    for (const auto& row : NonNull(rows)) SetUserFarmItem(*row);
}

}  // namespace MrlApp::Parts::UserDataResponse
