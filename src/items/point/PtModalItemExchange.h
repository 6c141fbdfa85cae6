/*
 * Declares the dialog for buying one offer with points, along with the object names it looks up in
 * its scene. The offer and the callback live in statics that Create fills before the scene exists,
 * while the found parts, the dropdown's counts and the chosen count and price belong to the
 * instance. The limits are static functions of their arguments, so they can be worked out without
 * an open window.
 */
#pragma once

#include "data/UISortOrder.h"
#include "data/user/UserCraft.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Point {

using Types::UserCraftItem;

// Buys one offer with points: how many, within the points, the stock and the warehouse's room.
class PtModalItemExchange : public Explore::ToExploreUIModal {
public:
    using EndAction = Callback<void(bool isExchange, std::string msg, bool isErr)>;

    // Upper bound on one purchase, whatever the points allow: 10000 points at 100 each would pay
    // for 100 units, but the choice stops at 50.
    static constexpr int CFG_UpCntMax = 50;
    // The unit price is shown as at most this number, and the balances get their overflow mark
    // once they pass it: 99999999 has none, 100000000 does.
    static constexpr int DisplayMax = 99999999;
    static constexpr auto AssetBundleName = "downloads/point/scenes/modal_point_ui_detail.ab";
    static constexpr auto SceneName = "modal_point_ui_detail";
    static constexpr auto CanvasName = "CV_modal_point_ui_detail";
    static constexpr auto PartsTtlBar = "WindowTitle";
    static constexpr auto BtnClose = "BTN_Close";
    static constexpr auto TextTitle = "TXM_title";
    static constexpr auto PartsLimit = "TimeLimit";
    static constexpr auto TextLimit = "TX_TimeLimit";
    static constexpr auto PartsPrice = "TotalPrice";
    static constexpr auto PartsGetCntDD = "DD_num";
    static constexpr auto PartsTotalPoint = "point";
    // TextUsePoint, TextIconPoint and TextIconWare hold this same name, so a lookup by it also
    // needs the part it sits under.
    static constexpr auto TextTotalPoint = "TX_num";
    static constexpr auto PartsWarehouse = "IMG_Sousuu_warehouse";
    static constexpr auto TextWarehouse = "TX_SousuuNum";
    static constexpr auto PartsUsePoint = "before_after";
    static constexpr auto PartsUseBf = "before";
    static constexpr auto PartsUseAf = "after";
    static constexpr auto TextUsePoint = "TX_num";
    static constexpr auto PartsOverflow = "IMG_overflow_plus";
    static constexpr auto PartsIconTop = "thumbnail";
    static constexpr auto PartsIconPrice = "price";
    static constexpr auto TextIconPoint = "TX_num";
    static constexpr auto PartsIconWare = "possession";
    static constexpr auto TextIconWare = "TX_num";
    static constexpr auto ImgThumnail = "IMG_Item";
    static constexpr auto TextIconSet = "TXM_num_set";
    static constexpr auto TextSetumei = "TX_ExplanatoryText";
    static constexpr auto TextItemName = "TX_itemName";
    static constexpr auto PartsStock = "NumberOfStock";
    static constexpr auto TextStockTtl = "TX_stock";
    static constexpr auto TextStockNum = "TX_Num1";
    static constexpr auto TextArrival = "TX_arrival";
    static constexpr auto TextArrivalNum = "TX_Num2";
    static constexpr auto PartsWarning = "warning";
    static constexpr auto TextWarning = "TX_Message";
    static constexpr auto PartsBtnGroup = "LayoutGroup_BTN";
    static constexpr auto BtnYameru = "BTN_close_L";
    static constexpr auto BtnLayoutTop = "BTN_goLayout_top";
    static constexpr auto BtnLayout = "BTN_goLayout";
    static constexpr auto BtnLayoutOff = "BTN_goLayout_off";
    static constexpr auto BtnBuyTop = "BTN_buy_top";
    static constexpr auto BtnBuy = "BTN_buy";
    static constexpr auto BtnBuyOff = "BTN_buy_off";
    static constexpr int ThisModalOrder = UISortOrder::NestedModal;
    static constexpr int MessageModalOrder = UISortOrder::OverNestedModal;

    // Parts found once by InitInfoObject and reused on each refresh. SetItemInfo, InitDropdown and
    // UpdatePageInfo read them, so none of the three may run before it.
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

    // The callback gets isExchange false when the player closes the window and true once an
    // exchange was sent, even a refused one; isErr is what tells a refusal, with its message in
    // msg.
    static void Create(const Ref<UserCraftItem>& data, const EndAction& actionHome,
                       const Handle<SceneObject>& parentCanvas);

    // The count dropdown's choices, for these figures.
    static int LargestCount(int point, int usePoint, const UserCraftItem& offer, bool countsInWarehouse,
                            int warehouseNum, int warehouseMax);
    // `after` is the balance left once the chosen count is paid for, so the answer can change with
    // each choice in the dropdown.
    static bool IsDisabled(int after, const UserCraftItem& offer, int warehouseNum, int warehouseMax);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void InitInfoObject();
    void SetItemInfo();
    void InitDropdown();
    void UpdatePageInfo();
    void SelectGetCnt(int idx);
    void BtnFuncExcahnge();
    // A coroutine that reads _itemGetCnt and _usePoint as it runs, so neither should change while
    // its requests are under way.
    Routine ConnectFunc_Exchange();
    void BtnFuncClose();
    std::string GreyReason() const;
    void EndFunc_CloseExhange(bool isExchange, std::string msg, bool isErr);

    // Shared by all instances and kept after the window closes, so the last offer and callback
    // stay referenced until the next Create.
    static inline Ref<UserCraftItem> _itemData;
    static inline EndAction _actionEnd;
    static inline Handle<SceneObject> _parentCanvas;

    Ref<PageInfoObj> _pageInfo;
    // Runs parallel to the dropdown's options: position i there stands for the count stored at i
    // here. InitDropdown fills both together, and they must keep the same length and order.
    std::vector<int> _getCntList;
    // Stays at 1 or more, also when nothing can be bought, so the total shows the price of at
    // least one unit.
    int _itemGetCnt = 1;
    // Price of one unit, set by SetItemInfo; it stays 0 for an offer without materials.
    int _usePoint = 0;
};

}  // namespace MrlApp::Scenes::Point
