/*
 * Asks a question with two buttons and up to two warnings. The shorter Create overloads forward
 * step by step to the full one, which packs the texts, actions and button looks into one argument
 * and adds the scene. OnStart unpacks it after GameManager::Ready, and its Open call must precede
 * the button setup.
 */
#include "core/dialogs/ModalCommonWarn.h"

#include "platform/ui/Text.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalCommonWarn);

namespace {

// Both blocks hold a text of the same name, so the lookup starts from the block and not from the
// dialog. An empty warning hides the whole block, not just its text.
void ShowWarning(const Handle<SceneObject>& block, const std::string& warning) {
    block->SetActive(!warning.empty());
    block->Require<Text>("TX_warning00")->SetText(warning);
}

}  // namespace

void ModalCommonWarn::Create(const std::string& message, const std::string& warnMain, const std::string& warnSub,
                             const Callback<>& actionRight, const Callback<>& actionLeft, bool isCancel, int sortOrder,
                             const SceneArgument::Handler& actionEnd) {
    // The two empty names select the overload with captions and keep those of the art.
    Create(message, warnMain, warnSub, "", actionRight, "", actionLeft, isCancel, sortOrder, actionEnd);
}

void ModalCommonWarn::Create(const std::string& message, const std::string& warnMain, const std::string& warnSub,
                             ButtonData::Type typeRight, const std::string& nameRight, const Callback<>& actionRight,
                             ButtonData::Type typeLeft, const std::string& nameLeft, const Callback<>& actionLeft,
                             bool isCancel, int sortOrder, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalCommonWarnArgment>(message, warnMain, warnSub, actionRight, actionLeft, actionEnd,
                                                       isCancel, sortOrder);
    // The constructor has already set red on the left and green on the right; this puts the
    // caller's colours and names in their place. Right comes before left here, as in Create.
    argument->SetButtons(typeRight, nameRight, typeLeft, nameLeft);
    AddScene<ModalCommonWarn>(argument);
}

void ModalCommonWarn::Create(const std::string& message, const std::string& warnMain, const std::string& warnSub,
                             const std::string& nameRight, const Callback<>& actionRight, const std::string& nameLeft,
                             const Callback<>& actionLeft, bool isCancel, int sortOrder,
                             const SceneArgument::Handler& actionEnd) {
    // Callers who give no colours get green on the right and red on the left.
    Create(message, warnMain, warnSub, ButtonData::Type::Green, nameRight, actionRight, ButtonData::Type::Red, nameLeft,
           actionLeft, isCancel, sortOrder, actionEnd);
}

Routine ModalCommonWarn::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<ModalCommonWarnArgment>();
    if (!argument) co_return;

    Open(CanvasName, "TX_Message", *argument);
    ShowWarning(Require("warning_message1"), argument->WarnMain);
    ShowWarning(Require("warning_message2"), argument->WarnSub);
    SetupButtons(*argument);
    // Closing counts as the left choice: with IsCancel set, BTN_Close runs the same callback as
    // BTN_left, but with the close sound.
    SetupCloseButton(argument->IsCancel, argument->DataL.Callback);
}

}  // namespace MrlApp::Parts::UI
