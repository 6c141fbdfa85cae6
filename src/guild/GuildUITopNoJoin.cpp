/*
 * Decides what a player sees on entering the guild: a member is handed to GuildUITop, an applicant
 * gets the pending view, and anyone else the view to join or found. GuildInfoAction reads the
 * standing and leaves the outcome in IsJoined, isRequest, _isRefused, _Info and _Guilds;
 * SetViewData draws from these. OnStart does this once, and _Refresh repeats it after a dialog or
 * when _AwaitAnswer learns that an application was answered. Since replies take time, the routines
 * check _isDeleted and IsJoined before they touch the views again.
 */
#include "guild/GuildUITopNoJoin.h"

#include "common/Localize.h"
#include "common/loader/LoadUnit.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "guild/ActionGuild.h"
#include "guild/GuildApplications.h"
#include "guild/GuildJoinDialogs.h"
#include "guild/ModalGuildUIBuild.h"
#include "help/HelpModalList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using namespace Parts::UI;
using Types::Guild::ViewerState;
using namespace Parts::UI;

REGISTER_COMPONENT(GuildUITopNoJoin);

namespace {

constexpr int TicketMax = 999999;
constexpr int ModalOrderMin = UISortOrder::MainMenuOnModal;
constexpr int TouchOrder = UISortOrder::Top;
// Seconds between two asks for the master's answer while the pending view stands.
constexpr double AnswerAskGap = 10;

}  // namespace

void GuildUITopNoJoin::Create(const Callback<>& actionEnd, int sortOrder, GuildUITop::GuildMode mode) {
    const auto argument = Make<SceneGuildNoJoinArgument>(sortOrder, mode);
    argument->HomeCallback = actionEnd;
    AddScene<GuildUITopNoJoin>(argument);
}

Routine GuildUITopNoJoin::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await Until(Farm::IsFarmFadeOutEnd);
    _sceneArg = args.As<SceneGuildNoJoinArgument>();
    if (!_sceneArg) _sceneArg = Make<SceneGuildNoJoinArgument>(100, GuildUITop::GuildMode::BaseInfo);
    HomeCallback = _sceneArg->HomeCallback;
    _SortOder = _sceneArg->SortOrder;
    // Dialogs stand at least two above this screen and not below the modal minimum: a screen at
    // 100 asks for 102 or that minimum, whichever is higher.
    _ModalOder = std::max(_SortOder + 2, ModalOrderMin);
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);

    co_await GuildInfoAction();
    // A member has already been handed on inside GuildInfoAction, so this scene must not build its
    // views.
    if (IsJoined || _isDeleted) co_return;
    // No view is up yet, so the farm is faded in before the message, which would otherwise have
    // nothing behind it.
    if (_isRefused) {
        Farm::FarmFadeIn();
        _OnRefused();
        co_return;
    }

    if (const auto unit = GameManager::GameText->Load(TextLabel::FILE_GUILD))
        co_await Until([unit] { return unit->IsDone(); });

    const auto canvas = Require(CanvasName);
    // The order comes from the caller, and _ModalOder was derived from the same number, so the two
    // must change together.
    canvas->GetComponent<Canvas>()->sortingOrder = _SortOder;
    _contents_mikanyuu1 = canvas->Require("contents_mikanyuu1");
    _contents_mikanyuu2 = canvas->Require("contents_mikanyuu2");
    _SetupButton(canvas->Require<Button>("ScreenTitle/BTN_Help"), Bind(this, &GuildUITopNoJoin::_OnOpenHelp), 1);
    _SetupButton(canvas->Require<Button>("ScreenTitle/BTN_Home"), Bind(this, &GuildUITopNoJoin::_OnGotoFarm), 3);
    _SetupButton(_contents_mikanyuu1->Require<Button>("BTN_join"), Bind(this, &GuildUITopNoJoin::_OnJoin), 1);
    _SetupButton(_contents_mikanyuu1->Require<Button>("BTN_build"), Bind(this, &GuildUITopNoJoin::_OnBuild), 1);
    _TX_guild_name = _contents_mikanyuu2->Require<Text>("TX_guild_name");
    // The pending view's grey Join and Found say why they are grey, where a tap went unanswered.
    for (const char* name : {"BTN_join", "BTN_build"})
        _contents_mikanyuu2->Require<Button>(name)->onRefusedClick.Add(
            this, Bind(this, &GuildUITopNoJoin::_OnApplicationWaits));
    _SetupButton(_contents_mikanyuu2->Require<Button>("BTN_torikeshi"), Bind(this, &GuildUITopNoJoin::_OnCancel), 1);
    SetViewData();

    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [this] { _SceneDelete(true); }));
    canvas->SetActive(!IsJoined);
    co_await Until(Farm::IsFarmFadeOutEnd);
    Farm::FarmFadeIn();
    // Started last, as a turn of the view needs the handles set above.
    StartRoutine(this, _AwaitAnswer());
}

