/*
 * Links the device to an account by id and password or through an outside service's page in the
 * browser. Both ways meet in _Link, which stores the account, logs in again and lets ReturnTitle
 * show the result. The browser way is split in two: OpenBrowser registers a callback for the
 * returning link, and _OnCloseCustomView removes it and reads the account. A device that is
 * already linked never gets the form.
 */
#include "title/account/ModalLoginUI.h"

#include "actions/VersionActions.h"
#include "api/GameAPIOperation.h"
#include "api/SceneSystemErrorConfirm.h"
#include "common/Localize.h"
#include "common/device/BrowserViews.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/response/AccountReplies.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "platform/net/Crypto.h"
#include "platform/net/Url.h"
#include "platform/storage/LocalStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "texts/Title.h"
#include "title/account/AccountLink.h"
#include "title/account/ModalCreatenewUI00.h"
#include "title/account/ModalDatalinkage.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalLoginUI);

namespace {

constexpr auto LoginButton = "BTN_login";

// Pairs a button with the UpdateInfos member that holds its address, so one loop in SetUp can wire
// every service.
struct OutsideService {
    const char* button;
    std::string UpdateInfos::* url;
};

constexpr std::array OutsideServices{
    OutsideService{"BTN_line", &UpdateInfos::urlLine},     OutsideService{"BTN_twitter", &UpdateInfos::urlTwitter},
    OutsideService{"BTN_google", &UpdateInfos::urlGoogle}, OutsideService{"BTN_facebook", &UpdateInfos::urlFacebook},
    OutsideService{"BTN_yahoo", &UpdateInfos::urlYahoo},   OutsideService{"BTN_siwa", &UpdateInfos::urlSiwa},
};

constexpr auto InstallIdKey = "Device.InstallId";
constexpr std::size_t InstallIdBytes = 16;

// Made once, at the first sign-in, and saved with the next commit of the store.
std::string InstallId() {
    // 16 bytes make 32 hex digits; a stored id of any other length is replaced by a new one.
    if (auto id = LocalStore::Find(InstallIdKey); id && id->size() == 2 * InstallIdBytes) return *id;
    std::string id = Crypto::Hex(Crypto::RandomBytes(InstallIdBytes));
    LocalStore::SetString(InstallIdKey, id);
    return id;
}

}  // namespace

Routine ModalLoginUI::SetUp() {
    // The replacement gets a null callback, so whoever opened the login is not called back on this
    // path.
    if (GameManager::UserData->Account->IsLinkaged()) {
        DeleteScene();
        ModalDatalinkage::Create(nullptr, SortingOrder);
        co_return;
    }
    co_await BorrowTitleTexts(this);
    OnClick("BTN_Close", CloseSound, Bind(this, &ModalLoginUI::_ActionClose));
    OnClick("BTN_sasou", DecideSound, Bind(this, &ModalLoginUI::_OnOpenNewRegist));
    OnClick(LoginButton, DecideSound, Bind(this, [this] { StartRoutine(this, _OnSendLogin()); }));
    for (const auto& service : OutsideServices) {
        // The address is copied when the dialog is set up; a later change to UpdateInfos reaches
        // the button only when the dialog is opened again.
        OnClick(service.button, DecideSound,
                Bind(this, [this, url = (*GameManager::UpdateInfos).*service.url] { OpenBrowser(url); }));
    }
    _SetUpFields();
}

void ModalLoginUI::_SetUpFields() {
    _idField = Require<InputField>("IF_Input_guild_name");
    _passwordField = Require<InputField>("IF_Input_guild_PR");
    // Ignores the text it is given and reads both fields, so the same callback serves either one.
    const Callback<void(const std::string&)> onInputChanged = Bind(this, [this](const std::string&) {
        Require<Button>(LoginButton)
            ->SetInteractable(!_idField->GetText().empty() && !_passwordField->GetText().empty());
    });
    _idField->onValueChanged.Add(onInputChanged);
    _passwordField->onValueChanged.Add(onInputChanged);
    // Run once by hand, since no change event has yet set the button for the fields' starting
    // texts.
    onInputChanged({});
    // The grey Log in says what it waits for, where a tap with a field empty went unanswered.
    Require<Button>(LoginButton)->onRefusedClick.Add(this, Bind(this, &ModalLoginUI::_OnFieldsEmpty));
}

