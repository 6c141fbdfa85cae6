#pragma once

#include "common/Prelude.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// Fight again, or stop.
class RaidModalRematch : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_rematch.ab";
    static constexpr auto SceneName = "modal_raid_ui_rematch_01";
    static constexpr auto CanvasName = "CV_modal_raid_ui_rematch_01";
    static constexpr auto BtnNameEnd = "BTN_yameru", TextNameEnd = "TXM_yameru";
    static constexpr auto BtnNameContinue = "BTN_continue", TextNameContinue = "TXM_continue";
    static constexpr auto BtnNameClose = "BTN_Close";

    static void Create(Handle<ExploreEventManager> manager, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    bool SetRaidInfoData();
    void BtnFuncBattle();
    void BtnFuncEnd();
    void BtnFuncClose();
    void GoBattle();
    void WaitBattle();
    void EndFunc_ThisModalClose();

    static inline Ref<RematchArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
