/*
 * Runs the two modal dialogs of the guild screen: one acts on a single member, the other dissolves
 * the guild. Each static Create packs its arguments into a scene argument and adds the scene;
 * OnStart unpacks them, opens the frame inherited from GuildDialog, wires the buttons and shows
 * the window last. Requests go through an action object: choose the operation, run ASyncExecute,
 * await it, then read the typed result from the same handle. On success a dialog closes itself and
 * then reports to its caller through a callback it copied beforehand, because OnDestroy clears the
 * stored one.
 */
#include "guild/GuildMemberDialogs.h"

#include "actions/ActionUserSearch.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserSearch.h"
#include "guild/ActionGuild.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "texts/Guild.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using Parts::ActionUserSearch;
using namespace Parts::UI;
using Types::Guild::Member;
using Types::Guild::UserGuild;

REGISTER_COMPONENT(ModalGuildUIMember);
REGISTER_COMPONENT(ModalGuildUIKaisan);

namespace {

// Shared by the touch block in MemberAction and by the manual disable and enable pair in
// ActionGuildBreak.
constexpr int TouchOrder = UISortOrder::Top;

// Carries the values from Create to OnStart, which runs later as a routine and so cannot take them
// as plain parameters.
struct SceneGuildMemberArgument : SceneArgument {
    Callback<void(Ref<UserGuild>)> EndCallback;
    Ref<Member> Member_;
    int SortOrder = 0;
};

struct SceneGuildKaisanArgument : SceneArgument {
    Callback<> EndCallback;
    Callback<> BreakCallback;
    int SortOrder = 0;
};

std::string GuildText(int id) { return GameManager::GameText->GetText(TextLabel::FILE_GUILD, id); }

}  // namespace

// ---- Member

void ModalGuildUIMember::Create(const Callback<void(Ref<UserGuild>)>& actionEnd, int sortOrder,
                                const Ref<Member>& member) {
    const auto argument = Make<SceneGuildMemberArgument>();
    argument->EndCallback = actionEnd;
    argument->Member_ = member;
    argument->SortOrder = sortOrder;
    AddScene<ModalGuildUIMember>(argument);
}

Routine ModalGuildUIMember::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<SceneGuildMemberArgument>();
    // Without a member there is nothing to fill in, so the routine ends before any frame is
    // opened.
    if (!argument || !argument->Member_) co_return;
    EndCallback = argument->EndCallback;
    _MemberData = argument->Member_;
    _MrlSearchAction = Make<ActionUserSearch>(GameManager::UserData->Profile);
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);
    // Awaited before the frame opens, so the assist mark and the comment below can be filled in
    // one pass. If the search fails, _MemberDetail stays null and the dialog still opens with what
    // _MemberData holds.
    co_await SetMemberDetail(_MemberData->publicSearchKey);

    // Sets _canvas, _window and _SortOrder; the button setup and text lookups below depend on
    // them.
    _OpenFrame(CanvasName, argument->SortOrder);
    _SetupButton("BTN_Close", Bind(this, &ModalGuildUIMember::_SceneDelete), 3);
    _SetupButton("user_list_a_01/BTN_visit", Bind(this, [this] { GameManager::MoveOtherFarm(_MemberData->memberId); }),
                 1);
    _SetupButton("BTN_hazusu", Bind(this, &ModalGuildUIMember::_OnKick), 1);
    _SetupButton("BTN_hikistugi", Bind(this, &ModalGuildUIMember::_OnChangeMaster), 1);

    _window->Require<Text>("user_list_a_01/TX_levelNum")->SetText(std::to_string(_MemberData->farmLv));
    _window->Require<Text>("user_list_a_01/TX_user_name")->SetPlainText(_MemberData->nickname);
    // The mark needs both a found detail and help left: helpLeft 2 shows it, while 0 or a failed
    // search hides it.
    const auto assist = _window->Require("user_list_a_01/IMG_assist_mark");
    assist->SetActive(_MemberDetail && _MemberDetail->helpLeft > 0);
    if (_MemberDetail)
        SetPlainWithEllipsis(_window->Require<Text>("user_list_a_01/comment_balloon/TX_user_comment"),
                             _MemberDetail->comment);
    // The job is kept so that OnDestroy can stop a load still running when the dialog goes.
    _thumbnail =
        DownloadImage::LoadImage(_window->Require<RawImage>("user_list_a_01/RIMG_user"), _MemberData->thumbnailUrl);
    const auto handOver = _window->Require<Button>("BTN_hikistugi");
    // The limit is 1209600 seconds, which is 14 × 86400. A member last seen exactly that long ago
    // can still take over; one second more greys the button. This is judged once, when the dialog
    // opens.
    handOver->SetInteractable(CanTakeOver(Utility::NowUT(), _MemberData->lastAccessTime));
    // The grey Make master names its rule, where a tap went unanswered.
    handOver->onRefusedClick.Add(
        this, Bind(this, [this] {
            // Looked up again at the tap instead of capturing handOver, and a button that is gone
            // gets no message.
            const auto grey = _window->Find<Button>("BTN_hikistugi");
            if (!grey) return;
            UICommonMessage::SayWhileGrey(
                grey,
                Strings::Replace(Localize("#name#さんは14日以上ログインしていないため、マスターを引き継げません。"),
                                 "#name#", Platform::TextLayout::Literal(_MemberData->nickname)),
                UISortOrder::MessageOnModal);
        }));
    _Show();
}

