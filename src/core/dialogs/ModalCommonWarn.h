/*
 * Declares the warning dialog and its argument, which adds two warning lines and a close button
 * flag to the shared two-button data. The values travel from Create through the argument to
 * OnStart, which decides from them which parts of the art are shown.
 */
#pragma once

#include "core/dialogs/ChoiceDialog.h"

namespace MrlApp::Parts::UI {

struct ModalCommonWarnArgment : TwoButtonArgment {
    // Takes the right action before the left. Both have the same type, so swapping them still
    // compiles and gives each button the other's action.
    ModalCommonWarnArgment(std::string message, std::string warnMain, std::string warnSub, Callback<> actionRight,
                           Callback<> actionLeft, Handler actionEnd, bool isCancel, int sortOrder)
        : TwoButtonArgment(std::move(message), std::move(actionRight), std::move(actionLeft), std::move(actionEnd),
                           sortOrder),
          WarnMain(std::move(warnMain)),
          WarnSub(std::move(warnSub)),
          IsCancel(isCancel) {}

    // An empty line is left out.
    std::string WarnMain;
    // Independent of WarnMain: an empty WarnMain with a filled WarnSub leaves just the second
    // block visible.
    std::string WarnSub;
    // Shows the close button, which runs the left action.
    bool IsCancel;
};

// A question with up to two lines of warning.
class ModalCommonWarn : public ChoiceDialog {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_small_02.ab";
    static constexpr auto SceneName = "modal_small_02";
    // OnStart looks the canvas up by this name, so it has to match the art of the scene.
    static constexpr auto CanvasName = "CV_modal_small_02";

    // The default order is BaseSortingOrder, where ModalCommon and ModalCommonYesNo use 0. With
    // isCancel false the close button is hidden and the two choices remain.
    static void Create(const std::string& message, const std::string& warnMain, const std::string& warnSub,
                       const Callback<>& actionRight, const Callback<>& actionLeft, bool isCancel = true,
                       int sortOrder = BaseSortingOrder, const SceneArgument::Handler& actionEnd = {});
    // The full form, which builds the argument. An empty name keeps the caption of the art for
    // that button, whatever colour is chosen.
    static void Create(const std::string& message, const std::string& warnMain, const std::string& warnSub,
                       ButtonData::Type typeRight, const std::string& nameRight, const Callback<>& actionRight,
                       ButtonData::Type typeLeft, const std::string& nameLeft, const Callback<>& actionLeft,
                       bool isCancel = true, int sortOrder = BaseSortingOrder,
                       const SceneArgument::Handler& actionEnd = {});
    // Sets captions without colours; either one may be empty on its own.
    static void Create(const std::string& message, const std::string& warnMain, const std::string& warnSub,
                       const std::string& nameRight, const Callback<>& actionRight, const std::string& nameLeft,
                       const Callback<>& actionLeft, bool isCancel = true, int sortOrder = BaseSortingOrder,
                       const SceneArgument::Handler& actionEnd = {});

private:
    Routine OnStart(Ref<SceneArgument> args) override;
};

}  // namespace MrlApp::Parts::UI
