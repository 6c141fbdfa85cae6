/*
 * Runs the account deletion dialog. OnStart lays out the screen while _AskServer fetches the pass,
 * the deletion address and the guild state, and shows the canvas only if that was answered.
 * Ticking the notes unlocks Delete, which asks once more and then posts the key and the pass to
 * the address. A reply of "OK" replaces the account and tutorial data at once, and the remaining
 * records go after the return to the title; any other outcome gives the buttons back and changes
 * nothing on the phone.
 */
#include "options/ModalAccountDelete.h"

#include "actions/Command.h"
#include "api/GameAPIUtility.h"
#include "common/Localize.h"
#include "common/loader/LoadConfig.h"
#include "common/loader/LoadUnit.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonWarn2.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/TextLabel.h"
#include "data/response/AccountReplies.h"
#include "data/user/GameUserData.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserTutorial.h"
#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "texts/Option.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalAccountDelete);

namespace {

// Names and texts are paired by position. The loop in _BuildScreen counts the names, so both lists
// need the same length.
constexpr std::array NoteNames{"Note001", "Note002", "Note003"};
constexpr std::array NoteTexts{TextLabel::OPTION_DELETE_MODAL_NOTE_001, TextLabel::OPTION_DELETE_MODAL_NOTE_002,
                               TextLabel::OPTION_DELETE_MODAL_NOTE_003};
// The order matters: _Text takes the first file that has a text for the ID.
constexpr std::array TextFiles{TextLabel::FILE_OPTION, TextLabel::FILE_TITLE};

}  // namespace

void ModalAccountDelete::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalAccountDeleteArgment>();
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalAccountDelete>(argument);
}

// An https origin passes whatever its host, while any other scheme has to match the origin of
// apiUrl exactly. The empty test comes first because two addresses without an origin would
// otherwise compare as equal.
bool ModalAccountDelete::IsTrustedAddress(const std::string& deleteApi, const std::string& apiUrl) {
    const std::string origin = Url::Origin(deleteApi);
    if (origin.empty()) return false;
    return origin.starts_with("https://") || origin == Url::Origin(apiUrl);
}

// Account and Tutorial are not in this list, since _OnDelete has replaced them by the time this
// runs.
void ModalAccountDelete::_WipeRecords() {
    const auto& data = GameManager::UserData;
    data->ClearAlbum();
    data->ClearBanner();
    data->ClearCollection();
    data->ClearCostume();
    data->ClearCount();
    data->ClearExterior();
    data->ClearFarm();
    data->ClearNotice(true);
    data->ClearNoticeAdd();
    data->ClearOtomo();
    data->ClearOwner();
    data->ClearOwnerOtomo();
    data->ClearPost();
    data->ClearProfile();
    data->ClearQuest();
    data->ClearSend();
    data->ClearVisitor();
    // One save after all the clears writes them out together.
    Types::GameUserData::Save(data);
}

Routine ModalAccountDelete::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<ModalAccountDeleteArgment>();
    if (!_argument) co_return;
    _canvas = SetUICanvas(CanvasName, _argument->SortOrder);
    _clickEvents = Make<ClickEvents>();
    _clickEvents->SetCurrentLayer(0);

    // Side by side; the dialog shows once both are through.
    const auto screen = StartRoutine(this, _BuildScreen());
    // Both routines are already running before the first wait, so the order of the two waits does
    // not matter. _BuildScreen uses _clickEvents, which therefore has to be made above.
    const auto server = StartRoutine(this, _AskServer());
    co_await screen;
    co_await server;
    // The canvas has not been shown yet at this point, so the scene can go without its closing
    // animation.
    if (!_isAnswered) {
        DeleteScene();
        co_return;
    }
    // With the notes hidden nothing can be ticked, and only _OnTick ever enables Delete, so it
    // stays grey for a guild member.
    if (_joinGuild) {
        Require("Notes")->SetActive(false);
        Require("Window/TX_Message")->SetActive(false);
        // Else the body stands empty but for the warning line.
        Require("GuildNote")->SetActive(true);
        Require<Text>("warning_message/TX_warning00")->SetText(_Text(TextLabel::OPTION_DELETE_MODAL_JOIN_GUILDS));
    }
    _canvas->SetActive(true);
    GameManager::SetBackTransBG(true, _argument->SortOrder - 1);
}

