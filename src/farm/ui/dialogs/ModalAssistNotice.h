/*
 * Declares a modal that callers open through the static Create, with the names of its bundle,
 * scene and canvas as constants.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"

namespace MrlApp::Scenes::Farm {

// Says that visitors have come to help.
class ModalAssistNotice : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_assistnotice_ui_00.ab";
    static constexpr auto SceneName = "modal_assistNotice_ui_00";
    // OnStart finds the canvas by this name, so it must match the scene.
    static constexpr auto CanvasName = "CV_modal_assistNotice_ui_00";

    static void Create(const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _OnClose();
};

}  // namespace MrlApp::Scenes::Farm
