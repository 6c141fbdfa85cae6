/*
 * Offers a new game or a login, and reports the outcome through _End: 0 for closing, 1 once the
 * nickname dialog has made an account.
 */
#include "title/account/ModalGamestart01.h"

#include "title/account/ModalLoginUI.h"
#include "title/account/ModalNicknameInput00.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalGamestart01);

Routine ModalGamestart01::SetUp() {
    OnClick("BTN_Close", CloseSound, Bind(this, [this] { _End(Closed); }));
    OnClick("BTN_newgame", DecideSound, Bind(this, &ModalGamestart01::_ActionNewgame));
    OnClick("BTN_login", DecideSound, Bind(this, &ModalGamestart01::_ActionLogin));
    return {};
}

void ModalGamestart01::_ActionNewgame() {
    // This dialog stays open beneath until the callback runs; false asks for a first name, not a
    // rename.
    ModalNicknameInput00::Create(Bind(this, [this](const std::string&) { _End(AccountCreated); }), NextOrder(), false);
}

void ModalGamestart01::_ActionLogin() {
    // Takes this dialog's own order, as it replaces it.
    ModalLoginUI::Create(nullptr, SortingOrder);
    DeleteScene();
}

void ModalGamestart01::_End(int result) {
    DeleteScene();
    _sceneArg->CloseCallback.CallIfSet(result);
}

}  // namespace MrlApp::Scenes::Title
