#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "data/user/UserFwd.h"
#include "items/dialogs/ModalOtomoStatusInfo.h"
#include "ui/bases/TouchPoints.h"

namespace Common::Loader {
class LoadOperation;
}

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

struct ExploreCharInfoArgument : SceneArgument {
    Handle<ExploreEventManager> ExpEvMgr;
    int CharNo = 0;
    bool IsOtomo = true;
};

// What a battle unit's status shows and its icons explain, read once from its battle data.
struct OtomoInfoStates {
    static constexpr int StateRev = 0, StatePow = 1, StateCut = 2, StateSpR = 3;

    std::array<int, 6> _parmChange{}, _parmChangeSp{}, _parmValue{}, _parmValueSp{};
    // Per buff row: the turns left, and the buff's figure.
    std::array<std::array<int, 2>, 4> _buffTbl2{};
    int _badStatus = 0;
    int _badStatusTrun = 0;

    // 0 attack up, 1 attack down, 2 defence up, 3 down, 4 speed up, 5 down.
    static int ChangeIndex(int target, int value);
    void Read(const UserBattleOtomo& unit);
    bool HasStateBlock() const;
};

// A battle unit's status: its figures, what skills changed, its buffs and bad state, and for a companion its
// traits, skills and special. A touch outside the window closes it.
class EpModalOtomoInfo : public ToExploreUIwithTouchModal, private OtomoInfoStates {
public:
    static constexpr auto AssetBundleNameSub = "downloads/battle/prefabs.ab";
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_otomo_details.ab";
    static constexpr auto SceneName = "modal_battle_ui_otomo_details";
    static constexpr auto CanvasName = "CV_modal_battle_ui_otomo_details";
    static constexpr auto BlockBasic = "battle_basic_parameters", BlockEffect = "battle_effect_sp",
                          BlockAbility = "battle_otomo_ability", BlockAbility2 = "battle_otomo_ability2",
                          BlockSkill = "battle_skill", BlockSkill2 = "battle_skill2", BlockSpecial = "battle_special";
    static constexpr auto TagNameMenuBase = "details", TagNameItems = "items", TagNameMask = "mask";
    static constexpr auto TextNameName = "TX_otomo_name", TextNameLevel = "TX_level", TextNameHp = "TX_hpNum",
                          TextNameExp = "TX_expNum", GaugeNameHp = "HP_gauge", GaugeNameExp = "EXP_gauge",
                          GaugeHpMax = "hp_bar_max", PartsNameImg = "RIMG_otomo";
    static constexpr auto TextAbility = "TX_text01", TagNameSkillName = "TX_skillname",
                          TagNameSkillLv = "TX_skilllevel", TagNameSkillText = "TX_text",
                          PartsSkillLvMark = "IMG_max_skill_lv_Icon", TagNameSpecialName = "TX_specialname",
                          TagNameSpecialText = "TX_text";
    static constexpr auto PartsEffectBase = "effect_icon", PartsEffectBaseSp = "effect_icon_sp",
                          PartsSateBase = "battle_state", IconNameRevive = "state01_1", IconNameReviveSp = "state01_2";
    static constexpr std::array<const char*, 4> PartsStateImg{"state01", "state02", "state03", "state04"};
    static constexpr std::array<const char*, 4> PartsStateText{"TX_state01_num", "TX_state02_num", "TX_state03_num",
                                                               "TX_state04_num"};
    static constexpr auto PartsBadName = "TX_state04_name";
    // The state slots of the revive and of the bad state.
    static constexpr int iconRev = 0, iconBad = 3;
    static constexpr auto TouchObjName = "Window";
    static constexpr int TouchBaseNo = 99;
    static constexpr int ThisModalOrder = UISortOrder::MainMenuOnModal;

    static void Create(Handle<ExploreEventManager> manager, int no, bool side);

    // The entry of a touch key; an empty one for keys that name nothing.
    Parts::UI::OtomoStatusInfo GetStatusInfoData(int no) const;
    std::string GetTurnText(int turn, bool isZero, bool isNotTurn) const;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    bool initDlgDisplay();
    void SetTop(const UserBattleOtomo& unit);
    void SetBasicPramTextColor(std::string_view text, const Below& parent, int cur, int basis) const;
    Handle<SceneObject> InstanceParts(const std::string& menuName, int no);
    void SetBasicParams(UserBattleOtomo& unit);
    void SetParamChanges(const UserBattleOtomo& unit);
    void SetStates();
    void SetAbilities(const UserBattleOtomo& unit);
    void SetSkills(UserBattleOtomo& unit);
    void SetSpecial(const UserBattleOtomo& unit);
    void IconPushFunc(int no);
    void TouchCheckWindow();
    const ExploreEventManager& Manager() const;

    Ref<Common::Loader::LoadOperation> _loadParts;
    Ref<ExploreCharInfoArgument> _sceneArg;
    Ref<UserBattleOtomo> _unit;
};

}  // namespace MrlApp::Scenes::Explore
