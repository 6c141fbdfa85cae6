/*
 * Declares the dialog that chooses a skill to train and the one that shows how the training went.
 * The training screen opens the first, gets an index back, and after the server's reply opens the
 * second with that reply and the materials fetched after it. Arguments travel through static
 * fields, so a class holds those of one opening at a time.
 */
#pragma once

#include "actions/companions/GrowthResults.h"
#include "companions/strengthen/GrowthResultDialog.h"
#include "data/UISortOrder.h"

namespace MrlApp::Scenes::Otomo {

// Offers the companion's skills that can still rank up, with their present gauges, and gives back the chosen
// one's index, or -1.
class OtModalSkillSelect : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_select_skill.ab";
    static constexpr auto SceneName = "modal_otomo_ui_select_skill";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_select_skill";
    static constexpr int ThisModalOrder = UISortOrder::OverNestedModal;
    // The scene has this many skill panels, named from otomo_skill1 to otomo_skill3.
    static constexpr int PanelCount = 3;

    // What the server's reply says of a skill with no materials added. If isSkillUp is false, only
    // the name is filled and the points stay 0.
    struct SimSkillData {
        std::string skillName;
        int curPoint = 0;
        int nextPoint = 0;
        bool isSkillUp = false;
    };

    static void Create(const Ref<UserFarmItem>& otomo, const Callback<void(int)>& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine ConnectFunc_GetSimSkillData();
    void BtnFuncSelect(int index);
    void BtnFuncEnd(int index);

    // Create writes these before the scene exists. Another Create would replace both, including
    // the callback of a dialog still open.
    static inline Ref<UserFarmItem> _otomoData;
    static inline Callback<void(int)> _actionEnd;
    std::vector<Ref<UserSkill>> _skillList;
    // Runs parallel to _skillList: entry i belongs to skill i, whether it can rise or not.
    std::vector<SimSkillData> _simSkillData;
    Ref<Parts::ActionOtomo> _MrlAction;
};

// After a skill's rank-up: the grade, the points, the skill at its new rank, and whether to go on.
class OtModalSkillKyoukaResult : public GrowthResultDialog<OtModalSkillKyoukaResult> {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_result_skill_kyouka.ab";
    static constexpr auto SceneName = "modal_otomo_ui_result_skill_kyouka";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_result_skill_kyouka";
    static constexpr int ThisModalOrder = UISortOrder::OverNestedModal;

    static void Create(const Ref<UserFarmItem>& otomo, const Ref<Parts::OtomoSub::SkillRankupResult>& result,
                       const Ref<Parts::OtomoSub::SkillRankupMaterialsResult>& kyoukaResult,
                       const Callback<void(bool)>& actionEnd);

private:
    void _ShowResult() override { SetSkillRankUpRexult(); }
    void SetSkillRankUpRexult();

    static inline Ref<UserFarmItem> _otomoData;
    static inline Ref<Parts::OtomoSub::SkillRankupResult> _rankupResult;
    // Must be the reply fetched after the rank-up; an older one would show the gauge as it was
    // before.
    static inline Ref<Parts::OtomoSub::SkillRankupMaterialsResult> _kyoukaResult;
};

}  // namespace MrlApp::Scenes::Otomo