void ModalLoginUI::_Tell(const std::string& message) {
    // While the title restarts or an urgent error is set, the message is dropped, not kept for
    // later.
    if (GameManager::IsTitleRestarting || SceneSystemErrorConfirm::UrgentSceneArgument) return;
    SceneSystemErrorConfirm::CreateOneButton(message, "OK", PutAwayWindow());
}

void ModalLoginUI::_OnFieldsEmpty() {
    Parts::UI::UICommonMessage::SayWhileGrey(
        Require<Button>(LoginButton), Localize("IDとパスワードを入力してからログインしてください。"), NextOrder());
}

void ModalLoginUI::_ActionClose() {
    DeleteScene();
    _sceneArg->CloseCallback.CallIfSet();
}

void ModalLoginUI::_OnOpenNewRegist() {
    ModalCreatenewUI00::Create(NextOrder());
    DeleteScene();
}

Routine ModalLoginUI::_OnSendLogin() {
    // A device whose account has a nickname already holds a game, so it is turned away before
    // anything is sent.
    if (GameManager::UserData->Account->IsSetNickname()) co_return _Tell(TitleText(TextLabel::TITLE_EXISTING_GAMEDATA));

    // Lives to the end of the routine, so it covers the request and the linking after it.
    TouchBlock block;
    WebForm form;
    form.AddField("username", _idField->GetText());
    form.AddField("password", _passwordField->GetText());
    // Tells the server this install from others at the same address, whose wrong guesses then do not lock it out.
    form.AddField("install_id", InstallId());
    const auto request = GameManager::GetAPI<Response::ResponseAccount>("sm_account.php", form, false);
    co_await request;
    if (request->IsError()) co_return _Tell(request->ErrorMessage);
    const auto reply = request->GetResponse();
    if (!reply) co_return;
    // An Ok answer with a blank key or id counts as a refusal, so _Link gets only an account it
    // can store.
    if (reply->ErrorCode() != ResponseCode::Ok || !AccountLink::IsUsable(reply->account))
        co_return _Tell(reply->Message());
    co_await _Link(reply->account);
}

void ModalLoginUI::OpenBrowser(const std::string& url) {
    if (!Url::IsWeb(url)) return _Tell(TitleText(TextLabel::TITLE_SIGNIN_UNAVAILABLE));
    // Registered before the launch, so that a link coming straight back finds its handler; a
    // failed launch takes it out again below.
    GameManager::SetUrlSchemCallback(Bind(this, &ModalLoginUI::_OnCloseCustomView));
    if (CustomTabs::LaunchURL(url)) return;
    GameManager::RemoveUrlSchemCallback();
    Parts::UI::UICommonMessage::Create(Localize("ブラウザを開けませんでした。"), {}, NextOrder());
}

void ModalLoginUI::_OnCloseCustomView(const std::string& param) {
    // Each launch accepts one return. If that holds no usable account, the dialog simply stays
    // open, and the next try registers the callback anew.
    GameManager::RemoveUrlSchemCallback();
    if (const auto account = AccountLink::ParseSignIn(param)) StartRoutine(this, _Link(account));
}

// Expects an account that is not null, which both callers have checked. The Ref is by value
// because the routine can outlive the caller that started it.
Routine ModalLoginUI::_Link(Ref<Response::Account> account) {
    TouchBlock block;
    AccountLink::RegistUserKey(account->user_key, account->view_id, account->is_name);
    co_await AccountLink::AgreeAndReLogin();
    // Reached even when the fresh login fails, as the link has been saved by then.
    ReturnTitle();
}

void ModalLoginUI::ReturnTitle() {
    if (GameManager::IsSceneLoaded(SceneId::SceneTitle)) {
        ModalDatalinkageResult::Create(nullptr, NextOrder());
        DeleteScene();
        return;
    }
    // Away from the title this dialog stays open under the result, because the callback needs it:
    // closing the result changes the scene and then removes this dialog.
    const auto gotoTitle = Bind(this, [this] {
        GameManager::SceneChange(SceneId::SceneTitle);
        DeleteScene();
    });
    ModalDatalinkageResult::Create(gotoTitle, NextOrder());
}

}  // namespace MrlApp::Scenes::Title
