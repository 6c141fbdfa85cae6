/*
 * Declares a modal that goes on to the rematch modal whichever button is pressed; Create is its
 * entry, and the rest runs from OnStart and the button callbacks.
 */
#pragma once

#include "common/Prelude.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// A call that reached nobody.
class RaidModalSupportRequest04 : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_support_request04.ab";
    static constexpr auto SceneName = "modal_raid_ui_support_request04";
    static constexpr auto CanvasName = "CV_modal_raid_ui_support_request04";
    static constexpr auto BtnNameOk = "BTN_OK", BtnNameClose = "BTN_Close";

    static void Create(Handle<ExploreEventManager> manager, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    void SetInfoData();
    void BtnFuncOk();
    void BtnFuncClose();
    void _ToRematch();

    // Static, so it belongs to the class and not to one dialog: OnStart sets it and OnDestroy
    // clears it, which suits one open dialog of this type at a time.
    static inline Ref<RaidInfoArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
