#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Button;
class InputField;
}  // namespace Platform

namespace MrlApp::Parts::UI {

// The comment of the player's own profile, which the server stores.
class ModalPrInput : public SceneModal {
public:
    enum class ResultType { Close, Put, Use, Delete };

    static constexpr auto AssetBundleName = "downloads/profile/scenes/modal_profile_ui_pr_input.ab";
    static constexpr auto SceneName = "modal_profile_ui_pr_input";
    static constexpr auto CanvasName = "CV_modal_profile_ui_pr_input";

    // After a send `actionEnd` runs twice: at once with no argument, and again when the scene has gone.
    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine UpdateProfile(std::string text);
    void _SendEditPR();
    void _SceneDelete(const Callback<>& action);

    Ref<struct ModalPrInputArgment> _sceneArg;
    SceneArgument::Handler _EndCallback;
    int _sortOrder = 0;
    Handle<InputField> _input;
    // The send under way takes no second tap, the close button's included.
    bool _isSending = false;
    bool _isClosed = false;
};

struct ModalPrInputArgment : Scenes::SceneArgument {
    int SortOrder = 0;
    bool IsOnDetail = false;
    ModalPrInput::ResultType Result = ModalPrInput::ResultType::Close;
};

}  // namespace MrlApp::Parts::UI
