/*
 * Declares the dialog for the auto-play switches and the argument that carries its sort order.
 * Create queues the scene and hands back the argument, while the setup runs later in OnStart.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Text;
}

namespace MrlApp::Parts {
class ClickEvents;
}

namespace MrlApp::Types {
struct UserOption;
}

namespace MrlApp::Parts::UI {

struct ModalAutoSettingArgment : Scenes::SceneArgument {
    int SortOrder = 0;
};

// The three premium auto-play switches, and how long the premium time still runs.
class ModalAutoSetting : public Scenes::SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/explore/scenes/modal_tanken_ui_auto_setting.ab";
    static constexpr auto SceneName = "modal_tanken_ui_auto_setting";
    static constexpr auto CanvasName = "CV_modal_tanken_ui_auto_setting";

    static Ref<ModalAutoSettingArgment> Create(const SceneArgument::Handler& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnFrame() override;
    void _SetupContents();
    // `onToggle` is the toggle that means on.
    void _SetupSwitch(std::string_view group, std::string_view onToggle, bool UserOption::* option);
    bool _UpdateLimitTime();
    Routine _OnClose();

    Ref<ModalAutoSettingArgment> _sceneArg;
    // Holds the close button's click and is made in OnStart before the button is registered.
    Ref<ClickEvents> _clickEvents;
    Handle<Platform::Text> _txTime;
    // True while premium time is left; once false, OnFrame returns at once and nothing here starts
    // it again.
    bool _isUpdateTime = false;
    // Seconds gathered since the last redraw, kept below 1 unless a frame takes longer than that.
    float _updateTime = 0;
};

}  // namespace MrlApp::Parts::UI
