#pragma once

#include "data/user/UserCraft.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Point {

using Types::UserCraftItem;

// Buys one offer with points: how many, within the points, the stock and the warehouse's room.
class PtModalItemExchange : public Explore::ToExploreUIModal {
public:
    using EndAction = Callback<void(bool isExchange, std::string msg, bool isErr)>;

    static constexpr int CFG_UpCntMax = 50;
    static constexpr int DisplayMax = 99999999;
    static constexpr auto AssetBundleName = "downloads/point/scenes/modal_point_ui_detail.ab";
    static constexpr auto SceneName = "modal_point_ui_detail";
    static constexpr auto CanvasName = "CV_modal_point_ui_detail";
    static constexpr int ThisModalOrder = 907;
    static constexpr int MessageModalOrder = 909;

    struct PageInfoObj : Object {
        Handle<SceneObject> text_point_total;
        Handle<SceneObject> text_point_bf;
        Handle<SceneObject> text_point_af;
        Handle<SceneObject> obj_overflow_bf;
        Handle<SceneObject> obj_overflow_af;
        Handle<SceneObject> obj_warning;
        Handle<SceneObject> obj_btn_layout_off;
        Handle<SceneObject> obj_btn_buy_off;
        Handle<Dropdown> dd_getNum;
    };

    static void Create(const Ref<UserCraftItem>& data, const EndAction& actionHome,
                       const Handle<SceneObject>& parentCanvas);

    // The count dropdown's choices, for these figures.
    static int LargestCount(int point, int usePoint, const UserCraftItem& offer, bool countsInWarehouse,
                            int warehouseNum, int warehouseMax);
    static bool IsDisabled(int after, const UserCraftItem& offer, int warehouseNum, int warehouseMax);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void InitInfoObject();
    void SetItemInfo();
    void InitDropdown();
    void UpdatePageInfo();
    void SelectGetCnt(int idx);
    void BtnFuncExcahnge();
    Routine ConnectFunc_Exchange();
    void BtnFuncClose();
    void EndFunc_CloseExhange(bool isExchange, std::string msg, bool isErr);

    static inline Ref<UserCraftItem> _itemData;
    static inline EndAction _actionEnd;
    static inline Handle<SceneObject> _parentCanvas;

    Ref<PageInfoObj> _pageInfo;
    std::vector<int> _getCntList;
    int _itemGetCnt = 1;
    int _usePoint = 0;
};

}  // namespace MrlApp::Scenes::Point
