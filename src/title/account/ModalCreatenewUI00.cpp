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

// The words naming a problem, said by the red line under the fields.
std::string ProblemWords(RegistrationForm::Problem problem) {
    using Problem = RegistrationForm::Problem;
    switch (problem) {
        case Problem::Length: return Localize("IDとパスワードは8〜20文字で入力してください。");
        case Problem::Differs: return Localize("2回入力したパスワードが違います。同じものを入力してください。");
        case Problem::Refused: return Localize("このパスワードは使えません。推測されにくいものにしてください。");
        case Problem::None: break;
    }
    return {};
}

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
    // Its words leave the fields and the red line in sight, where a word over "Password again" hid the field to fix.
    UI::UICommonMessage::KeepInSight(this, [dialog = Handle<ModalCreatenewUI00>(this)] {
        std::optional<UI::WordSight> sight;
        if (!dialog) return sight;
        sight.emplace();
        for (const auto* name : {"user_id", "password", "re_enter", "warning2"})
            sight->Keep(dialog->Require(name).Get());
        for (const auto* name : {SendButton, "BTN_Close"}) sight->Avoid(dialog->Require(name).Get());
        return sight;
    });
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
    if (_form.HasProblem()) Require<Text>("warning2")->SetText(ProblemWords(_form.FirstProblem()));
    Require<Button>(SendButton)->SetInteractable(_form.CanSend());
}

void ModalCreatenewUI00::_OnNotSendable() {
    // An empty field shows no red words; the red line under the fields names a problem already, so the word points
    // there rather than saying the same sentence a second time; a refused ID's red words stand under its field.
    const bool isEmpty = _form.id.empty() || _form.password.empty() || _form.reEntry.empty();
    const auto words = isEmpty              ? Localize("IDとパスワードを2回入力してから作成してください。")
                       : _form.HasProblem() ? Localize("入力欄の下の赤い文字のとおりに直してから作成してください。")
                                            : Localize("赤い文字の内容を直してから作成してください。");
    Parts::UI::UICommonMessage::SayWhileGrey(Require<Button>(SendButton), words, NextOrder());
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
