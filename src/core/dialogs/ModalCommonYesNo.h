/*
 * Declares the two-button question and its argument. Two flags extend the shared two-button data:
 * one shows the close button, the other picks the action it runs. Create stores both, and OnStart
 * applies them when it sets up the buttons.
 */
#pragma once

#include "core/dialogs/ChoiceDialog.h"

namespace MrlApp::Parts::UI {

struct ModalCommonYesNoArgment : TwoButtonArgment {
    // Passes the right action before the left, the order the base constructor expects; the base
    // then stores them in DataR and DataL.
    ModalCommonYesNoArgment(std::string message, Callback<> actionRight, Callback<> actionLeft, Handler actionEnd,
                            bool isCancel, int sortOrder, bool isCancelCallActionL)
        : TwoButtonArgment(std::move(message), std::move(actionRight), std::move(actionLeft), std::move(actionEnd),
                           sortOrder),
          IsCancel(isCancel),
          IsCancelCallActionL(isCancelCallActionL) {}

    // Shows the close button.
    bool IsCancel;
    // The close button runs the left action rather than the right.
    bool IsCancelCallActionL;
};

// A question with "Yes" on the right and "No" on the left.
class ModalCommonYesNo : public ChoiceDialog {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_small_00.ab";
    static constexpr auto SceneName = "modal_small_00";
    // Also the canvas name of ModalCommon, whose scene is a different one.
    static constexpr auto CanvasName = "CV_ModalSmall_00";

    // By default the close button is shown and runs the left action. To make it run the right one,
    // a caller has to give isCancel, sortOrder and actionEnd as well, since the flag comes last.
    static void Create(const std::string& message, const Callback<>& actionRight, const Callback<>& actionLeft,
                       bool isCancel = true, int sortOrder = 0, const SceneArgument::Handler& actionEnd = {},
                       bool isCancelCallActionL = true);
    // The full form, to which the other overloads lead. Each side's colour, caption and action
    // stand together, right side first.
    static void Create(const std::string& message, ButtonData::Type typeRight, const std::string& nameRight,
                       const Callback<>& actionRight, ButtonData::Type typeLeft, const std::string& nameLeft,
                       const Callback<>& actionLeft, bool isCancel = true, int sortOrder = 0,
                       const SceneArgument::Handler& actionEnd = {}, bool isCancelCallActionL = true);
    static void Create(const std::string& message, const std::string& nameRight, const Callback<>& actionRight,
                       const std::string& nameLeft, const Callback<>& actionLeft, bool isCancel = true,
                       int sortOrder = 0, const SceneArgument::Handler& actionEnd = {},
                       bool isCancelCallActionL = true);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
};

}  // namespace MrlApp::Parts::UI
