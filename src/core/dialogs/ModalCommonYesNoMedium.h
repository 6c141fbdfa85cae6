/*
 * Declares the larger two-button question and its argument, which adds a close button flag to the
 * shared data. It has no AssetBundleName, unlike the small dialogs, and Create adds its scene by
 * id.
 */
#pragma once

#include "core/dialogs/ChoiceDialog.h"

namespace MrlApp::Parts::UI {

struct ModalCommonYesNoMediumArgment : TwoButtonArgment {
    // Both actions have the same type, so their order matters: right first, then left.
    ModalCommonYesNoMediumArgment(std::string message, Callback<> actionRight, Callback<> actionLeft, Handler actionEnd,
                                  bool isClose, int sortOrder)
        : TwoButtonArgment(std::move(message), std::move(actionRight), std::move(actionLeft), std::move(actionEnd),
                           sortOrder),
          IsClose(isClose) {}

    // Shows the close button, which runs the left action.
    bool IsClose;
};

// A question in a larger window. It is built in, so it works before anything has been downloaded.
class ModalCommonYesNoMedium : public ChoiceDialog {
public:
    static constexpr auto SceneName = "modal_medium_00";
    // Open finds the canvas by this name, so it must match the art.
    static constexpr auto CanvasName = "CV_modal_medium_00";

    // With isClose false the player has to press one of the two buttons, as BTN_Close is hidden.
    static void Create(const std::string& message, const Callback<>& actionRight, const Callback<>& actionLeft,
                       bool isClose = true, int sortOrder = 0, const SceneArgument::Handler& actionEnd = {});
    // The full form, which builds the argument; the other two supply the colours, and the one
    // above empty captions too.
    static void Create(const std::string& message, ButtonData::Type typeRight, const std::string& nameRight,
                       const Callback<>& actionRight, ButtonData::Type typeLeft, const std::string& nameLeft,
                       const Callback<>& actionLeft, bool isClose = true, int sortOrder = 0,
                       const SceneArgument::Handler& actionEnd = {});
    static void Create(const std::string& message, const std::string& nameRight, const Callback<>& actionRight,
                       const std::string& nameLeft, const Callback<>& actionLeft, bool isClose = true,
                       int sortOrder = 0, const SceneArgument::Handler& actionEnd = {});

private:
    Routine OnStart(Ref<SceneArgument> args) override;
};

}  // namespace MrlApp::Parts::UI
