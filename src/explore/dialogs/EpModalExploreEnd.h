#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/UISortOrder.h"
#include "data/user/UserFwd.h"
#include "ui/bases/TouchPoints.h"

namespace Platform {
class Template;
}

namespace MrlApp::Parts::UI {
class RecoveryGauge;
}

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// One found treasure, for the shared item dialogs.
class TresureInfoData : public IItemDataData {
public:
    explicit TresureInfoData(const ExploreTreasureItem& item);
    int GetKey() const override { return 0; }
    int GetId() const override { return _id; }
    DataType GetDataType() const override { return _type; }
    int GetQuantitiy() const override { return _quantity; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return {}; }

private:
    int _id = 0;
    DataType _type{};
    int _quantity = 0;
};

// The end of a voyage, and the list of what was found, with its sale. Opened from the menu it only shows the
// list (watch mode); at the end it also sells, goes home, or sets out again for the same point.
class EpModalExploreEnd : public ToExploreUIwithTouchModal {
public:
    struct SceneArgument : Scenes::SceneArgument {
        Handle<ExploreEventManager> ExEvMgr;
        // 2 all cleared, 1 home after an area or an escape item, 0 from the menu: no jingle.
        int BgmNo = 0;
        bool IsItemEscapeInBattle = false;
    };
    struct ItemIconInfo {
        Handle<SceneObject> iconObj;
        bool select = false;
    };
    struct ItemSaleInfo {
        int itemIdx = 0;
        // From 1, in the order chosen.
        int saleNo = 0;
        int saleCount = 0;
    };
    struct SaleModeInfo {
        bool SaleMode = false;
        std::vector<ItemSaleInfo> SaleList;
        Handle<SceneObject> obj_Borad;
        Handle<Animator> anim_Borad;
        bool isFirst = true;
    };

    static constexpr float ItemTopSftValue = 450;
    static constexpr int SaleMax = 10;
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_discoveryitems.ab";
    static constexpr auto SceneName = "modal_battle_ui_discoveryitems02";
    static constexpr auto CanvasName = "CV_modal_battle_ui_discoveryitems02";
    static constexpr auto AssetBundleName_Item = "downloads/battle/prefabs.ab";
    static constexpr auto ItemIconName = "cv_get_item_icon";
    static constexpr auto TextNameTitle = "TXM_title";
    static constexpr auto BtnNameClose = "BTN_Close", BtnNameExploreEnd = "BTN_tanken_end",
                          BtnNameExploreAgain = "BTN_again", BtnNameSaleOk = "BTN_sale_ok",
                          BtnNameRaidOk = "BTN_raid_ok";
    static constexpr auto PartsTankenReward = "TankenReward", PartsRaidReward = "RaidReward", ItemIconBase = "items",
                          ItemIconMask = "mask";
    static constexpr auto ImgNameItemIcon = "RIMG_item", PartsNameIconTap = "RIMG_item";
    static constexpr auto PartsIconSaleOrder = "TXM_Order", PartsIconSaleNumr = "TXM_Number",
                          PartsIconGetNum = "TXM_num2", PartsIconSaleMark = "IMG_sale_check";
    static constexpr auto PartsCaution0 = "caution00", TextNameCaution0 = "TX_Message00", PartsCaution1 = "caution01",
                          TextNameCaution1 = "TX_Message01";
    static constexpr auto CautionWarningSign = "IMG_warning", CautionGoodSign = "IMG_good";
    static constexpr auto TextNameRaidBtnEnd = "TX_end", TextNameSaleBtnEnd = "TX_end", TextNameAgainBtnEnd = "TX_end",
                          TextNameExporeBtnEnd = "TX_end";
    static constexpr auto PartsCategory = "Category", ToggleItemList = "TG_Category01",
                          ToggleItemSale = "TG_Category02";
    static constexpr auto AnimName_BoradIn = "signboard_anim_in", AnimName_BoradOut = "signboard_anim_out",
                          PartsSaleBorad = "Signboard_Sale", TextNameSaleTotal = "TX_saleTotal";
    static constexpr auto PartsNoItem = "no_item", TextNoItem = "TX_message";
    static constexpr int ThisModalOrder = UISortOrder::ItemDetail, MessageModalOrder = UISortOrder::ItemDetailOnModal,
                         ModalItemDetailOrder = UISortOrder::ItemDetailOnModal,
                         ModalRecoveryOrder = UISortOrder::NestedModal;

