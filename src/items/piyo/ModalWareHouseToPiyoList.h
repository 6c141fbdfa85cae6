#pragma once

#include "data/UISortOrder.h"
#include "ui/lists/ItemDataListCom.h"
#include "ui/lists/ItemListModalCom.h"
#include "ui/lists/SlotData.h"

namespace MrlApp::Scenes::PiyoHouse {

// An owned item that may go into the chicks' house.
struct WareBaseData : IItemDataData {
    explicit WareBaseData(Ref<UserFarmItem> data) : Data(std::move(data)) {}

    int GetKey() const override;
    int GetId() const override;
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override;
    Ref<UserFarmItem> GetUserFarmItem() const override { return Data; }

    Ref<UserFarmItem> Data;
};

// The warehouse's decorations, stacked as the warehouse stacks them, in its order.
class WareHouseExteriorItemList : public Explore::ItemDataListCom {
public:
    void SetData(std::vector<Ref<WareBaseData>> list);
    void DataClear();
    void Dispose() { DataClear(); }
    Ref<Warehouse::SlotData> GetSlotData(int index) const;

protected:
    void _MakeMasterData() override;
    void _UpdateDisplayList() override;

private:
    std::vector<Ref<WareBaseData>> _orgList;
};

// Moves decorations from the warehouse into the chicks' house: up to ten stacks, never more than it has room for.
class ModalWareHouseToPiyoList : public Explore::ItemListModalCom {
public:
    static constexpr auto AssetBundleName = "downloads/piyohouse/scenes/modal_piyohouse_azukeru_warehouse.ab";
    static constexpr auto SceneName = "modal_piyohouse_azukeru_warehouse";
    static constexpr auto CanvasName = "CV_modal_piyohouse_azukeru_warehouse";
    static constexpr int _SelectMax = 10;
    // Over the chicks' house.
    static constexpr int OpenedOrder = UISortOrder::NestedModal;

    // `actionHome` gets (false, 0) once the dialog has started, and (true, 0) when it closes.
    static void Create(const Callback<void(bool, int)>& actionHome, int sortOrder);

    // The number of a stack of `n` that fits, given what the house holds and what is chosen already.
    static int RoomFor(int n, int inHouse, int chosen, int capacity);
    // A deposit names each unit by its own record, so a stack offers no more than it has records, even one
    // whose single record counts many.
    static int MovableCount(const Warehouse::SlotData& slot) { return CountOf(slot.Items()); }
    // The records that move: the first `count` of the stack, and never past its end.
    static std::vector<int> AssetIdsToMove(const Warehouse::SlotData& slot, int count);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    int GetListCount() const override;
    void SetSortTypeToList(int sortType, bool isDescending) override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;
    void SelectModeFunc(const Ref<DisplayItemData>& item) override;
    void AddIconToPage(int index, int page, int itemNo) override;
    void EndFunc_ClearData();

    WareHouseExteriorItemList& ItemList();
    void InitListPage();
    void UpdatePageInfo();
    Routine ConnectFunc_GetItemList();
    int ChosenTotal() const;
    bool CheckPiyoHouseMax(int plusCnt) const;
    bool CheckSelectLimit() const;
    int GetPiyoHouseLimit(int n) const;

    void ActionTapThumbnail(int key);
    void ActionPressThumbnail(int key);
    void ActionPlatePressThumbnail(int key);
    void _SelectAzu(int index);
    void _ActionCloseDetail(Ref<SceneArgument> arg);
    void _ActionSellSelectNumEnd(Ref<SceneArgument> arg);
    void _ChangeAllActive(bool isActive);
    void btnFuncSelectClear();
    void ClearSellAll();
    void _ClearSaleSelect();
    void _ClearSelectBuf();
    void _SayIfEmpty();
    void btnFuncAzukeru();
    Routine ConnectFunc_Azukeru();
    void BtnFuncClose(bool isHome);
    void EndFunc_CloseModal();

    Ref<WareHouseExteriorItemList> _itemList;
    // In the order chosen.
    std::vector<Ref<DisplayItemData>> _selectList;
    int _piyoItemCnt = 0;
};

}  // namespace MrlApp::Scenes::PiyoHouse
