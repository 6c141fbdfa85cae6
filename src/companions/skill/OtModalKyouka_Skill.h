#pragma once

#include "companions/actions/GrowthResults.h"
#include "companions/list/ItemDataList_OtomoMenuCom.h"
#include "ui/lists/ItemListModalCom.h"

namespace MrlApp::Scenes::Otomo {

// Raises the rank of one skill of one companion with up to ten units of skill materials. It tells its opener how it
// closed: (true, 0) home, (false, 0) another companion, (false, 2) back or done.
class OtModalKyouka_Skill : public Explore::ItemListModalCom {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/otomo_ui_kyouka_skill.ab";
    static constexpr auto SceneName = "otomo_ui_kyouka_skill";
    static constexpr auto CanvasName = "CV_otomo_ui_kyouka_skill";
    static constexpr auto DDName_otSkillmat = "otomo_skill_mat";
    static constexpr int ModalSortOrder = 903;
    static constexpr int _SelectMax = 10;

    static void Create(const Ref<UserFarmItem>& data, const Callback<void(bool, int)>& actionEnd, int sortOrder,
                       const Callback<>& actionMenu);

private:
    using MaterialsResult = Parts::OtomoSub::SkillRankupMaterialsResult;

    Routine OnStart(Ref<SceneArgument> args) override;

    int GetListCount() const override { return _kyoukaItem ? _kyoukaItem->GetListCount() : 0; }
    void SetSortTypeToList(int sortType, bool isDescending) override;
    void AddIconToPage(int index, int page, int itemNo) override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;
    void SelectModeFunc(const Ref<DisplayItemData>& item) override;
    void InitDDSortOption() override;

    const Ref<Parts::ActionOtomo>& MrlAction();
    const Ref<SkillKyoukaItemList>& KyoukaItem();
    Ref<UserOtomo> _Target() const;
    Ref<UserSkill> _ChosenSkill() const;

    void SetOtomoDetail(bool isStart);
    void SetSkillKyoukaAfter();
    void _ShowDenny();
    Routine ConnectFunc_GetKyoukaMaterial();
    void SetMaterialList();
    int GetKyoukaExp(int assetId) const;
    void SetSozaiNon();
    void _UpdateKyoukaCover();

    void ActionTapThumbnail(int index);
    void ActionPressThumbnail(int index);
    void _ChangeAllActive(bool flag);
    void ClearSelectAll();

    void BtnFuncSkillChange();
    void OnModal_SkillChangeClose(int index);
    Routine _ChangeSkill(int index);
    void TouchBaseItem(int key);
    void PressBaseItem(int key);
    void BtnFuncSelectClear();
    void BtnFuncKyouka();
    void BtnFuncModalCom_Ok();
    void BtnFuncModalCom_Close();
    Routine ConnectFunc_GetSkillRankUpResult();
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
    Ref<SkillKyoukaItemList> _kyoukaItem;
    std::vector<Ref<UserSkill>> _skillList;
    int _selectNo = -1;
    int _useDeny = 0;
    int _expPlus = 0;
    bool _maxLvFlag = false;
    std::vector<Ref<DisplayItemData>> _selectList;

    // The hub menu's way out of the screen beneath, given back when this one closes.
    Callback<> _menuBeneath;
};

}  // namespace MrlApp::Scenes::Otomo
