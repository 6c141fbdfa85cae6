#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "data/user/StoreExtendInfo.h"
#include "data/user/UserExterior.h"
#include "ui/IReturnListData.h"
#include "ui/lists/ItemListModalCom.h"

namespace MrlApp::Parts::UI {
class RefineData;
}

namespace MrlApp::Scenes::PiyoHouse {

class ExteriorItemList;
struct PiyoHouseArgument;

// The chicks' house keeps decorations, one entry a kind with its count, and only the server knows it in full.
// Items come in from the farm or the warehouse, go out onto the farm, or are sold in sale mode.
class ModalPiyoHouse : public Explore::ItemListModalPiyo {
public:
    NAMED_MEMBER_ENUM(ResultType, int, Close, Put);

    static constexpr auto AssetBundleName = "downloads/piyohouse/scenes/piyohouse_ui_00.ab";
    static constexpr auto SceneName = "piyohouse_ui_00";
    static constexpr auto CanvasName = "CV_piyohouse_ui_00";
    static constexpr int ThisModalOrder = 100;
    static constexpr int ModalOnModalOrder = UISortOrder::MainMenuOnModal;
    static constexpr int MessageModalOrder = 102;
    static constexpr int _SelectSellMax = 10;
    // By the type of the list box's entry.
    static constexpr SortType CheckSortType[] = {SortType::GetNew, SortType::GetOld};

    // `actionHome` gets true when the house closes by itself, and is not called when the hub menu closes it.
    static void Create(const Callback<void(bool)>& actionHome);
    // The order that a list box entry asks for; the newest first for one that it does not know.
    static SortType SortOf(int listboxType);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    int GetListCount() const override;
    void SetSortTypeToList(int sortType, bool isDescending) override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;
    void AddIconToPage(int index, int page, int itemNo) override;
    void EndFunc_ClearData() override;

    ExteriorItemList& ExteriorList();
    void InitListPage();
    void InitBtnCom();
    Routine ConnectFunc_GetExterior(SortType sortType);
    void UpDatePageInfo();
    bool CheckPiyoHouseMax(int plusCnt) const;
    void SetAzukaruOff(bool isOn);
    bool _IsOwnFarm();

    void ActionTapThumbnail(int key);
    void ActionPressThumbnail(int key);
    void ActionPlatePressThumbnail(int key);
    void _OpenDetail(int key, bool isTap);
    void _ActionCloseDetail(Ref<SceneArgument> arg);
    void PutExteriorToFarm(Ref<UserExteriorItem> entry);
    void actionRetrun(Ref<IReturnListData> argument, SceneArgument::Handler actionEnd);
    Routine _ReloadPutAfter(Ref<PiyoHouseArgument> argument);
    void BtnFuncAzukaruFarm();
    void actionReciveEnd();
    void BtnFuncAzukaruWare();
    void actionWareAzukeruEnd(bool isUpdate, int dummy);
    void BtnFuncAzukariPlus();
    void CloseFunc_Kakutyou(bool isUpdate);
    void btnFuncRefine();
    void _ActionRefineEnd(Ref<SceneArgument> arg);
    void BtnFuncClose(bool isHome);
    void EndFunc_CloseModal();
    void _WarnNotOwnFarm();
    void CloseFunc_WarnModal() { SetPushEnable(true); }
    void EndFunc_OnModal() { SetPushEnable(true); }
    void _ShowCanvas(bool isShown);
    Routine _ReloadListMenu();
    void _StartReload();

    // ---- Sale mode (ModalPiyoHouseSale.cpp)
    void btnFuncSaleMode(bool mode);
    void _StartSellMode(bool mode);
    void _UpdateDispSellMode();
    void _SetSellBoard();
    void _UpdateExteriorListMenu();
    void _SelectSell(int key);
    void _ShowChoice(const DisplayItemData& item) const;
    bool _CheckSellSelectItem(const DisplayItemData& item) const;
    void _ActionSellSelectNumEnd(Ref<SceneArgument> arg);
    void _ChangeAllActive(bool isActive);
    void btnFuncSaleClear();
    void ClearSellAll();
    void _ClearSaleSelect();
    void _UpdateClearButton();
    void btnFuncSaleExe();
    void _ActionSaleItems(bool isOk);
    Routine ConnectFunc_SellExterior();

    Ref<ExteriorItemList> _exteriorList;
    Ref<UI::RefineData> _refineData;
    Ref<StoreExtendInfo> _extendInfo;
    int _piyoItemCnt = 0;
    bool _isSellMode = false;
    SortType _sortType = SortType::GetNew;
    // In the order chosen.
    std::vector<Ref<DisplayItemData>> _sellList;
    Ref<Job> _disposable;
};

struct PiyoHouseArgument : IReturnListData {
    int GetPage() const override { return _page; }
    void SetData(int page) { _page = page; }
    void SetResult(ModalPiyoHouse::ResultType type, Ref<UserExteriorItem> data) {
        Result = type;
        ResultData = std::move(data);
    }

    Callback<> ActionHome;
    ModalPiyoHouse::ResultType Result = ModalPiyoHouse::ResultType::Close;
    // What is to be put on the farm.
    Ref<UserExteriorItem> ResultData;
    Ref<UI::RefineData> _refineData;

private:
    int _page = 0;
};

}  // namespace MrlApp::Scenes::PiyoHouse
