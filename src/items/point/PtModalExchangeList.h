/*
 * Declares a paged window of point offers that works in one of two modes, held in the static
 * _getMode. The base class reaches it through the overrides for the item count, the sort, the
 * thumbnails and the chosen item, and the class adds picking, mode changes and coroutines around
 * them. The mode is shared by every instance, while the picked items, the page handles and the
 * update flag belong to one window.
 */
#pragma once

#include "items/point/PtModalListCom.h"

namespace MrlApp::Parts::UI {
// A forward declaration is enough while this header holds the type through a Ref; code that looks
// inside it needs the full definition.
class RefineData;
}

namespace MrlApp::Scenes::Point {

// The offers of one mode in pages of ten. Items for points: pick up to ten and trade them at once. Points for
// items: an offer opens its exchange dialog.
class PtModalExchangeList : public PtModalListCom {
public:
    static constexpr auto AssetBundleName = "downloads/point/scenes/point_ui_list.ab";
    static constexpr auto SceneName = "point_ui_list";
    static constexpr auto CanvasName = "CV_point_ui_list";
    static constexpr auto TextTitle = "TXM_ScreenTitle";
    static constexpr auto BtnRefine = "BTN_Refine";
    static constexpr auto BtnExchange = "BTN_exchange";
    static constexpr auto BtnSelectClear = "BTN_SelectClear";
    static constexpr auto PartsCategory = "Category";
    static constexpr auto ToggleItemGet = "TG_Category01";
    static constexpr auto TogglePointGet = "TG_Category02";
    static constexpr auto ImgBgBtnRef = "IMG_btn_bg_on";
    static constexpr auto PartsPoint = "have_point";
    static constexpr auto TextPointNum = "TX_Num";
    static constexpr bool IsRefine = false;
    static constexpr int _SelectSellMax = 10;
    static constexpr int PointDisplayMax = 99999999;

    struct pageInfo : Object {
        void tglEnable(bool isEnable) const;

        Handle<SceneObject> obj_btn_SelectClear;
        Handle<SceneObject> obj_btn_exchange;
        std::vector<Handle<Toggle>> tgl_GetMode;
        Handle<SceneObject> text_point;
        Ref<Parts::UI::RefineData> refineData;
    };

    static void Create(const Callback<void(bool, int)>& actionHome, int mode, int sortOrder,
                       const Callback<>& actionMenu);

    // Just the value 1 answers true, so the starting mode 0 counts as the other mode.
    bool IsPointGet() const { return _getMode == 1; }

    // The numbers of a point offer, by its key.
    int GetMaterialQuantity(int key) const;
    int GetMaterialId(int key) const;
    int GetPoint(int key) const;
    int GetSellQuantity(int key) const;
    int GetExchangeCnt(int key) const;
    int GetPointAll() const;

private:
    // The overrides are private here, yet virtual calls made through the base classes still land
    // on them.
    Routine OnStart(Ref<SceneArgument> args) override;
    int GetListCount() const override;
    void SetSortTypeToList(int sortType, bool isDescending) override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& thumObj, const Ref<IItemDataData>& itemData,
                                              int index) override;
    void SelectModeFunc(const Ref<DisplayItemData>& item) override;

    void InitListPage();
    void UpdatePageInfo();
    void _SetExchangeButton();
    // Forgets the canvas handle alone; _selectList and _pageInfo keep what they hold.
    void ClearListEnd() { _thisCanvas = nullptr; }
    Ref<DisplayItemData> _CellOf(int key) const;
    bool _CheckSellSelectItem(const Ref<DisplayItemData>& item);
    bool _IsSelected(const Ref<DisplayItemData>& item) const;
    void ActionTapThumbnail(int key);
    void ActionPressThumbnail(int key);
    void ActionPlatePressThumbnail(int key);
    void _SelectSell(int key);
    // A refusal naming the material of the offer of `key`.
    void _Say(const std::string& words, int key) const;
    void _ActionTapDimmed(int key);
    void _ChangeAllActive(bool isActive);
    void _ActionSellSelectNumEnd(Ref<SceneArgument> sceneArg);
    void _ClearSaleSelectBuf();
    void btnFuncSelectClear();
    void btnFuncSellExe();
    void _ActionItemForPointModalEnd(bool isOk);
    Routine ConnectFunc_ItemToPoint();
    // Takes the same types in the same order as PtModalItemExchange::EndAction, so a change to one
    // signature has to be matched in the other.
    void _ActionCloseDetail(bool isUpdate, std::string msg, bool isErr);
    // The text comes by value because a coroutine keeps its own copy of such a parameter, which
    // stays valid after a suspension even if the caller's string is gone.
    Routine ConnectFunc_UpdateExchangeList(std::string msg, bool isErr);
    void BtnFuncModalCom_End() { SetPushEnable(true); }
    void SetGetMode(int mode);
    Routine ConnectFunc_ChangeMode(int mode);
    void _Rebuild();

    // Static, so the mode outlives the window and a later instance starts from the last one set.
    static inline int _getMode = 0;
    Handle<SceneObject> _thisCanvas;
    std::vector<Ref<DisplayItemData>> _selectList;
    Ref<pageInfo> _pageInfo;
    bool nowUpdate = false;
};

}  // namespace MrlApp::Scenes::Point