// The master answers while the player may wait on the pending view, which stood unchanged until she left it: it asks
// now and then, and an answer turns the view and says so, as it would on her next visit.
Routine GuildUITopNoJoin::_AwaitAnswer() {
    // The loop runs for as long as the screen does, not just while an application is pending: one
    // may be sent, withdrawn and sent again meanwhile.
    while (!_isDeleted && !IsJoined) {
        co_await UnscaledSeconds(AnswerAskGap);
        // Not under a dialog of its own, whose end refreshes the view itself.
        if (_isDeleted || IsJoined || !isRequest || SceneRoot::FindLoaded<ModalGuildUIShinseiCancel>() ||
            SceneRoot::FindLoaded<HelpModalList>())
            continue;
        _MrlGuildAction->GetInfo();
        const auto reading = _MrlGuildAction->ASyncExecute();
        co_await reading;
        const auto info = ActionGuild::GetGetInfoResult(reading);
        // The state is checked again because it may have changed during the wait. Joiner means the
        // master hasn't answered yet; a failed reply is passed over in silence and asked again
        // after the gap.
        if (_isDeleted || IsJoined || !isRequest || !info->IsOk() || info->ViewerState == ViewerState::Joiner) continue;
        // Reads the standing a second time through GuildInfoAction, which also settles the
        // application and hands a new member on.
        co_await _Refresh();
    }
}

Routine GuildUITopNoJoin::GuildInfoAction() {
    _MrlGuildAction->GetInfo();
    const auto reading = _MrlGuildAction->ASyncExecute();
    co_await reading;
    const auto info = ActionGuild::GetGetInfoResult(reading);
    // Without the player's standing any view could be wrong, a member's included.
    _isRefused = !info->IsOk();
    // The earlier request, record and invitations stay as they were. The callers must test
    // _isRefused and show _refusal.
    if (_isRefused) {
        _refusal = info->Message;
        co_return;
    }
    // Cleared for each reply and set again just for a Joiner, so a withdrawn or refused
    // application falls back to the join view.
    isRequest = false;
    _Info = info->GuildInfo;
    // An answer that came while the player was away is told here, where she meets it.
    SettleApplication(info->ViewerState, info->GuildInfo);
    switch (info->ViewerState) {
        case ViewerState::MyGuild:
            // Set before anything else here, so that OnStart, _Refresh and _AwaitAnswer leave the
            // views alone.
            IsJoined = true;
            EndStart();
            _SceneDelete(true);
            // The tab asked for at the entry is kept, so the board key still ends on the board.
            GuildUITop::Create(HomeCallback, 100, _sceneArg->StartMode, {});
            co_return;
        case ViewerState::Joiner:
            // Without the guild applied to there is nothing to withdraw from.
            isRequest = static_cast<bool>(_Info);
            co_return;
        default: break;
    }
    // Reached by a player with neither a guild nor an application, the one case in which
    // invitations are shown.
    _MrlGuildAction->InvitedGuilds();
    const auto listing = _MrlGuildAction->ASyncExecute();
    co_await listing;
    const auto invited = ActionGuild::GetInvitedGuildsResult(listing);
    // A failed listing isn't reported; the invitations of the last good one stay.
    if (invited->IsOk()) _Guilds = invited->Guilds;
}

// Wraps the routine in a plain call, so that the dialogs can take it as their end action.
void GuildUITopNoJoin::SceneRefresh() { StartRoutine(this, _Refresh()); }

Routine GuildUITopNoJoin::_Refresh() {
    // Blocks touches while the standing is read, so no button acts on a view about to change. The
    // block is lifted before the outcome is shown.
    GameManager::SetTouchDisable(true, TouchOrder);
    co_await GuildInfoAction();
    GameManager::SetTouchDisable(false, TouchOrder);
    if (_isRefused) {
        _OnRefused();
    } else if (!IsJoined && !_isDeleted) {
        SetViewData();
    }
}

