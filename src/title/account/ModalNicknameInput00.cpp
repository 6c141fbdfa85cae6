#include "title/account/ModalNicknameInput00.h"

#include "actions/AccountActions.h"
#include "actions/ProfileActions.h"
#include "core/dialogs/ModalCommon.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "title/account/AccountLink.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalNicknameInput00);

namespace {

constexpr auto NameField = "InputField";
constexpr auto ConfirmButton = "BTN_Kettei";
constexpr auto EmptyCover = "BTN_Kettei_off";
constexpr auto Warning = "warning";
constexpr auto EmptyWarning = "warning_empty";
constexpr auto ShortWarning = "warning_short";
constexpr auto Question = "TX_question";
constexpr auto RenameQuestion = "TX_rename";
constexpr int ShortestName = 4;

int CharacterCount(std::string_view text) {
    int count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}
constexpr auto Backdrop = "Backdrop";

}  // namespace

Routine ModalNicknameInput00::SetUp() {
    CloseOnClick("BTN_Close");
    CloseOnClick("BTN_Cancel");
    OnClick(ConfirmButton, DecideSound, Bind(this, &ModalNicknameInput00::_OnConfirm));
    // A tap on the grey OK of an empty field asks for a name rather than doing nothing.
    OnClick(EmptyCover, MrlSE::se0003, Bind(this, [this] {
                Require(Warning)->SetActive(false);
                Require(ShortWarning)->SetActive(false);
                Require(EmptyWarning)->SetActive(true);
                Require<InputField>(NameField)->Focus();
            }));
    Require<InputField>(NameField)->onValueChanged.Add(Bind(this, &ModalNicknameInput00::OnInput));
    Require(Warning)->SetActive(false);
    // A rename shows the name the player has, greyed in the empty field, and says that it is the one change the
    // server allows, where the field opened blank and the profile's rename button was gone afterwards without a word.
    // The field stays empty: an OK on the old name would spend the one change on nothing.
    if (_sceneArg->IsNameChange) {
        Require<InputField>(NameField)->SetHint(GameManager::UserData->Profile->nickname);
        Require(Question)->SetActive(false);
        Require(RenameQuestion)->SetActive(true);
    }
    OnInput(Require<InputField>(NameField)->GetText());
    Require(Backdrop)->SetActive(_sceneArg->IsNameChange);
    return {};
}

void ModalNicknameInput00::OnInput(const std::string& text) {
    Require<Button>(ConfirmButton)->SetInteractable(!text.empty());
    Require(EmptyCover)->SetActive(text.empty());
    if (!text.empty()) {
        Require(Warning)->SetActive(false);
        Require(EmptyWarning)->SetActive(false);
        Require(ShortWarning)->SetActive(false);
    }
}

void ModalNicknameInput00::_OnConfirm() {
    const std::string name = Require<InputField>(NameField)->GetText();
    // A first name too short is told so, where the server's refusal read as if the name were taken or rude; a rename
    // closes whatever the answer, and the profile tells the rule.
    if (!_sceneArg->IsNameChange && CharacterCount(name) < ShortestName) {
        Require(Warning)->SetActive(false);
        Require(ShortWarning)->SetActive(true);
        // The tap on OK took the keyboard from the field: it goes back, so that the next letters lengthen the name.
        Require<InputField>(NameField)->Focus();
        return;
    }
    StartRoutine(this, _sceneArg->IsNameChange ? _ChangeName(name) : _RegistNewUser(name));
}

Routine ModalNicknameInput00::_RegistNewUser(std::string name) {
    TouchBlock block;
    const auto action = Make<ActionInit>(name);
    co_await action->ASyncExecute();
    // A reply that was no answer about the name says what went wrong, and the name may be sent again.
    if (action->Result->ResultCode == MirrelActionResultCode::NgDataError) {
        UI::ModalCommon::Create(action->Result->Message, nullptr, false);
        co_return;
    }
    if (!action->Result->IsOk()) {
        Require(ShortWarning)->SetActive(false);
        Require(Warning)->SetActive(true);
        Require<InputField>(NameField)->Focus();
        co_return;
    }
    co_await AccountLink::PassOnConsent();
    _End({});
}

Routine ModalNicknameInput00::_ChangeName(std::string name) {
    TouchBlock block;
    co_await Make<ActionUserProfileNicknameSet>(name)->ASyncExecute();
    _End(GameManager::UserData->Profile->nickname);
}

void ModalNicknameInput00::_End(const std::string& name) {
    _sceneArg->CloseCallback.CallIfSet(name);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Title
