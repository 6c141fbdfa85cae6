/*
 * Declares a dialog with a warning and a single OK button, and the argument that Create fills for
 * OnStart. Unlike the other dialogs here, it has its own click handler and no flag for a close
 * button.
 */
#pragma once

#include "core/dialogs/ChoiceDialog.h"

namespace MrlApp::Parts::UI {

struct ModalCommonWarn2Argment : MessageArgment {
    // The button starts green with an empty name, which keeps the caption of the art.
    ModalCommonWarn2Argment(std::string message, std::string warnMain, Callback<> action, Handler actionEnd,
                            int sortOrder)
        : MessageArgment(std::move(message), std::move(actionEnd), sortOrder),
          WarnMain(std::move(warnMain)),
          DataOK{ButtonData::Type::Green, std::move(action), {}} {}

    void SetButtonType(ButtonData::Type type) { DataOK.Color = type; }
    void SetButtonName(std::string name) { DataOK.Name = std::move(name); }

    // Set as it is, even when empty: OnStart does not hide the line as ModalCommonWarn does.
    std::string WarnMain;
    ButtonData DataOK;
};

// A message with one line of warning. Its button only removes it, at once: `action` is never run.
class ModalCommonWarn2 : public ChoiceDialog {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_small_03.ab";
    static constexpr auto SceneName = "modal_small_03";
    static constexpr auto CanvasName = "CV_modal_small_03";

    static void Create(const std::string& message, const std::string& warnMain, const Callback<>& action = {},
                       int sortOrder = BaseSortingOrder, const SceneArgument::Handler& actionEnd = {});

    // Bound to BTN_OK in OnStart.
    void OnOkButton();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
};

}  // namespace MrlApp::Parts::UI
