#pragma once

#include "companions/actions/GrowthResults.h"
#include "companions/list/ItemDataList_OtomoMenuCom.h"
#include "ui/lists/ItemListModalCom.h"

namespace MrlApp::Scenes::Otomo {

// Strengthens one companion with up to ten units of items and other companions, with a preview of the level, the
// figures and the price. It tells its opener how it closed: (true, 0) home, (false, 1) another companion, (false, 2)
// back or done.
class OtModalKyouka : public Explore::ItemListModalCom {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/otomo_ui_kyouka.ab";
    static constexpr auto SceneName = "otomo_ui_kyouka";
    static constexpr auto CanvasName = "CV_otomo_ui_kyouka";
    static constexpr int ModalSortOrder = 903;
    static constexpr int _SelectMax = 10;

    static void Create(const Ref<UserFarmItem>& data, const Callback<void(bool, int)>& actionEnd, int sortOrder,
                       const Callback<>& actionMenu);

private:
    using MaterialsResult = Parts::OtomoSub::StrengthenMaterialsResult;

    Routine OnStart(Ref<SceneArgument> args) override;

    int GetListCount() const override { return _kyoukaItem ? _kyoukaItem->GetListCount() : 0; }
    void SetSortTypeToList(int sortType, bool isDescending) override;
    void AddIconToPage(int index, int page, int itemNo) override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;
    void SelectModeFunc(const Ref<DisplayItemData>& item) override;
    void InitDDSortOption() override;

    const Ref<Parts::ActionOtomo>& MrlAction();
    const Ref<KyoukaItemList>& KyoukaItem();
    Ref<UserOtomo> _Target() const;

    void SetOtomoDetail(const Ref<UserOtomo>& otomo);
    void SetOtomoDetailAfter(const Ref<UserOtomo>& after, const Ref<UserOtomo>& current);
    void drawStatusValues(const char* row, int after, int current, const std::string& text);
    void _RefreshPreview();
    void _ShowDenny(int have, int use);
    Routine ConnectFunc_GetKyoukaMaterial(int filter);
    void SetMaterialList(int filter, bool isReload);
    static std::vector<Ref<listItemData>> CreateGetList(const MaterialsResult::Materials& materials);
    int GetKyoukaExp(int assetId) const;
    void SetSozaiNon();
    void _UpdateKyoukaCover();

    void ActionTapThumbnail(int index);
    void ActionPressThumbnail(int index);
    void _ChangeAllActive(bool flag);
    void ClearSelectAll();

    void TouchBaseItem(int key);
    void PressBaseItem(int key);
    void BtnFuncSelectClear();
    void BtnFuncSelMaterial(int filter);
    void BtnFuncKyouka();
    void BtnFuncModalCom_Ok();
    void BtnFuncModalCom_Close();
    Routine ConnectFunc_GetKyoukaResult();
    void BtnFuncResultModalClose(bool isGoOn);
    Routine ConnectFunc_ReloadKyoukaModal();
    void BtnFuncClose();
    void BtnFuncRtnMenu();
    void BtnFuncMenuEnd();
    void EndFunc_CloseModal(bool isHome, int code);
    void OnModal_Close();

    static inline Ref<UserFarmItem> _otomoData;
    Ref<Parts::ActionOtomo> _MrlAction;
    Ref<MaterialsResult> _kyoukaResult;
    Ref<KyoukaItemList> _kyoukaItem;
    int _listlType = 0;
    int _useDeny = 0;
    int _expPlus = 0;
    bool _maxLvFlag = false;
    std::vector<Ref<DisplayItemData>> _selectList;

    // The hub menu's way out of the screen beneath, given back when this one closes.
    Callback<> _menuBeneath;
};

}  // namespace MrlApp::Scenes::Otomo
