/*
 * Loads the dialog as a scene of its own through Create and sends the player's choice to the
 * explore event manager as the next queued step.
 */
#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The question after an area: on to the next, or home.
class EpModalAreaClear : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_area_clear.ab";
    static constexpr auto SceneName = "modal_battle_ui_area_clear";
    static constexpr auto CanvasName = "CV_modal_battle_ui_area_clear";
    static constexpr int ThisModalOrder = UISortOrder::MainMenuOnModal;

    static void Create(Handle<ExploreEventManager> manager);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void BtnFuncOK();
    void BtnFuncNG();

    // Static because Create receives the manager before the scene's component exists to hold it.
    static inline Handle<ExploreEventManager> _expEvMgr;
};

}  // namespace MrlApp::Scenes::Explore
