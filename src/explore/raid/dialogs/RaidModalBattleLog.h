#pragma once

#include "common/Prelude.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// The report of one raid: outcome, boss, participants, rank, MVP, top damage and the time-stamped log.
class RaidModalBattleLog : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_battle_log.ab";
    static constexpr auto SceneName = "modal_raid_ui_battle_log";
    static constexpr auto CanvasName = "CV_modal_raid_ui_battle_log";
    static inline const std::vector<std::string> rankMarkList{"", "rank_S", "rank_A", "rank_B", "rank_C"};
    static constexpr std::array<std::string_view, 5> PartsRBTypeList{
        "icon_raidboss_rare", "icon_raidboss_fire", "icon_raidboss_water", "icon_raidboss_wood", "icon_raidboss_light"};

    static void Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder);
    static void Create(const Ref<Types::UserRaidboss>& raidBoss, Callback<> action, int sortOrder);

    // The log text: a time stamp per timed line, then its text and sub texts, each indented on a line of its own.
    static std::string BuildLogText(
        const std::vector<Ref<Parts::RaidSub::ActionRaidSubBattleReport::Result::ReportLine>>& lines);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    Routine ConnectFunc_GetReport();
    void SetRaidInfoData();
    void BtnFuncClose();
    void BtnFunc_End();

    static inline Ref<RaidLogArgument> _sceneArg;
    Ref<Parts::RaidSub::ActionRaidSubBattleReport::Result> _report;
};

}  // namespace MrlApp::Scenes::Explore
