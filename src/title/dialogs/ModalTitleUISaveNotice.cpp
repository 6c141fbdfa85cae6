#include "title/dialogs/ModalTitleUISaveNotice.h"

#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUISaveNotice);

Routine ModalTitleUISaveNotice::SetUp() {
    Require<Text>("TX_message")->SetText(Strings::Replace(_sceneArg->Message, "\\n", "\n"));
    Require("BTN_login")->SetActive(_sceneArg->OffersSignIn);
    OnClick("BTN_login", DecideSound, Bind(this, [this] { _End(SignIn); }));
    OnClick("BTN_OK", DecideSound, Bind(this, [this] { _End(Ok); }));
    return {};
}

void ModalTitleUISaveNotice::_End(Answer answer) {
    DeleteScene();
    _sceneArg->CloseCallback.CallIfSet(answer);
}

}  // namespace MrlApp::Scenes::Title