void ModalGuildUIMember::OnDestroy() {
    StopAndClear(_thumbnail);
    EndCallback = nullptr;
}

// The key is taken by value so the routine owns its copy across the await. Only a good reply with
// at least one user sets _MemberDetail, to the first user; otherwise it is left alone, so readers
// must check it for null.
Routine ModalGuildUIMember::SetMemberDetail(std::string searchKey) {
    _MrlSearchAction->FindId(searchKey);
    const auto finding = _MrlSearchAction->ASyncExecute();
    co_await finding;
    const auto found = _MrlSearchAction->GetFindIdResult(finding);
    if (found->IsOk() && found->Searches && !found->Searches->Users.empty())
        _MemberDetail = found->Searches->Users.front();
}

// Sends nothing itself: only the Yes starts MemberAction, with true for a removal. The question
// sits at _SortOrder + 2, above this dialog.
void ModalGuildUIMember::_OnKick() {
    // Neither a removal nor a hand-over can be taken back from here: their Yes is red.
    ModalCommonYesNo::Create(GuildText(TextLabel::GUILD_KICK_CONFIRM), ButtonData::Type::Red, Localize("はい"),
                             Bind(this, [this] { StartRoutine(this, MemberAction(true)); }), ButtonData::Type::Green,
                             Localize("いいえ"), {}, false, _SortOrder + 2, {}, true);
}

void ModalGuildUIMember::_OnChangeMaster() {
    ModalCommonYesNo::Create(GuildText(TextLabel::GUILD_MASTER_INHERITING_CONFIRM), ButtonData::Type::Red,
                             Localize("はい"), Bind(this, [this] { StartRoutine(this, MemberAction(false)); }),
                             ButtonData::Type::Green, Localize("いいえ"), {}, false, _SortOrder + 2, {}, true);
}

// Serves both confirmations: true removes the member, false makes them master. The block is a
// local of the routine, so it lasts through the await and is released on either way out.
Routine ModalGuildUIMember::MemberAction(bool isKick) {
    TouchBlock block(TouchOrder);
    if (isKick) {
        _MrlGuildAction->KickMember(_MemberData->memberId);
    } else {
        _MrlGuildAction->ChangeMaster(_MemberData->memberId);
    }
    const auto acting = _MrlGuildAction->ASyncExecute();
    co_await acting;
    // Both replies are read alike.
    const auto result = ActionGuild::GetChangeInfoResult(acting);
    if (!result->IsOk()) {
        ModalCommon::Create(result->Message, {}, false, 0);
        co_return;
    }
    // Copied before closing, since OnDestroy empties EndCallback. The caller hears only after the
    // dialog has closed, and only if the reply carries a guild to show.
    const auto end = EndCallback;
    _SceneDelete();
    if (end && result->GuildInfo) end(result->GuildInfo);
}

