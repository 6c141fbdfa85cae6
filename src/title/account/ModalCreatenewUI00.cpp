#include "title/account/ModalCreatenewUI00.h"

#include "actions/AccountActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "title/account/AccountLink.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalCreatenewUI00);
REGISTER_COMPONENT(ModalCompleteUI00);

namespace {

constexpr auto SendButton = "BTN_touroku";
constexpr auto IdWarning = "user_id/warning";

}  // namespace

Routine ModalCreatenewUI00::SetUp() {
    _WatchField("user_id/InputField", &RegistrationForm::id);
    _WatchField("password/InputField", &RegistrationForm::password);
    _WatchField("re_enter/InputField", &RegistrationForm::reEntry);
    CloseOnClick("BTN_Close");
    OnClick(SendButton, DecideSound, Bind(this, [this] { StartRoutine(this, SendRegist(_form.id, _form.password)); }));
    // The grey Create says what it waits for, where a tap with a field empty went unanswered.
    Require<Button>(SendButton)->onRefusedClick.Add(this, Bind(this, &ModalCreatenewUI00::_OnNotSendable));
    Require(IdWarning)->SetActive(false);
    _CheckFields();
    return {};
}

void ModalCreatenewUI00::_WatchField(std::string_view path, std::string RegistrationForm::* field) {
    Require<InputField>(path)->onValueChanged.Add(Bind(this, [this, field](const std::string& text) {
        _form.*field = text;
        _CheckFields();
    }));
}

void ModalCreatenewUI00::_CheckFields() {
    // Clearing the field leaves the refusal on show until another id is typed.
    if (!_form.id.empty()) Require(IdWarning)->SetActive(_form.IsIdRefused());
    Require("warning2")->SetActive(_form.HasProblem());
    // The red line names the problem, where one catch-all line never said that the two passwords differ.
    using Problem = RegistrationForm::Problem;
    switch (_form.FirstProblem()) {
        case Problem::None: break;
        case Problem::Length:
            Require<Text>("warning2")->SetText(Localize("IDとパスワードは8〜20文字で入力してください。"));
            break;
        case Problem::Differs:
            Require<Text>("warning2")
                ->SetText(Localize("2回入力したパスワードが違います。同じものを入力してください。"));
            break;
        case Problem::Refused:
            Require<Text>("warning2")
                ->SetText(Localize("このパスワードは使えません。推測されにくいものにしてください。"));
            break;
    }
    Require<Button>(SendButton)->SetInteractable(_form.CanSend());
}

void ModalCreatenewUI00::_OnNotSendable() {
    // A refusal or a problem already shows its red words; an empty field shows none.
    const bool isEmpty = _form.id.empty() || _form.password.empty() || _form.reEntry.empty();
    Parts::UI::UICommonMessage::SayWhileGrey(Require<Button>(SendButton),
                                             isEmpty ? Localize("IDとパスワードを2回入力してから作成してください。")
                                                     : Localize("赤い文字の内容を直してから作成してください。"),
                                             NextOrder());
}

Routine ModalCreatenewUI00::SendRegist(std::string userId, std::string pass) {
    TouchBlock block;
    const auto action = Make<ActionRegist>(userId, pass);
    co_await action->ASyncExecute();
    switch (action->Result->ResultCode) {
        case MirrelActionResultCode::Ok: co_await _Link(); break;
        case MirrelActionResultCode::NgAccountUsernameUsed: _form.errUserId = userId; break;
        case MirrelActionResultCode::NgAccountUsernamePassword: _form.errPassword = pass; break;
        // On the window's meadow, where the form showed dimmed round the refusal.
        default: UI::ModalCommon::Create(action->Result->Message, PutAwayWindow(), false);
    }
    _CheckFields();
}

Routine ModalCreatenewUI00::_Link() {
    const auto account = GameManager::UserData->Account;
    AccountLink::RegistUserKey(account->user_key, account->view_id, account->is_name);
    co_await AccountLink::AgreeAndReLogin();
    ModalCompleteUI00::Create(NextOrder());
    DeleteScene();
}

Routine ModalCompleteUI00::SetUp() {
    CloseOnClick("BTN_ok");
    return {};
}

}  // namespace MrlApp::Scenes::Title
