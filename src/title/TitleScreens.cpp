/*
 * Puts functions that open the nickname and login dialogs under registry keys, so that code can
 * open them by key without including their headers, and has the login bonuses' notices registered
 * in the same call.
 */
#include "core/Screens.h"
#include "title/account/ModalLoginUI.h"
#include "title/account/ModalNicknameInput00.h"

namespace MrlApp {

// The login bonuses' notices: title/bonus/BonusNotices.cpp.
namespace Scenes::Login {
void RegisterBonusNotices();
}  // namespace Scenes::Login

void RegisterTitleScreens() {
    Registry::Fill(Keys::OpenNicknameInput, [](Callback<void(std::string)> callback, int sortOrder, bool isNameChange) {
        Scenes::Title::ModalNicknameInput00::Create(callback, sortOrder, isNameChange);
    });
    Registry::Fill(Keys::OpenLogin, [](Callback<> actionEnd, int sortOrder) {
        Scenes::Title::ModalLoginUI::Create(actionEnd, sortOrder);
    });

    Scenes::Login::RegisterBonusNotices();
}

}  // namespace MrlApp