// ---- Dissolution

void ModalGuildUIKaisan::Create(const Callback<>& actionEnd, int sortOrder, const Callback<>& breakCallback) {
    const auto argument = Make<SceneGuildKaisanArgument>();
    argument->EndCallback = actionEnd;
    argument->BreakCallback = breakCallback;
    argument->SortOrder = sortOrder;
    AddScene<ModalGuildUIKaisan>(argument);
}

Routine ModalGuildUIKaisan::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    auto argument = args.As<SceneGuildKaisanArgument>();
    // Unlike the member dialog, this one can open without an argument: it falls back to empty
    // callbacks and sort order 0.
    if (!argument) argument = Make<SceneGuildKaisanArgument>();
    EndCallback = argument->EndCallback;
    BreakCallback = argument->BreakCallback;
    _OpenFrame(CanvasName, argument->SortOrder);
    _SetupButton("WindowTitle/BTN_Close", Bind(this, &ModalGuildUIKaisan::_SceneDelete), 3);
    _SetupButton("BTN_Cancel", Bind(this, &ModalGuildUIKaisan::_SceneDelete), 1);
    _BTN_KaisanBtn = _window->Require<Button>("BTN_Kaisan");
    _SetupButton(_BTN_KaisanBtn, Bind(this, [this] { StartRoutine(this, ActionGuildBreak()); }), 1);
    // Starts grey, and from here on follows the checkbox: ticking enables it, unticking greys it
    // again.
    _BTN_KaisanBtn->SetInteractable(false);
    // The grey Dissolve says what it waits for, where a tap went unanswered.
    _BTN_KaisanBtn->onRefusedClick.Add(this, Bind(this, [this] {
                                           UICommonMessage::SayWhileGrey(
                                               _BTN_KaisanBtn,
                                               Localize("「わかりました」にチェックを入れてから解散してください。"),
                                               UISortOrder::MessageOnModal);
                                       }));
    _window->Require<Toggle>("TG_checkBox")->onValueChanged.Add(this, Bind(this, [this](bool isOn) {
                                                                    _BTN_KaisanBtn->SetInteractable(isOn);
                                                                }));
    _window->Require<Text>("TX_Message00")->SetText(GuildText(TextLabel::GUILD_BREAK_CONFIRM));
    _Show();
}

void ModalGuildUIKaisan::OnDestroy() {
    EndCallback = nullptr;
    BreakCallback = nullptr;
}

// Sends the dissolution with a fresh action for each attempt. Touches are disabled by hand here,
// so every path after the await must have passed the matching release.
Routine ModalGuildUIKaisan::ActionGuildBreak() {
    GameManager::SetTouchDisable(true, TouchOrder);
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);
    _MrlGuildAction->Dissolution();
    const auto breaking = _MrlGuildAction->ASyncExecute();
    co_await breaking;
    // Released before the result is read, so that the error dialog below can be tapped.
    GameManager::SetTouchDisable(false, TouchOrder);
    const auto result = ActionGuild::GetDissolutionResult(breaking);
    if (!result->IsOk()) {
        // Its button closes this dialog too.
        ModalCommon::Create(result->Message, Bind(this, &ModalGuildUIKaisan::_SceneDelete), false, _SortOrder + 2);
        co_return;
    }
    // Copied first because OnDestroy clears the member; CallIfSet then copes with a caller that
    // gave no callback.
    const auto breakCallback = BreakCallback;
    _SceneDelete();
    breakCallback.CallIfSet();
}

}  // namespace MrlApp::Scenes::Guild
