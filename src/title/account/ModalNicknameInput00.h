#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

struct ModalNicknameInput00Argument : TitleDialogArgument<void(const std::string&)> {
    ModalNicknameInput00Argument(Callback<void(const std::string&)> closeCallback, int sortOrder, bool isNameChange)
        : TitleDialogArgument(std::move(closeCallback), sortOrder), IsNameChange(isNameChange) {}

    bool IsNameChange;
};

// Takes the first nickname, which creates the account, or a new one for a player.
class ModalNicknameInput00 : public TitleDialog<ModalNicknameInput00, ModalNicknameInput00Argument> {
public:
    static constexpr auto SceneName = "modal_nickname_input_00";
    static constexpr auto CanvasName = "CV_modal_nickname_input_00";

    // After a rename, refused or not, the callback gets the profile's nickname; after a first one, an empty text.
    static void Create(const Callback<void(const std::string&)>& callback, int sortOrder, bool isNameChange) {
        Open(callback, sortOrder, isNameChange);
    }

private:
    Routine SetUp() override;
    void OnInput(const std::string& text);
    void _OnConfirm();
    Routine _RegistNewUser(std::string name);
    Routine _ChangeName(std::string name);
    void _End(const std::string& name);
};

}  // namespace MrlApp::Scenes::Title