    static void Create(Handle<ExploreEventManager> manager, int bgm, bool isUseItemInBattle);
    // Closes it when it is open.
    static void DestroyModal();
    static inline bool IsDisplay = false;

    bool IsExploreEnd() const;
    // The selection rules of the sale, apart from the screen: true when `index` became selected; false when it
    // was unselected, or refused because the list is full.
    static bool ToggleSale(std::vector<ItemSaleInfo>& list, int index, int quantity, bool& isFull);
    // Drops the entry of that item, and moves up the numbers chosen after it.
    static void RemoveSaleList(std::vector<ItemSaleInfo>& list, int index);

private:
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void OnDestroy() override;
    void initBtn();
    // The sign before the lines: a warning only where something is refused, a star for good news, none for hints.
    enum class CautionSign { None, Warning, Good };
    void SetCautionText(const std::string& text1, const std::string& text2, CautionSign sign = CautionSign::None);
    void _InitialEpGauge();
    Routine _OnEpGauge();
    Routine CreateItemList();
    Handle<SceneObject> AddItemIcon(const ExploreTreasureItem& item);
    const ExploreEventManager& Manager() const;

    void TouchIconFunc(int no);
    void TouchIconFunc_Clear(int no);
    void LongTouchIconFunc(int no);
    void ShowItemInfo(int no);
    void EndFunc_OnModalClose(const Ref<Scenes::SceneArgument>&);

    void BtnFuncSaleModeOn();
    void BtnFuncSaleModeOff();
    void SetSaleMode_UpdateDlg(bool on);
    void ChangeSaleModeData(bool on);
    bool SetSaleItem(int no);
    void ShowSaleMarks();
    void ShowSaleTotal();
    void BtnFuncSaleGo();
    void _OnSaleAnswer(bool yes);
    Routine SaleTresure();
    void BtnFuncRaidOk();

    void BtnFuncClose();
    void BtnFuncEnd();
    // Says where the set's reward went, on Finish or Explore again, and then goes on; false when there is nothing
    // to say.
    bool TellTreasureSetPosted(const Callback<>& then);
    void GetItemModalEnd();
    void EndFunc_ThisModal(bool isRestart);
    void BtnFuncAgain();
    // The raid's BP, asked about before setting out again.
    void CheckRestartBp();
    // The party's state, asked about before setting out again.
    void CheckRestartParty();
    void CallRestartExplore();
    Routine RestartExplore();
    Routine StartExplore_ReCall();
    void CallRecoverModal();
    void ErrFunc_EndExplore(const Ref<Scenes::SceneArgument>&) { GetItemModalEnd(); }

    bool _isTryRestart = false;
    Ref<SceneArgument> _sceneArgument;
    Ref<Template> _itemIcon;
    Handle<SceneObject> _itemBase, _raidItemTop, _raidItemBase, _noitem;
    std::vector<ItemIconInfo> _itemIconList;
    SaleModeInfo _saleInfo;
    Ref<Parts::UI::RecoveryGauge> _epGauge;
    bool _isEpGauge = false;
    std::string _textCaution_Watch, _textCaution_Watch2, _textCaution_Sale, _textCaution_Full;
    Ref<Job> _listBuild;
    bool _recoveryOpen = false;
    // For DestroyModal, which the menu calls without one.
    static inline Handle<ExploreEventManager> _lastManager;
};

}  // namespace MrlApp::Scenes::Explore
