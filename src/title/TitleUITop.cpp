/*
 * Runs the title screen from its start to the point where the game can be entered. The start asks
 * the server, loads the title's texts and the legal notations, and binds the controls; a failed
 * request ends it there. LoginFlow then takes the first matter still open, in the order update,
 * maintenance, save trouble, terms, privacy. Save trouble leads back into LoginFlow, while an
 * agreed consent leads on to the next one or to _SetReady. These steps read _updateInfos, so none
 * may run before VersionCheck has filled it.
 */
#include "title/TitleUITop.h"

#include "actions/LegalTextActions.h"
#include "actions/VersionActions.h"
#include "common/Localize.h"
#include "common/SerializePlayerPrefs.h"
#include "common/device/JsBegin.h"
#include "common/loader/LoadConfig.h"
#include "common/loader/LoadManager.h"
#include "common/loader/LoaderMain.h"
#include "core/SystemError.h"
#include "core/dialogs/ModalCommonYesNoMedium.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/user/GameUserData.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserVersion.h"
#include "platform/anim/Animator.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/Resources.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "texts/Title.h"
#include "title/account/ModalLoginUI.h"
#include "title/dialogs/ModalMaintenance00.h"
#include "title/dialogs/ModalTitleUIAgreement.h"
#include "title/dialogs/ModalTitleUISaveNotice.h"
#include "title/dialogs/ModalTitleUISupport.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(TitleUITop);

namespace {

constexpr int ConsentOrder = UISortOrder::ModalDefault;
constexpr int SideDialogOrder = ConsentOrder + 2;
constexpr int StopDialogOrder = UISortOrder::MainMenuOnModal;
constexpr auto PictureButton = "BG_title00";

void RestartFromLogo() { GameManager::SystemSceneChange(SceneId::SceneLogo); }

// Null makes _ChoosePicture keep the normal picture. An empty path, or one the check refuses,
// gives null without a load.
Ref<Sprite> LoadSpecialPicture(const std::string& path) {
    return !path.empty() && Files::IsSafeRelativePath(path) ? Resources::BuiltIn()->Load<Sprite>(path) : nullptr;
}

}  // namespace

// ---- Start

Routine TitleUITop::_Start() {
    // The scenery shows at once, also behind the network error while the server does not answer; its prompt and
    // buttons wait for the checks.
    const auto canvas = Require(CanvasName);
    canvas->SetActive(true);
    GameManager::SetSceneInStartOk();
    co_await VersionCheck();
    // Still null means that VersionCheck failed and has dealt with the failure itself, so the
    // start just ends.
    if (!_updateInfos) co_return;
    // Must come before the controls and SetData, because TitleText gives nothing until these texts
    // are loaded.
    co_await LoadTitleTexts();
    _SetUpControls(canvas);
    SetData();
    co_await _LoadNotations();
    if (!GameManager::GameText->IsLoaded(TextLabelManual::FILE_VARIOUS_NOTATIONS)) co_return;
    canvas->SetActive(true);
    LoginFlow();
    GameManager::SetSceneInStartOk();
}

Routine TitleUITop::VersionCheck() {
    co_await Until([] { return GameManager::Loader()->IsValidUrl; });
    const auto action = Make<ActionCheck>();
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        _updateInfos = action->updateInfos;
    } else {
        _ShowStartFailure(*action->Result);
    }
}

Routine TitleUITop::_LoadNotations() {
    using namespace TextLabelManual;
    // The texts of an earlier visit go first. Otherwise, after a failed request, IsLoaded would
    // still say yes in _Start and the flow would go on with old terms.
    GameManager::GameText->Remove(FILE_VARIOUS_NOTATIONS);
    const auto action = Make<ActionGetVariousNotations>();
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto texts = action->GetResult(operation);
    if (!texts) {
        _ShowStartFailure(*operation->Result);
        co_return;
    }
    GameManager::GameText->AddItems(FILE_VARIOUS_NOTATIONS, {{VN_TERMS_OF_SERVICE, texts->tos},
                                                             {VN_PRIVACY_POLICY, texts->pp},
                                                             {VN_COPYRIGHT, texts->cr},
                                                             {VN_PAYMENT_METHOD, texts->pm},
                                                             {VN_TRADE_LAW, texts->st}});
}

void TitleUITop::_ShowStartFailure(const MirrelActionResult& result) {
    // The request layer has told the player already.
    if (GameManager::IsTitleRestarting) return;
    SystemError::Tell(this, result.Message.empty() ? Localize("サーバーエラー") : result.Message, &RestartFromLogo);
}

// Returns the part of the canvas that holds the picture in use. A canvas without a "Normal" child
// has a single picture and is returned itself; else just one of the two children is left active.
Handle<SceneObject> TitleUITop::_ChoosePicture(const Handle<SceneObject>& canvas) const {
    const auto normal = canvas->Find("Normal");
    if (!normal) return canvas;
    const auto special = canvas->Require("Special");
    const auto sprite = LoadSpecialPicture(_updateInfos->pathTitleImage);
    normal->SetActive(!sprite);
    special->SetActive(static_cast<bool>(sprite));
    if (!sprite) return normal;
    special->Require<Image>(PictureButton)->sprite = sprite;
    return special;
}

