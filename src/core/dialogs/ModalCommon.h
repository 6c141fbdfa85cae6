/*
 * Declares the one-button dialog and the argument that carries its settings from Create to
 * OnStart. The button's action lives in Data.Callback, which serves the close button too, while
 * actionEnd goes to the base argument as CallbackEnd.
 */
#pragma once

#include "core/dialogs/ChoiceDialog.h"

namespace MrlApp::Parts::UI {

struct ModalCommonArgment : MessageArgment {
    // Starts with a green button and an empty name; Create then replaces both through the setters.
    ModalCommonArgment(std::string message, Callback<> actionSelect, Handler actionEnd, bool isCancel, int sortOrder)
        : MessageArgment(std::move(message), std::move(actionEnd), sortOrder),
          Data{ButtonData::Type::Green, std::move(actionSelect), {}},
          IsCancel(isCancel) {}

    void SetType(ButtonData::Type type) { Data.Color = type; }
    void SetName(std::string name) { Data.Name = std::move(name); }

    ButtonData Data;
    // Shows the close button, which runs the same action.
    bool IsCancel;
};

// A message with one button. The action runs while the dialog is still there; `actionEnd` once it has gone.
class ModalCommon : public ChoiceDialog {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_small_01.ab";
    static constexpr auto SceneName = "modal_small_01";
    // OnStart passes this to Open. ModalCommonYesNo uses the same canvas name in a different
    // scene, so the name alone does not tell the two apart.
    static constexpr auto CanvasName = "CV_ModalSmall_00";

    static void Create(const std::string& message, const Callback<>& actionSelect = {}, bool isCancel = true,
                       int sortOrder = 0, const SceneArgument::Handler& actionEnd = {});
    // The full form, to which the other two forward. The second argument picks the overload: a
    // callback, a colour or a caption.
    static void Create(const std::string& message, ButtonData::Type type, const std::string& name,
                       const Callback<>& actionSelect, bool isCancel = true, int sortOrder = 0,
                       const SceneArgument::Handler& actionEnd = {});
    static void Create(const std::string& message, const std::string& name, const Callback<>& actionSelect,
                       bool isCancel = true, int sortOrder = 0, const SceneArgument::Handler& actionEnd = {});

private:
    Routine OnStart(Ref<SceneArgument> args) override;
};

}  // namespace MrlApp::Parts::UI
