#include "core/Screens.h"
#include "title/account/ModalLoginUI.h"
#include "title/account/ModalNicknameInput00.h"

namespace MrlApp {

void RegisterTitleScreens() {
    Registry::Fill(Keys::OpenNicknameInput, [](Callback<void(std::string)> callback, int sortOrder, bool isNameChange) {
        Scenes::Title::ModalNicknameInput00::Create(callback, sortOrder, isNameChange);
    });
    Registry::Fill(Keys::OpenLogin, [](Callback<> actionEnd, int sortOrder) {
        Scenes::Title::ModalLoginUI::Create(actionEnd, sortOrder);
    });
}

}  // namespace MrlApp