Routine ModalAccountDelete::_BuildScreen() {
    std::vector<Ref<Common::Loader::LoadUnit>> loads;
    for (const char* file : TextFiles) {
        const auto load = GameManager::GameText->Load(file);
        // A file that was there already belongs to someone else.
        if (load) _loadedTexts.emplace_back(file);
        // Empty loads are kept in the list, and the wait below counts them as done.
        loads.push_back(load);
    }
    // The texts set below come from these files, so none may be read before the loads are through.
    // The condition holds its own copy of the list.
    co_await Until(
        [loads] { return std::ranges::all_of(loads, [](const auto& load) { return !load || load->IsDone(); }); });

    Require<Text>("warning_message/TX_warning00")->SetText(_Text(TextLabel::OPTION_DELETE_MODAL_CAPTION));
    Require<Text>("Window/TX_Message")->SetText(_Text(TextLabel::OPTION_DELETE_MODAL_MESSAGE));
    for (int i = 0; i < CountOf(NoteNames); ++i) {
        const auto note = Require(NoteNames.at(i));
        const auto base = note->Require<Image>("IMG_select_base");
        // The position in _checks is the note's index, which _OnTick uses to find the mark again.
        _checks.push_back(base->Owner()->Require("IMG_select_check"));
        _clickEvents->AddClick(0, base, Bind(this, [this, i] { return _OnTick(i); }), {}, {}, MrlSE::se0001);
        note->Require<Text>("TX_Consent")->SetText(_Text(NoteTexts.at(i)));
    }
    _clickEvents->AddClick(0, Require<Button>("BTN_Cancel"), Bind(this, &ModalAccountDelete::_OnCancel), {}, {},
                           MrlSE::se0002);
    _deleteButton = Require<Button>("BTN_Delete");
    _clickEvents->AddClick(0, _deleteButton, Bind(this, &ModalAccountDelete::_OnDelete), {}, {}, MrlSE::se0000);
    _deleteButton->SetInteractable(false);
    // The grey Delete says what it waits for, where a tap before all three ticks went unanswered.
    _deleteButton->onRefusedClick.Add(this, Bind(this, &ModalAccountDelete::_OnNotDeletable));
}

Routine ModalAccountDelete::_AskServer() {
    // A refused reply leaves _isAnswered false, and OnStart then removes the dialog. The flag is
    // set last, when the pass, the address and the guild state are all in place.
    const auto reply = co_await Send<Response::ResponseDeleteAccount>("sm_pre_delete_account.php");
    if (IsRefused(reply)) co_return;
    _passcode = reply->passcode;
    _apiUrl = reply->delete_api;
    _joinGuild = reply->join_guild != 0;
    _isAnswered = true;
}

std::string ModalAccountDelete::_Text(int id) const {
    for (const auto& file : TextFiles) {
        std::string text = GameManager::GameText->GetText(file, id);
        if (!text.empty()) return text;
    }
    return {};
}

Routine ModalAccountDelete::_OnTick(int index) {
    const auto& check = _checks.at(index);
    check->SetActive(!check->IsActiveSelf());
    // Looks at every mark after each tap: the third tick enables Delete, and taking any one back
    // greys it again.
    _deleteButton->SetInteractable(std::ranges::all_of(_checks, [](const auto& mark) { return mark->IsActiveSelf(); }));
    co_return;
}

void ModalAccountDelete::_OnNotDeletable() {
    // A guild member has no notes to tick: the warning line says to leave the guild.
    UICommonMessage::SayWhileGrey(_deleteButton,
                                  _joinGuild ? _Text(TextLabel::OPTION_DELETE_MODAL_JOIN_GUILDS)
                                             : Localize("3つの項目すべてにチェックを入れてから削除してください。"),
                                  _argument->SortOrder + 10);
}

