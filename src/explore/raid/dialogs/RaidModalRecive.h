#pragma once

#include "common/Prelude.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// Claims every finished raid of the lobby at once and shows the points before and after.
class RaidModalRecive : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_recive.ab";
    static constexpr auto SceneName = "modal_raid_ui_recive";
    static constexpr auto CanvasName = "CV_modal_raid_ui_recive";
    static constexpr auto TextNameMessage01 = "TX_message01", TextNameMessage02 = "TX_message02",
                          TextNameBeforeEvp = "TX_beforeEVPNum", TextNameAfterEvp = "TX_afterEVPNum",
                          TextNameBeforeRp = "TX_beforeRPNum", TextNameAfterRp = "TX_afterRPNum";
    static constexpr auto BtnNameOk = "BTN_ok", TextNameOk = "TXM_ok", BtnNameClose = "BTN_Close";

    static void Create(Handle<RaidModalBattlelist00> manager, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    Routine RaidConnectFunc_ReciveAll();
    void SetRaidInfoData();
    void BtnFuncOk();
    void BtnFuncClose();
    void ErrReturnFarm();
    Routine RaidConnectFunc_RaidListReload();
    const Ref<Parts::ActionRaid>& MrlRaidAction();

    static inline Ref<ReciveArgument> _sceneArg;
    Ref<Parts::ActionRaid> _raidAction;
    Ref<Parts::RaidSub::ActionRaidSubMultpleResult::Result> _result;
};

}  // namespace MrlApp::Scenes::Explore
