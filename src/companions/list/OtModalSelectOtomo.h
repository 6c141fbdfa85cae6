#pragma once

#include "companions/list/OtModalListCom.h"

namespace MrlApp::Scenes::Otomo {

// One companion out of a grid. For a party slot it marks the party's members and adds a cell that empties the slot;
// from the menu it is the first step of the three growth screens, and comes back after them.
class OtModalSelectOtomo : public OtModalListCom {
public:
    enum class infoTypeNo { List, Hp, Atk, Def, Spd, Lv, RaidAtk };
    enum class RtnFlg { ToList, Reload, ToMenu };

    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_select_otomo.ab";
    static constexpr auto SceneName = "modal_otomo_ui_select_otomo";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_select_otomo";
    static constexpr auto AssetBundleName_DummyBtn = "downloads/otomo/prefabs.ab";
    static constexpr auto DummyBtnName = "CV_ItemThumbnail_hazusu";
    static constexpr auto TextNameTitle = "TXM_title";
    static constexpr auto TextNameCaption = "TX_message";
    static constexpr auto btnNameClose = "BTN_Close";
    static constexpr auto TapNameHazusue = "ItemBg";

    // From the companion menu.
    static void Create(Parts::ActionOtomo::ListType listType, UserOption::SortType sortType,
                       const Callback<void(bool, int)>& actionEnd, const Callback<void(int)>& actionSub, int sortOrder,
                       const Callback<>& actionMenu);
    // For a party slot: the slot callback gets the chosen object id, or 0 to empty the slot.
    static void Create(bool isRaid, Parts::ActionOtomo::ListType listType, UserOption::SortType sortType,
                       const Callback<void(bool, int)>& actionEnd, const Callback<void(int)>& actionSub,
                       const OrderedMap<int, Ref<UserOtomo>>& deck, int sortOrder);

    bool CheckHensei(int assetId) const;

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    void InitDDSortOption() override;
    int GetListCount() const override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;
    void AddFuncBtnIconToPage(const Handle<MrlScrollRectPage>& mrlScrollRect, float x, float y) override;
    int AddBtnFuncCount() const { return _callSubAction ? 1 : 0; }

    void ActionTapThumbnail(int key);
    void ActionPressThumbnail(int key);
    void _Choose(int id);
    void BtnFuncCloseSelect();
    void SetOtomoMenuOn(bool isOn);
    void OnGrowthReturn(bool isHome, int returnFlag);
    Routine _Reload();
    void OnMenuReturn();

    static inline Callback<void(int)> _callSubAction;
    static inline std::optional<OrderedMap<int, Ref<UserOtomo>>> _nowDeck;
    static inline UserOption::SortType _sortType{};
    static inline bool _isRaid = false;
    static inline Parts::ActionOtomo::ListType _listType{};
    Ref<Template> _dummyBtn;
    Handle<SceneObject> _removeCell;
    Ref<Parts::ItemThumbnailCom> _removeThumbnail;
};

}  // namespace MrlApp::Scenes::Otomo