void TitleUITop::_SetUpControls(const Handle<SceneObject>& canvas) {
    // The picture comes first, since the start button and the first animator are looked up on the
    // one chosen.
    const auto picture = _ChoosePicture(canvas);
    _Anim = picture->GetComponent<Animator>();
    _AnimBtn = canvas->Require<Animator>("buttons");
    _AnimVersion = canvas->Require<Animator>("version");
    StartBtn = picture->Require<Button>(PictureButton);
    // Added directly and not through BindButton, so that GameStart can remove this same binding
    // and add it again.
    StartBtn->onClick.Add(Bind(this, &TitleUITop::_OnTitleTap));
    BindButton(this, "BTN_support", DecideSound, [] { ModalTitleUISupport::Create(SideDialogOrder); });
    BindButton(this, "BTN_renkei", DecideSound, Bind(this, &TitleUITop::_OnRenkei));
    BindButton(this, "BTN_cashe_clear", DecideSound, &_OnCasheClear);
}

// Runs at the start and again as the callback of the login dialog, so that the ID line follows a
// change of account.
void TitleUITop::SetData() {
    const auto fill = [](int textId, const std::string& number) {
        return Strings::Replace(TitleText(textId), "#num#", number);
    };
    Require<Text>("TX_version")->SetText(fill(TextLabel::TITLE_APP_VERSION, JsBegin::GetGameVersion()));

    const auto profile = SerializePlayerPrefs::Load<UserProfile>(GameUserData::DataKeyProfile);
    // Both a stored profile and a registered account are needed. A null profile makes this false,
    // which keeps the line below from reading it.
    const bool hasId = profile && GameManager::UserData->Account->IsRegistUser();
    const auto idLine = Require<Text>("TX_ID");
    idLine->SetText(hasId ? fill(TextLabel::TITLE_ID, profile->publicSearchKey) : "ID:---.---.---");
    idLine->Owner()->SetActive(hasId);
}

// ---- What must be settled before the tap

void TitleUITop::LoginFlow() {
    // Takes one matter per call, and the order counts: an update or maintenance stops the player
    // before any consent is asked. With both versions at 0 and nothing else open, the terms are
    // asked here, SendAgree then asks for the privacy policy, and only its second run reaches
    // _SetReady.
    const auto version = GameManager::UserData->Version;
    if (_updateInfos->isUpdateApp) {
        _OpenVersionUp();
    } else if (_updateInfos->isMaintenance) {
        ModalMaintenance00::Create(&RestartFromLogo, StopDialogOrder, _updateInfos->maintenanceText,
                                   MaintenaceType::Maintenace);
    } else if (!_isSaveTold && (GameUserData::Trouble.IsAny() || SerializePlayerPrefs::WriteProblem() ||
                                !Platform::Settings::Current().standInState.empty())) {
        // Before the consent, which a damaged save asks again, so that the player knows why.
        StartRoutine(this, _TellOfSaveTrouble());
    } else if (version->agreementVersion == 0 || _updateInfos->isUpdateTermsOfService) {
        // After an update of the terms the earlier consent no longer counts, so the version is 0
        // again until SendAgree sets it to 1.
        version->agreementVersion = 0;
        _AskConsent(VersionAgreeType::TermsOfService);
    } else if (_NeedsPrivacyConsent()) {
        version->policyVersion = 0;
        _AskConsent(VersionAgreeType::PrivacyPolicy);
    } else {
        _SetReady();
    }
}

void TitleUITop::_OpenVersionUp() {
    const auto toStore = Bind(this, [this, url = _updateInfos->urlStore] {
        // Once the store has opened, the title starts over, so the version is checked again.
        if (Device::OpenUrl(url)) return RestartFromLogo();
        // With no browser the store cannot open, and starting over brought the same notice back with no word: it
        // stays, and says so, as Support's Official site does.
        UI::UICommonMessage::Create(Localize("ブラウザを開けませんでした。"), {}, StopDialogOrder + 2);
        StartRoutine(this, _ReopenVersionUp());
    });
    ModalMaintenance00::Create(toStore, StopDialogOrder, TitleText(TextLabel::TITLE_APP_VERSIONUP_MESSAGE),
                               MaintenaceType::VersionUp);
}

// The notice closing now is still there until the frame ends, and a second of its scene is not added beside it.
Routine TitleUITop::_ReopenVersionUp() {
    co_await NextFrame();
    co_await NextFrame();
    _OpenVersionUp();
}