Routine ModalAccountDelete::_OnDelete() {
    const int order = _argument->SortOrder + 10;
    // 0 means no answer yet, 1 yes and 2 no. Without this reset, the "no" of an earlier try would
    // end the wait below at once.
    _confirmNo = 0;
    // The small question, and what follows it, would leave Cancel and Delete showing dimmed below it.
    _ShowButtons(false);
    // The answer that destroys is the red one, and the green keeps the account.
    ModalCommonYesNo::Create(_Text(TextLabel::OPTION_DELETE_MODAL_CONFIRM_MSG), ButtonData::Type::Red, Localize("はい"),
                             Bind(this, [this] { _confirmNo = 1; }), ButtonData::Type::Green, Localize("いいえ"),
                             Bind(this, [this] { _confirmNo = 2; }), true, order);
    co_await Until([this] { return _confirmNo != 0; });
    if (_confirmNo != 1) {
        _ShowButtons(true);
        co_return;
    }

    co_await Seconds(1);
    Ref<HttpRequest> request;
    // If the address is turned down, request stays null and the player gets the same error as
    // after a failed post. Neither the key nor the pass has been sent then.
    if (IsTrustedAddress(_apiUrl, LoadConfig::ApiURL)) {
        WebForm form;
        form.AddField("user_key", Base64::Encode(GameManager::UserData->Account->user_key));
        form.AddField("passcode", _passcode);
        request = HttpRequest::Post(_apiUrl, form, Scenes::Global::GameAPIUtility::CommandLimits);
        co_await request;
    }
    // A request that went through is not enough: the body has to be exactly "OK". A body with even
    // a line break after it counts as a failure, and the account stays.
    const bool isDeleted = request && request->IsOk() && request->Body() == "OK";
    request = nullptr;
    if (!isDeleted) {
        // The buttons return only when the warning closes, after which Delete can be tried again
        // with the same pass.
        ModalCommonWarn2::Create(_Text(TextLabel::OPTION_DELETE_MODAL_REGIST_ERROR_MSG),
                                 _Text(TextLabel::OPTION_DELETE_MODAL_REGIST_ERROR_CAPTION), {}, order,
                                 Bind(this, [this](const Ref<SceneArgument>&) { _ShowButtons(true); }));
        co_return;
    }
    // The keys go at once, so that a phone switched off now holds no account. The farm still on screen reads
    // its records until the title has replaced it, so they are cleared once it has gone.
    const auto& data = GameManager::UserData;
    // Both objects are swapped for new ones and marked as modified before the single save that
    // follows.
    data->Account = Make<Types::UserAccount>();
    data->Account->SetModify();
    data->Tutorial = Make<Types::UserTutorial>();
    data->Tutorial->SetModify();
    Types::GameUserData::Save(data);
    ModalCommon::Create(
        _Text(TextLabel::OPTION_DELETE_MODAL_DELETE_MSG),
        [] {
            // This callback captures nothing and starts the wipe with no owner, so neither depends
            // on the dialog still being there after the restart.
            GameManager::ResetVolatilityData();
            GameManager::RestartToTitle();
            StartRoutine(nullptr, _WipeWhenLeft());
        },
        false, order);
}

// Passes straight through when no farm is open.
Routine ModalAccountDelete::_WipeWhenLeft() {
    co_await Until([] { return !GameManager::FarmMgr(); });
    _WipeRecords();
}

void ModalAccountDelete::_ShowButtons(bool isShown) { Require("Window/Buttons")->SetActive(isShown); }

Routine ModalAccountDelete::_OnCancel() { co_await CloseWithAnimation(); }

void ModalAccountDelete::OnDestroy() {
    // The text store may already be gone when the scene is destroyed. Otherwise only the files
    // this dialog loaded are removed: if FILE_TITLE was there before, just FILE_OPTION goes.
    if (!GameManager::GameText) return;
    for (const auto& file : _loadedTexts) GameManager::GameText->Remove(file);
}

}  // namespace MrlApp::Parts::UI
