/*
 * Keeps a player's items in one map by asset id and in a further map for each indexed location,
 * where the item's own `locate` tells which of those should hold it. ConvertItems builds the maps
 * from the saved list, and SaveItems must run before a save to write them back. Successful changes
 * through Add, ChangeLocate, Remove and SetAssetId also mark the record as modified and the
 * warehouse sum as stale. Setting `locate` or `assetId` directly on a stored item breaks the
 * agreement that the look-ups test.
 */
#include "data/user/UserFarm.h"

#include "data/master/FarmItem.h"
#include "data/user/RecordLists.h"

namespace MrlApp::Types {

namespace {

using Locate = UserFarmItemLocate;

constexpr std::array IndexedLocations{Locate::Farm,     Locate::Warehouse, Locate::Equip,
                                      Locate::Exterior, Locate::Deposit,   Locate::Farm2};

}  // namespace

void UserFarm::Reset() {
    Items.clear();
    // The subscript creates a missing entry, so the constructor's call leaves an empty map for
    // each indexed location. The queries that use `at` rely on that.
    for (const Locate locate : IndexedLocations) LocateItems[locate].clear();
    _MarkItemsChanged();
}

void UserFarm::ConvertItems() {
    Reset();
    Items = IndexBy(userFarmItems, &UserFarmItem::assetId);
    for (const auto& [assetId, item] : Items) {
        // An item whose location has no index can still be found by its id alone.
        if (ItemMap* index = LocateItems.Find(item->locate)) index->Add(assetId, item);
    }
}

void UserFarm::SetMaster(const Ref<FarmItemTable>& table, bool isForce) {
    for (const auto& [assetId, item] : Items) {
        if (const auto master = table->GetItem(item->farmItemId)) item->SetMaster(master, isForce);
    }
}

Ref<UserFarmInfo> UserFarm::GetUserFarmInfo(FarmNo farmNo) const {
    return FirstWhere(userFarmInfos, [farmNo](const UserFarmInfo& info) { return info.farmNo == farmNo; });
}

Ref<UserFarmItem> UserFarm::GetItem(int assetId, Locate locate) const {
    const auto item = GetItem(assetId);
    const ItemMap* index = LocateItems.Find(locate);
    return item && item->locate == locate && index && index->contains(assetId) ? item : nullptr;
}

bool UserFarm::IsCheckData(int assetId) const {
    const auto item = GetItem(assetId);
    return item && item->assetId == assetId && IsExist(item);
}

UserFarm::ItemList UserFarm::GetItemsByFarmItemId(int farmItemId) const {
    ItemList matching;
    for (const auto& [assetId, item] : LocateItems.at(Locate::Farm)) {
        if (item->farmItemId == farmItemId) matching.push_back(item);
    }
    return matching;
}

Ref<UserFarmItem> UserFarm::GetWarehouseItemByFarmItemId(int farmItemId) const {
    for (const auto& [assetId, item] : LocateItems.at(Locate::Warehouse)) {
        if (item->farmItemId == farmItemId) return item;
    }
    return nullptr;
}

int UserFarm::_HaveNum(Locate locate, int farmItemId) const {
    int count = 0;
    for (const auto& [assetId, item] : LocateItems.at(locate)) {
        if (item->farmItemId == farmItemId) count += item->quantity;
    }
    return count;
}

int UserFarm::GetWarehouseNum(bool isForce) {
    if (!isForce && !IsWarehouseNumUpdate) return warehouseNum;
    warehouseNum = 0;
    for (const auto& [assetId, item] : LocateItems.at(Locate::Warehouse)) {
        // Stacks of 3 and 5 beside an excluded stack of 4 give 8. An item without master data adds
        // nothing.
        if (item->MItem && !item->MItem->Attribute.isExclusion) warehouseNum += item->quantity;
    }
    IsWarehouseNumUpdate = false;
    return warehouseNum;
}

bool UserFarm::SetObjectId(int assetId, int objectId) {
    // Provisional ids are negative and therefore refused here, while SetUpdateOtomo takes them.
    if (!UserFarmItem::IsFixed(assetId) || !IsExist(assetId)) return false;
    GetItem(assetId)->objectId = objectId;
    return true;
}

int UserFarm::GetObjectId(int assetId) const {
    const auto item = GetItem(assetId);
    return item ? item->objectId : 0;
}

int UserFarm::SetUpdateOtomo(int assetId, int objectId) {
    const auto item = GetItem(assetId);
    if (!item) return assetId;
    item->SetUpdate(objectId);
    return objectId;
}

int UserFarm::GetMaxAssetId() const { return KeyRange(Items).max; }
int UserFarm::GetMinAssetId() const { return KeyRange(Items).min; }
int UserFarm::GetMaxAbsAssetId() const { return KeyRange(Items).MaxAbs(); }

int UserFarm::MakeNewAssetId() {
    // `~n` equals -n - 1, so with 5 as the largest absolute id the result is -6, which clashes
    // with no held id of either sign. If -6 then leaves with an upload and its item goes, the
    // second term still forces -7.
    const int assetId = std::min(~GetMaxAbsAssetId(), _uploadedProvisionalId - 1);
    _lowestProvisionalId = std::min(_lowestProvisionalId, assetId);
    return assetId;
}

bool UserFarm::Add(int assetId, const Ref<UserFarmItem>& item) {
    // Testing the location first keeps a refused item from staying behind in `Items`.
    if (assetId != item->assetId || !LocateItems.contains(item->locate)) return false;
    return Items.TryAdd(assetId, item) && ChangeLocate(assetId, item->locate);
}

bool UserFarm::ChangeLocate(int assetId, Locate locate) {
    const auto item = GetItem(assetId);
    if (!item) return false;
    item->locate = locate;
    for (auto& [location, index] : LocateItems) {
        if (location != locate) index.erase(assetId);
    }
    ItemMap* index = LocateItems.Find(locate);
    if (!index) return false;
    index->TryAdd(assetId, item);
    _MarkItemsChanged();
    return true;
}

bool UserFarm::Remove(int assetId, Locate, bool isAll) {
    if (isAll) Items.erase(assetId);
    for (auto& [location, index] : LocateItems) index.erase(assetId);
    _MarkItemsChanged();
    return true;
}

bool UserFarm::SetAssetId(int tmpAssetId, int newAssetId) {
    const auto item = GetItem(tmpAssetId);
    // The last test also proves that the location has an index, without which Add would refuse the
    // item after Remove had already dropped it.
    if (!item || IsExist(newAssetId) || !IsExist(tmpAssetId, item->locate)) return false;
    item->assetId = newAssetId;
    Remove(tmpAssetId);
    return Add(newAssetId, item);
}

void UserFarm::_MarkItemsChanged() {
    IsWarehouseNumUpdate = true;
    SetModify();
}

}  // namespace MrlApp::Types