void TitleUITop::_AskConsent(VersionAgreeType type) {
    using namespace TextLabelManual;
    // The type is captured so that the answer is recorded for the consent that was asked. Any
    // answer but Agree starts over from the logo, so there is no way past a refusal.
    const auto onAnswer = Bind(this, [this, type](AgreementResult result) {
        if (result == AgreementResult::Agree) {
            StartRoutine(this, SendAgree(type));
        } else {
            RestartFromLogo();
        }
    });
    const bool isTerms = type == VersionAgreeType::TermsOfService;
    ModalTitleUIAgreement::Create(
        onAnswer, ConsentOrder,
        GameManager::GameText->GetText(FILE_VARIOUS_NOTATIONS, isTerms ? VN_TERMS_OF_SERVICE : VN_PRIVACY_POLICY),
        isTerms ? AgreementType::TermsOfService : AgreementType::PrivacyPolicy);
}

bool TitleUITop::_NeedsPrivacyConsent() const {
    return _updateInfos->isUpdatePrivacyPolicy || GameManager::UserData->Version->policyVersion == 0;
}

// The device keeps the consent even when the server did not take it.
Routine TitleUITop::SendAgree(VersionAgreeType type) {
    {
        // The block lasts only for the request. The braces end it before the next dialog, which
        // needs touches, can open.
        TouchBlock block;
        co_await Make<ActionVersionAgree>(type)->ASyncExecute();
    }
    const bool isTerms = type == VersionAgreeType::TermsOfService;
    const auto version = GameManager::UserData->Version;
    (isTerms ? version->agreementVersion : version->policyVersion) = 1;
    version->SetModify();
    GameManager::SaveUserData();
    // Only the terms lead on to the policy. The server's update flags stay set for the whole
    // visit, so testing isUpdatePrivacyPolicy after the policy itself, or going back through
    // LoginFlow, would ask for the same consent again without end.
    if (isTerms && _NeedsPrivacyConsent()) {
        _AskConsent(VersionAgreeType::PrivacyPolicy);
    } else {
        _SetReady();
    }
}

void TitleUITop::_SetReady() {
    for (const auto& animator : {_Anim, _AnimBtn, _AnimVersion}) animator->SetBool("start", true);
    // Once the consent is settled.
    if (_isSignInAsked) _OnRenkei();
}

// A save that cannot be written is told at every visit of the title, as long as it lasts. The rest of the login
// flow follows.
Routine TitleUITop::_TellOfSaveTrouble() {
    // The trouble is moved out, so the shared record is empty from here on and the notices are
    // worded from this copy.
    const SaveTrouble trouble = std::exchange(GameUserData::Trouble, {});
    const auto version = GameManager::UserData->Version;
    const bool isConsentAsked = version->agreementVersion == 0 || version->policyVersion == 0;
    std::optional<SaveWriteProblem> writeProblem;
    if (const auto path = SerializePlayerPrefs::WriteProblem()) {
        writeProblem = {*path, SerializePlayerPrefs::WriteTrouble(), SerializePlayerPrefs::IsUnread()};
    }
    const auto notices = WordSaveNotices(trouble, writeProblem, Platform::Settings::Current().standInState,
                                         GameManager::UserData->Account->IsRegistUser(), isConsentAsked);
    // Each notice waits for the answer to the one before. With no notices the flow simply goes on.
    for (const SaveNoticeWording& notice : notices) {
        std::string message = Strings::Replace(TitleText(notice.textId), "#path#", notice.path);
        if (notice.why) message = Strings::Replace(message, "#why#", TitleText(*notice.why));
        for (const int line : notice.lines) message += "\\n" + TitleText(line);
        const auto answer = UI::UIUtility::CreateWaitProcedure();
        ModalTitleUISaveNotice::Create(answer->EndInt(), StopDialogOrder, message, notice.offersSignIn);
        co_await answer;
        // One choice to sign in is enough, and later answers do not undo it. It is only noted
        // here; _SetReady opens the login dialog.
        if (answer->IntArgument() == ModalTitleUISaveNotice::SignIn) _isSignInAsked = true;
    }
    // Comes after the last answer, so a game closed between two notices has not settled the
    // trouble yet.
    if (trouble.IsAny()) GameUserData::SettleTrouble();
    // Must be set before LoginFlow runs again: a write problem that lasts would otherwise lead
    // straight back here, over and over.
    _isSaveTold = true;
    LoginFlow();
}

// ---- Side buttons

void TitleUITop::_OnRenkei() { ModalLoginUI::Create(Bind(this, &TitleUITop::SetData), SideDialogOrder); }

void TitleUITop::_OnCasheClear() {
    UI::ModalCommonYesNoMedium::Create(TitleText(TextLabel::TITLE_CACHECLEAR_COMFIRM_TEXT), &OnCacheClearOK, nullptr,
                                       false, ConsentOrder);
}

void TitleUITop::OnCacheClearOK() {
    const auto loader = GameManager::Loader();
    // Loaded resources are let go before the cache they came from is cleared, and the download
    // list is emptied last, before the restart.
    loader->UnloadResourceAll(true);
    BundleCache::Clear();
    loader->Manager()->NewDownloadListClear();
    RestartFromLogo();
    // Goes up by one with each clear, so a stored 3 becomes 4.
    LoadConfig::SetCacheClearNum(LoadConfig::CacheClearNum() + 1);
}

}  // namespace MrlApp::Scenes::Title
