#pragma once

#include "companions/strengthen/GrowthMaterialScreen.h"

namespace MrlApp::Scenes::Otomo {

// Raises the rank of one skill of one companion with up to ten units of skill materials. It tells its opener how it
// closed: (true, 0) home, (false, 0) another companion, (false, 2) back or done.
class OtModalKyouka_Skill : public GrowthMaterialScreen<OtModalKyouka_Skill, SkillKyoukaItemList,
                                                        Parts::OtomoSub::SkillRankupMaterialsResult> {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/otomo_ui_kyouka_skill.ab";
    static constexpr auto SceneName = "otomo_ui_kyouka_skill";
    static constexpr auto CanvasName = "CV_otomo_ui_kyouka_skill";
    static constexpr auto DDName_otSkillmat = "otomo_skill_mat";
    static constexpr bool IsSkillPoints = true;
    static constexpr int SlotOption = -1;
    static constexpr int AnotherCompanionCode = 0;

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    void InitDDSortOption() override;
    int GetKyoukaExp(int assetId) const override;
    void _RefreshPreview() override { SetSkillKyoukaAfter(); }
    Routine ConnectFunc_ReloadKyoukaModal() override;

    Ref<UserSkill> _ChosenSkill() const;

    void SetOtomoDetail(bool isStart);
    void SetSkillKyoukaAfter();
    Routine ConnectFunc_GetKyoukaMaterial();
    void SetMaterialList();
    void SetSozaiNon();

    void BtnFuncSkillChange();
    void OnModal_SkillChangeClose(int index);
    Routine _ChangeSkill(int index);
    void BtnFuncKyouka();
    void BtnFuncNothingToFeed();
    void BtnFuncModalCom_Ok();
    void BtnFuncModalCom_Close();
    Routine ConnectFunc_GetSkillRankUpResult();

    std::vector<Ref<UserSkill>> _skillList;
    int _selectNo = -1;
};

}  // namespace MrlApp::Scenes::Otomo
