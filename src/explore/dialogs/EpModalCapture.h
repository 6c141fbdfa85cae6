#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The notice of a captured enemy.
class EpModalCapture : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_capture.ab";
    static constexpr auto SceneName = "modal_battle_ui_capture";
    static constexpr auto CanvasName = "CV_modal_battle_ui_capture";
    static constexpr int ThisModalOrder = UISortOrder::MainMenuOnModal;

    // `backOn` is not used.
    static void Create(Handle<ExploreEventManager> manager, int objectId, bool backOn);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void SetLvupData();
    void BtnFuncOk();

    static inline Handle<ExploreEventManager> _expEvMgr;
    static inline int _id = 0;
    // Its own guard: the notice never opens the push guard.
    bool _btnPush = false;
};

}  // namespace MrlApp::Scenes::Explore
