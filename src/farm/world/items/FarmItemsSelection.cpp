// Which items a mode, a guest's help or automatic watering is concerned with.

#include "data/UpdateFarmItem.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "farm/operations/ModifyList.h"
#include "farm/world/FarmManager.h"
#include "farm/world/OperationRules.h"
#include "farm/world/effects/Cursors.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsItem.h"

namespace MrlApp::Scenes::Farm {

namespace {

// Gathers the items in `state` that `isWanted` accepts and adds up their `totalAp`. An expired
// item is passed over but leaves Expired in `error`, and that stays even when other items are
// found, so a result can carry items and an error together. NothingToDo is set just when the list
// is empty and nothing had expired.
AutoSearchResult SearchOperable(const std::vector<Handle<PartsItem>>& items, PartsItem::FarmStateType state,
                                OperationType operation, bool (*isWanted)(const FarmItem&)) {
    using Error = AutoSearchResult::Error;
    AutoSearchResult found;
    const int now = Utility::NowUT();
    for (const auto& item : items) {
        if (item->IsDelete() || item->GetFarmState() != state || !isWanted(*item->GetFarmItem())) continue;
        const auto uData = item->GetUserFarmItem();
        if (uData && Utility::IsItemExpire(uData, now)) {
            found.error = Error::Expired;
            continue;
        }
        // An item without its user record or operation data is passed over without a trace in
        // `error`, unlike an expired one.
        if (!uData || !item->GetOpeData()) continue;
        int ap = 0;
        // One refusal ends the whole search. The result is built anew, so items gathered before it
        // are dropped: two accepted and a third refused give an empty list with Refused.
        if (!FarmTools::IsItemOperation(item->GetOpeData(), operation, uData, ap)) return {.error = Error::Refused};
        found.items.push_back(item);
        found.totalAp += ap;
    }
    // When every candidate has expired the player is still told so.
    if (found.items.empty() && found.error == Error::None) found.error = Error::NothingToDo;
    return found;
}

}  // namespace

// ---- Gray-outs

int FarmItems::_GrayOutUnless(const Callback<bool(PartsItem&)>& isSelectable) {
    // Deleted items are neither grayed nor counted. An item that passes is left as it was, so a
    // gray-out from an earlier mode stays on it until ReleaseGrayOut.
    int selectable = 0;
    for (const auto& item : _listItem) {
        if (item->IsDelete()) continue;
        if (isSelectable(*item))
            ++selectable;
        else
            item->GrayOut();
    }
    return selectable;
}

void FarmItems::GrayOutSell() {
    _GrayOutUnless([](PartsItem& item) { return item.GetFarmItem()->Market.IsNowSell(); });
}

void FarmItems::GrayOutRecive() {
    _GrayOutUnless([](PartsItem& item) { return item.GetFarmItem()->Attribute.isStoreHouse; });
}

void FarmItems::GrayOutAttach() {
    // The farm is asked once and the answer captured for the whole pass. On a sub farm, having
    // attach data is not enough: the master must also set `isSubFarmAttach`.
    _GrayOutUnless([isSubFarm = _farmMgr->IsSubFarm()](PartsItem& item) {
        const auto master = item.GetFarmItem();
        return Utility::GetAttachData(master) && (!isSubFarm || master->Attribute.isSubFarmAttach);
    });
}

int FarmItems::GrayOutAttachToItem(const Ref<UserFarmItem>& item) {
    // The attach data is looked up once, ahead of the pass, so `item` must not be null. Without
    // attach data the test fails for each target: all are grayed and the count returned is 0.
    return _GrayOutUnless(
        [item, aData = Utility::GetAttachData(item->MItem), isSubFarm = _farmMgr->IsSubFarm()](PartsItem& to) {
            return aData && Utility::IsFarmAttachTo(to.GetFarmItem(), isSubFarm) &&
                   FarmTools::IsItemAttach(aData, item, to.GetUserFarmItem());
        });
}

void FarmItems::GrayOutPiyo() {
    _GrayOutUnless(
        [](PartsItem& item) { return item.GetFarmItem()->Attribute.exterior == FarmItemType::AttrStorehouseExterior; });
}

void FarmItems::ReleaseGrayOut(const Handle<PartsItem>& item) {
    // A null handle stands for the whole list.
    if (item) return item->ReleaseGrayOut();
    for (const auto& one : _listItem) one->ReleaseGrayOut();
}

bool FarmItems::IsAttachCancelMode(const Ref<UserFarmItem>& fromItem, const Ref<UserFarmItem>& toItem) const {
    // A null `fromItem`, an item without attach data and a pair without a rule all end in false.
    const auto aData = fromItem ? Utility::GetAttachData(fromItem->MItem) : nullptr;
    const auto rule = aData ? FarmTools::GetItemAttachData(aData, fromItem, toItem) : nullptr;
    return rule && rule->isModeCancel;
}

// ---- A guest's help

Handle<PartsItem> FarmItems::_HelpedItem(const UpdateFarmItem& row) const {
    // Inserted rows and rows located off the farm have no item to show here and give null, as does
    // an asset id that the list lacks.
    if (row.locate != UserFarmItemLocate::Farm || row.resultType == ActionFarmItemResultType::Insert) return nullptr;
    const auto found =
        std::ranges::find_if(_listItem, [&](const auto& item) { return item->GetAssetId() == row.assetId; });
    return found == _listItem.end() ? nullptr : *found;
}

int FarmItems::SetHelpPreview(const Rows& updateFarmItems, bool isPreview) {
    // Locks from an earlier preview go first. Each entry of the help list stands for one Lock and
    // is later undone by one Unlock, so the two must stay paired.
    RemoveHelpPreview();
    for (const auto& row : updateFarmItems) {
        const auto item = _HelpedItem(*row);
        if (!item) continue;
        item->Lock(false, false);
        _listHelpItem.push_back(item);
        if (isPreview) _listHelpCursor.push_back(CursorAssist::Create(_farmMgr, item->GetPos().x, item->GetPos().y));
    }
    return GetHelpItemNum();
}

void FarmItems::RemoveHelpPreview() {
    // The list is emptied before the first Unlock, so a second call finds nothing to undo and no
    // item is unlocked twice for one Lock.
    for (const auto& item : std::exchange(_listHelpItem, {})) {
        // The help may have removed it.
        if (item) item->Unlock();
    }
    for (const auto& cursor : std::exchange(_listHelpCursor, {})) cursor->Delete();
}

int FarmItems::MakeHelpModefyList(const Rows& updateFarmItems, ModifyList& modifyList) {
    // Passing false locks the helped items without drawing cursors over them. The locks outlast
    // this method and hold until RemoveHelpPreview.
    const int count = SetHelpPreview(updateFarmItems, false);
    modifyList.Clear();
    for (const auto& row : updateFarmItems) {
        if (const auto item = _HelpedItem(*row)) modifyList.Add(item->GetHelpModifyData(row));
    }
    return count;
}

// ---- Automatic watering

AutoSearchResult FarmItems::SearchItemsByWateringAuto() const {
    // ItemStatus gives the Water state to things other than plants too, with the Fishfood icon.
    // The category test keeps those out.
    return SearchOperable(
        _listItem, PartsItem::FarmStateType::Water, OperationType::Watering,
        [](const FarmItem& master) { return master.Info.itemCategory == FarmItemType::ItemCategoryPlant; });
}

AutoSearchResult FarmItems::SearchItemsByWateringAutoHarvest() const {
    // The state must be Crop exactly, so an item in CropAndStarvation is not gathered.
    return SearchOperable(_listItem, PartsItem::FarmStateType::Crop, OperationType::Harvest,
                          [](const FarmItem& master) { return master.Attribute.isWater; });
}

}  // namespace MrlApp::Scenes::Farm
