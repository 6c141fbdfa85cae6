/*
 * Declares the companion list scene and the small adapter that presents one chosen companion as a
 * list item with a quantity of one. The scene is opened through the static Create and set up in
 * OnStart. From there the same grid serves two modes, told apart by _isSellMode, with the picked
 * icons gathered in _sellList. Detail, refine and sale confirmation each report back through a
 * handler of their own. The handle to the opening menu is static, so it is shared by all
 * instances.
 */
#pragma once

#include "companions/list/OtModalListCom.h"

namespace Platform {
class Animator;
}  // namespace Platform

namespace MrlApp::Scenes::Otomo {

class OtModalMenu;

// What the sale's confirmation shows of one chosen companion.
struct OtomoSellData : IItemDataData {
    // Takes the key from the caller and hands it back unchanged from GetKey. The item reference is
    // moved in, so the entry holds its own reference for as long as it exists.
    OtomoSellData(int key, Ref<UserFarmItem> item) : _key(key), _item(std::move(item)) {}

    int GetKey() const override { return _key; }
    int GetId() const override;
    DataType GetDataType() const override { return DataType::Farm; }
    // Each entry stands for a single companion, so three chosen ones are three entries of 1, not
    // one entry of 3.
    int GetQuantitiy() const override { return 1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return _item; }

private:
    int _key;
    Ref<UserFarmItem> _item;
};

// Every companion on a farm or in the deposit, to sort, filter and open; in sale mode up to ten are chosen and sold.
class OtModalOtomoList : public OtModalListCom {
public:
    // The values count from 0, so Close is 0 and Search is 3. Reordering them changes what a plain
    // int end type means.
    enum class DetailEndType { Close, Update, Put, Search };

    static constexpr auto AssetBundleName = "downloads/otomo/scenes/otomo_ui_otomo_list.ab";
    static constexpr auto SceneName = "otomo_ui_otomo_list";
    static constexpr auto CanvasName = "CV_otomo_ui_otomo_list";
    static constexpr auto TextNameTitle = "TXM_ScreenTitle";
    static constexpr auto btnNameRefine = "BTN_Refine";
    static constexpr auto ImgBgBtnRef = "IMG_btn_bg_on";
    static constexpr auto PartsSellBoradTop = "Signboard_Sale";
    static constexpr auto PartsSellBorad = "Signboard";
    static constexpr auto PartsSellBorad_himo = "himo";
    static constexpr auto btnNameSellExe = "BTN_Sale";
    static constexpr auto btnNameSellClear = "BTN_SelectClear";
    static constexpr auto PartsCategory = "Category";
    static constexpr auto TgOtomoList = "TG_Category01";
    static constexpr auto TgSellMode = "TG_Category02";
    static constexpr auto TextTgOtomoList = "TXM_Category01";
    static constexpr auto TextTgSellMode = "TXM_Category02";
    static constexpr auto PartsOtomo = "Otomo";
    static constexpr auto TextOtomoNum = "TX_num";
    static constexpr int _SelectSellMax = 10;

    static void Create(const Callback<void(bool, int)>& actionEnd, OtModalMenu* otomoMenu, int sortOrder,
                       const Callback<>& actionMenu);

    void SetOtomoMenuOn(bool isOn);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;

    void InitDDSortOption() override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;
    void SelectModeFunc(const Ref<DisplayItemData>& item) override;

    void ActionTapThumbnail(int key);
    void ActionPressThumbnail(int key);
    void _OpenDetail(int key, bool isDetailMode);
    void OnDetailEnd(int endType, std::string message);
    // The message is taken by value because a coroutine can outlive its caller. A reference
    // parameter could dangle after the first suspension.
    Routine _ReloadAfterDetail(std::string message);
    void _ToggleSelect(int index);
    void _SetOthersActive(bool isActive);
    void _UpdateOtomoListMenu();
    void BtnFuncMode(bool isSellMode);
    void _StartMode(bool isSellMode);
    void _MoveBoard(bool isSellMode);
    void _ClearSaleSelect();
    void _UpdateSaleButtons();
    void BtnFuncSelectClear();
    void BtnFuncSell();
    void OnSaleConfirmed(bool isConfirmed);
    Routine _Sell();
    void BtnFuncRefine();
    void OnRefineEnd(const Ref<SceneArgument>& argument);
    void ClearListEnd();
    // The index in the display list of the built icon with that key; -1 when none is built.
    int _IndexOfKey(int key) const;

    // Static, so the value outlasts a single list, and a second Create replaces what the first one
    // stored.
    static inline Handle<OtModalMenu> _parentMenu;
    static inline Handle<SceneObject> _thisCanvas;
    // A new list starts outside sale mode.
    bool _isSellMode = false;
    std::vector<Ref<DisplayItemData>> _sellList;
    Handle<SceneObject> _btnSellExe, _btnSelectClear, _goSignboard, _goHimo;
    Handle<Animator> _animSignboard;
    Ref<Job> _disposable;
};

}  // namespace MrlApp::Scenes::Otomo
