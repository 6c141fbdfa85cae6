/*
 * Shows a message, a warning and an OK button that skips the shared close routine. Create adds the
 * scene with its argument, and OnStart fills in the texts and binds the button.
 */
#include "core/dialogs/ModalCommonWarn2.h"

#include "core/sound/MrlSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalCommonWarn2);

void ModalCommonWarn2::Create(const std::string& message, const std::string& warnMain, const Callback<>& action,
                              int sortOrder, const SceneArgument::Handler& actionEnd) {
    AddScene<ModalCommonWarn2>(Make<ModalCommonWarn2Argment>(message, warnMain, action, actionEnd, sortOrder));
}

void ModalCommonWarn2::OnOkButton() {
    GameManager::PlaySE(MrlSE::se0000);
    DeleteScene();
}

Routine ModalCommonWarn2::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<ModalCommonWarn2Argment>();
    if (!argument) co_return;

    Open(CanvasName, "TX_Message", *argument);
    Require<Text>("TX_warning00")->SetText(argument->WarnMain);
    // StyleButton sets just the colour and caption. SetupButton would also bind a click that goes
    // through _OnButton and its close animation.
    StyleButton("BTN_OK", argument->DataOK);
    Require<Button>("BTN_OK")->onClick.Add(Bind(this, &ModalCommonWarn2::OnOkButton));
}

}  // namespace MrlApp::Parts::UI
