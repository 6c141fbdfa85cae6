#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/Season.h"
#include "data/user/SaveDataBase.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Types {

// The next extension of a farm: what it costs and which areas it opens.
struct UserFarmExtend : Object {
    int nowStage = 0;
    int afterStage = 0;
    int requireType = 0;
    int reqFarmLevel = 0;
    int payDeny = 0;
    int payJewel = 0;
    std::vector<Ref<DataTypeValue>> payItems;
    std::vector<int> farmAreas;
    FIELDS(nowStage, afterStage, requireType, reqFarmLevel, payDeny, payJewel, payItems, farmAreas);
};

struct UserFarmInfo : Object {
    FarmNo farmNo{};
    // Of the items on this farm.
    UserFarmItemLocate locate{};
    int changeSeasonDeny = 0;
    Season season{};
    std::vector<int> farmAreas;
    Ref<UserFarmExtend> extend = Make<UserFarmExtend>();
    FIELDS(farmNo, locate, changeSeasonDeny, season, farmAreas, extend);
};

// Everything that one player owns, by asset id and by location. Lists are snapshots in the order of
// arrival, so the farm may be changed while one is walked.
struct UserFarm : SaveDataBase {
    using ItemMap = OrderedMap<int, Ref<UserFarmItem>>;
    using ItemList = std::vector<Ref<UserFarmItem>>;
    using Locate = UserFarmItemLocate;

    std::vector<Ref<UserFarmInfo>> userFarmInfos;
    // The saved form of `Items`.
    std::vector<Ref<UserFarmItem>> userFarmItems;
    FIELDS_AFTER(SaveDataBase, userFarmInfos, userFarmItems);
    ItemMap Items;
    // For Farm, Warehouse, Equip, Exterior, Deposit and Farm2 only. Asking for another location throws.
    OrderedMap<Locate, ItemMap> LocateItems;
    // `warehouseNum` is stale.
    bool IsWarehouseNumUpdate = true;
    int warehouseNum = 0;

    UserFarm() { Reset(); }

    void Reset();
    void ConvertItems();
    void SaveItems() { userFarmItems = Items.Values(); }
    void SetMaster(const Ref<FarmItemTable>& table, bool isForce = false);
    Ref<UserFarmInfo> GetUserFarmInfo(FarmNo farmNo) const;

    Ref<UserFarmItem> GetItem(int assetId) const { return Items.Get(assetId); }
    Ref<UserFarmItem> GetItem(int assetId, Locate locate) const;
    Ref<UserFarmItem> GetFarmItem(int assetId) const { return GetItem(assetId, Locate::Farm); }
    Ref<UserFarmItem> GetWarehouseItem(int assetId) const { return GetItem(assetId, Locate::Warehouse); }
    bool IsExist(int assetId) const { return Items.contains(assetId); }
    bool IsExist(int assetId, Locate locate) const { return GetItem(assetId, locate) != nullptr; }
    bool IsExist(const Ref<UserFarmItem>& item) const { return IsExist(item->assetId, item->locate); }
    // Whether both indexes agree with the item.
    bool IsCheckData(int assetId) const;

    ItemList GetItems(Locate locate) const { return LocateItems.at(locate).Values(); }
    ItemList GetItemsList(Locate locate) const { return GetItems(locate); }
    int GetItemsCount(Locate locate) const { return CountOf(LocateItems.at(locate)); }
    ItemList GetFarmItems() const { return GetItems(Locate::Farm); }
    ItemList GetFarmItemsList() const { return GetFarmItems(); }
    int GetFarmItemsCount() const { return GetItemsCount(Locate::Farm); }
    ItemList GetWarehouseItems() const { return GetItems(Locate::Warehouse); }
    ItemList GetWarehouseItemsList() const { return GetWarehouseItems(); }
    int GetWarehouseItemsCount() const { return GetItemsCount(Locate::Warehouse); }
    ItemList GetDepositItems() const { return GetItems(Locate::Deposit); }
    ItemList GetDepositItemsList() const { return GetDepositItems(); }
    int GetDepositItemsCount() const { return GetItemsCount(Locate::Deposit); }
    ItemList GetEquipItems() const { return GetItems(Locate::Equip); }
    ItemList GetEquipItemsList() const { return GetEquipItems(); }
    int GetEquipItemsCount() const { return GetItemsCount(Locate::Equip); }
    ItemList GetAllItems() const { return Items.Values(); }
    ItemList GetAllItemsList() const { return GetAllItems(); }

    // On the main farm.
    ItemList GetItemsByFarmItemId(int farmItemId) const;
    Ref<UserFarmItem> GetWarehouseItemByFarmItemId(int farmItemId) const;
    int GetFarmItemHaveNum(int farmItemId) const { return _HaveNum(Locate::Farm, farmItemId); }
    int GetWarehouseItemHaveNum(int farmItemId) const { return _HaveNum(Locate::Warehouse, farmItemId); }
    // How much of the warehouse's capacity is used.
    int GetWarehouseNum(bool isForce = false);

    bool SetObjectId(int assetId, int objectId);
    bool IsOtomo(int assetId) const { return GetObjectId(assetId) != 0; }
    int GetObjectId(int assetId) const;
    // Returns the object id, or the asset id when there is no such item.
    int SetUpdateOtomo(int assetId, int objectId);

    int GetMaxAssetId() const;
    int GetMinAssetId() const;
    int GetMaxAbsAssetId() const;
    // Never one that was handed out before the last upload left: its reply may name an item by it that has gone
    // meanwhile. Within one log an id that is free again may come back, which the server allows for.
    int MakeNewAssetId();
    // As an upload leaves.
    void KeepProvisionalIdsOfUpload() { _uploadedProvisionalId = _lowestProvisionalId; }
    static bool IsProvisionalAssetId(int id) { return id < 0; }

    bool Add(const Ref<UserFarmItem>& item) { return Add(item->assetId, item); }
    // False for a wrong or known id, or a location without an index.
    bool Add(int assetId, const Ref<UserFarmItem>& item);
    bool Add(int assetId, Locate locate) { return ChangeLocate(assetId, locate); }
    // A location without an index is still taken, but gives false.
    bool ChangeLocate(int assetId, Locate locate);
    bool Remove(int assetId) { return Remove(assetId, Locate::All, true); }
    // Takes the item out of whichever location holds it; with `isAll` out of `Items` too.
    bool Remove(int assetId, Locate locate, bool isAll);
    // Replaces a provisional id with the server's.
    bool SetAssetId(int tmpAssetId, int newAssetId);

private:
    int _HaveNum(Locate locate, int farmItemId) const;
    void _MarkItemsChanged();

    int _lowestProvisionalId = 0;
    int _uploadedProvisionalId = 0;
};

}  // namespace MrlApp::Types
