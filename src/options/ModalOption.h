#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Slider;
class Toggle;
class RawImage;
}  // namespace Platform

namespace MrlApp::Types {
struct UserOption;
}  // namespace MrlApp::Types

namespace MrlApp::Parts::UI {

struct ModalOptionArgment : Scenes::SceneArgument {
    int SortOrder = 0;
    bool IsOnDetail = false;
};

// The player's options. They live on this device only: applied at once, saved when the dialog closes.
class ModalOption : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/option/scenes/modal_option_ui_00.ab";
    static constexpr auto SceneName = "modal_option_ui_00";
    static constexpr auto CanvasName = "CV_modal_option_ui_00";

    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);

    // The settings that reset restores; the lists of sorts and filters are shared, not copied.
    static void CopySettings(const Types::UserOption& from, Types::UserOption& to);
    // A jump straight to silence from above this is refused, so a stray tap cannot mute the game.
    static constexpr float MuteJumpLimit = 0.2f;
    static bool IsRefusedVolume(float stored, float value) {
        return value == 0 && std::abs(stored - value) > MuteJumpLimit;
    }

private:
    struct Switch {
        Handle<Toggle> on;
        Handle<Toggle> off;
        bool Types::UserOption::* field;
        bool isNews;
    };

    Routine OnStart(Ref<SceneArgument> args) override;
    void _Bind();
    void _ShowValues();
    void _TellSlideToSilence();
    void _OnBgm(float value);
    void _OnSe(float value);
    void _OnSwitch(const Switch& item, bool value);
    void _OnAnimation(std::uint8_t type);
    void _OnReset();
    void _UpdateReset();
    bool _IsChanged() const;
    void _OnClose();
    void _OnProfileImage();
    void _ApplyVolumes();
    void _LoadPicture();

    Ref<ModalOptionArgment> _argument;
    int _sortOrder = 0;
    Ref<Types::UserOption> options;
    Ref<Types::UserOption> PrevOptions;
    Handle<Slider> _bgm;
    Handle<Slider> _se;
    std::vector<Switch> _switches;
    std::vector<Handle<Toggle>> _animations;
    Handle<RawImage> _picture;
    bool _isClosing = false;
    // A picture chosen since the dialog opened, which was saved at once.
    bool _isPictureChanged = false;
};

}  // namespace MrlApp::Parts::UI
