/*
 * Takes a new id and password and confirms the registration in a second dialog. Edits reach _form
 * through _WatchField, and _CheckFields sets the warnings and the button from it.
 */
#pragma once

#include "title/TitleDialog.h"
#include "title/account/RegistrationForm.h"

namespace MrlApp::Scenes::Title {

// Gives the account an id and a password.
class ModalCreatenewUI00 : public TitleDialog<ModalCreatenewUI00> {
public:
    static constexpr auto SceneName = "modal_createnew_ui_00";
    static constexpr auto CanvasName = "CV_modal_createNew_ui_00";

    static void Create(int sortOrder) { Open(nullptr, sortOrder); }

private:
    Routine SetUp() override;
    void _WatchField(std::string_view path, std::string RegistrationForm::* field);
    void _CheckFields();
    void _OnNotSendable();
    // By value, so that a refusal noted in _form after the wait names the very texts that were
    // sent.
    Routine SendRegist(std::string userId, std::string pass);
    Routine _Link();

    // Keeps the refused id and password too, so typing either again disables the button.
    RegistrationForm _form;
};

// Says that this has been done.
class ModalCompleteUI00 : public TitleDialog<ModalCompleteUI00> {
public:
    static constexpr auto SceneName = "modal_complete_ui_00";
    static constexpr auto CanvasName = "CV_modal_complete_ui_00";

    static void Create(int sortOrder) { Open(nullptr, sortOrder); }

private:
    Routine SetUp() override;
};

}  // namespace MrlApp::Scenes::Title