// Without a known standing the screen can't go on, so the message is followed by the way home.
void GuildUITopNoJoin::_OnRefused() {
    ModalCommon::Create(_refusal, {}, false, _ModalOder);
    _OnGotoFarm();
}

// Shows one of the two views and fills it. With isRequest set, _Info is there, as GuildInfoAction
// sets the flag from it.
void GuildUITopNoJoin::SetViewData() {
    const auto view = isRequest ? _contents_mikanyuu2 : _contents_mikanyuu1;
    _contents_mikanyuu1->SetActive(!isRequest);
    _contents_mikanyuu2->SetActive(isRequest);
    // Each view has its own ticket counter under the same path, so the handle is taken anew from
    // the one shown.
    _TX_guild_ticket_num = view->Require<Text>("guild_ticket/TX_Num");
    if (isRequest) {
        _TX_guild_name->SetPlainText(_Info->name);
        // Greyed rather than hidden, so that a tap reaches onRefusedClick and gets its
        // explanation.
        for (const char* name : {"BTN_join", "BTN_build"}) view->Require<Button>(name)->SetInteractable(false);
    } else {
        view->Require("BTN_join/IMG_ico_new")->SetActive(HasUnseenInvitation(_Guilds));
    }
    _TX_guild_ticket_num->SetText(Utility::GetNumString(GameManager::UserData->Profile->guildTicket, TicketMax, true));
}

void GuildUITopNoJoin::_SetupButton(const Handle<Button>& button, const Callback<>& action, int seNo) {
    if (!button) return;
    // The action is captured by value, since the reference parameter is gone by the time of the
    // click.
    button->onClick.Add(this, Bind(this, [action, seNo] {
                            GameManager::PlaySE(SoundNumber(seNo));
                            action();
                        }));
}

void GuildUITopNoJoin::_OnJoin() {
    ModalGuildUIJoin::Create(Bind(this, &GuildUITopNoJoin::SceneRefresh), _ModalOder, _Guilds);
    StartRoutine(this, _FollowJoinList());
}

// The list's close button runs no end action, only a request sent from it does; yet its invitations may have been
// seen there, so Join's New mark follows once the list has gone.
Routine GuildUITopNoJoin::_FollowJoinList() {
    // The dialog's scene isn't there at once. Without this first wait the second would pass
    // immediately, before the list had opened.
    co_await Until([] { return static_cast<bool>(SceneRoot::FindLoaded<ModalGuildUIJoin>()); });
    co_await Until([] { return !SceneRoot::FindLoaded<ModalGuildUIJoin>(); });
    // A request sent from the list may have turned the view meanwhile, and the mark belongs to the
    // join view alone.
    if (_isDeleted || IsJoined || isRequest) co_return;
    _contents_mikanyuu1->Require("BTN_join/IMG_ico_new")->SetActive(HasUnseenInvitation(_Guilds));
}

void GuildUITopNoJoin::_OnBuild() {
    // The dialog calls _SceneDelete with false after founding, when GuildUITop already uses the
    // guild texts. It gets HomeCallback to pass on to that screen.
    ModalGuildUIBuild::Create(Bind(this, &GuildUITopNoJoin::_SceneDelete), _ModalOder, HomeCallback);
}

void GuildUITopNoJoin::_OnApplicationWaits() {
    GameManager::PlaySE(MrlSE::se0003);
    UICommonMessage::Create(
        Localize("申請の返事を待っています。取り消すと、ほかのギルドに参加したり設立したりできます。"), {},
        UISortOrder::MessageOnModal);
}

void GuildUITopNoJoin::_OnCancel() {
    if (_Info) ModalGuildUIShinseiCancel::Create(Bind(this, &GuildUITopNoJoin::SceneRefresh), _ModalOder, _Info);
}

void GuildUITopNoJoin::_OnOpenHelp() { HelpModalList::Create(HelpId::Guild_BuildOrJoin, {}, _ModalOder); }

void GuildUITopNoJoin::_OnGotoFarm() {
    HomeCallback.CallIfSet();
    _SceneDelete(true);
}

// Pass false when another guild screen has taken over the texts; a removal here would take them
// from it.
void GuildUITopNoJoin::_SceneDelete(bool textRelease) {
    if (std::exchange(_isDeleted, true)) return;
    if (textRelease) GameManager::GameText->Remove(TextLabel::FILE_GUILD);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Guild
