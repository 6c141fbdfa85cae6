#pragma once

#include "common/Prelude.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// A boss's HP and its two weak points: where they lie, whether they were found, and their rewards.
class RaidModalWeakPoint : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_weakpoint.ab";
    static constexpr auto SceneName = "modal_raid_ui_weakpoint";
    static constexpr auto CanvasName = "CV_modal_raid_ui_weakpoint";
    static constexpr auto PartsNameHpBar = "boss_hp_gauge", TextNameHp = "TX_hpNum", MarkNameItem_Line = "line";
    static constexpr auto PartsQuestion = "question", PartsThumnail = "thumbnail", ImgNameItem = "RIMG_item",
                          TextNameItemNum = "TXM_num", TextNameReward = "TX_name";
    static constexpr auto BtnNameOk = "BTN_OK", BtnNameClose = "BTN_Close";
    static constexpr auto PartsGaugeWeak1 = "weakpoint_variable01", PartsGaugeWeak2 = "weakpoint_variable02";
    static constexpr auto MarkNameItem_Ng = "mark_00", MarkNameItem_Ok = "mark_01", MarkNameItem_Get = "mark_02";
    // Weak point 1 is shown in the second slot, and 2 in the first.
    static constexpr auto PartsNameItem01 = "item01", PartsNameItem02 = "item02";
    static constexpr auto PartsNameWeak1 = "weakpoint_mark1", PartsNameWeak2 = "weakpoint_mark2";
    static inline const std::vector<std::string> gaugeMarkTop{PartsGaugeWeak1, PartsGaugeWeak2, ""};
    static inline const std::vector<std::string> weakMarkList{"", MarkNameItem_Ng, MarkNameItem_Get, MarkNameItem_Ok};
    static inline const std::vector<std::string> getItemTop{PartsNameItem02, PartsNameItem01, ""};
    static inline const std::vector<std::string> getItemText{"TX_text02", "TX_text01", ""};
    static inline const std::vector<std::string> getItemMark{PartsNameWeak2, PartsNameWeak1, ""};

    // The name under an open reward's picture, with whose it is.
    static std::string RewardWord(const Types::UserRaidboss::WeakPoint& record, const std::string& name);
    static void Create(const Ref<Types::UserRaidboss>& raidBossInfo, Callback<> action, int sortOrder);
    static void Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    bool SetRaidInfoData();
    void BtnFuncOk();
    void BtnFuncClose();
    void BtnFunc_End();
    Ref<Types::UserRaidboss> _Boss() const;

    static inline Ref<WeakPointArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
