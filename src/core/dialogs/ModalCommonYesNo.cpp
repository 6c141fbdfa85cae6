/*
 * Asks a question with two buttons and an optional close button that can stand for either of them.
 * Each Create overload ends in the full one, which builds the argument and adds the scene. OnStart
 * waits for GameManager::Ready, reads the argument back and calls Open before it sets up the
 * buttons.
 */
#include "core/dialogs/ModalCommonYesNo.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalCommonYesNo);

void ModalCommonYesNo::Create(const std::string& message, const Callback<>& actionRight, const Callback<>& actionLeft,
                              bool isCancel, int sortOrder, const SceneArgument::Handler& actionEnd,
                              bool isCancelCallActionL) {
    // Empty names lead to the overload with captions, which supplies the colours, and leave the
    // captions to the art.
    Create(message, "", actionRight, "", actionLeft, isCancel, sortOrder, actionEnd, isCancelCallActionL);
}

void ModalCommonYesNo::Create(const std::string& message, ButtonData::Type typeRight, const std::string& nameRight,
                              const Callback<>& actionRight, ButtonData::Type typeLeft, const std::string& nameLeft,
                              const Callback<>& actionLeft, bool isCancel, int sortOrder,
                              const SceneArgument::Handler& actionEnd, bool isCancelCallActionL) {
    const auto argument = Make<ModalCommonYesNoArgment>(message, actionRight, actionLeft, actionEnd, isCancel,
                                                        sortOrder, isCancelCallActionL);
    // Replaces the constructor's default looks; the actions it stored stay as they are.
    argument->SetButtons(typeRight, nameRight, typeLeft, nameLeft);
    AddScene<ModalCommonYesNo>(argument);
}

void ModalCommonYesNo::Create(const std::string& message, const std::string& nameRight, const Callback<>& actionRight,
                              const std::string& nameLeft, const Callback<>& actionLeft, bool isCancel, int sortOrder,
                              const SceneArgument::Handler& actionEnd, bool isCancelCallActionL) {
    // The colours match the argument's own defaults: green for the right button, red for the left.
    Create(message, ButtonData::Type::Green, nameRight, actionRight, ButtonData::Type::Red, nameLeft, actionLeft,
           isCancel, sortOrder, actionEnd, isCancelCallActionL);
}

Routine ModalCommonYesNo::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<ModalCommonYesNoArgment>();
    if (!argument) co_return;

    Open(CanvasName, "TX_Message00", *argument);
    SetupButtons(*argument);
    // Just the callback is borrowed from the chosen button. With IsCancelCallActionL true, closing
    // runs actionLeft, as BTN_left does; with false it runs actionRight. If IsCancel is false the
    // choice has no effect, since SetupCloseButton then hides the button and ignores the action.
    SetupCloseButton(argument->IsCancel, (argument->IsCancelCallActionL ? argument->DataL : argument->DataR).Callback);
}

}  // namespace MrlApp::Parts::UI
