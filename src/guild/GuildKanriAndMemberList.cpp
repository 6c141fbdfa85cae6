/*
 * Runs the guild screen's tab of members, management and pending applications, with the last two
 * offered only to the guild's master. GuildKanriAndMemberList must be initialized before SetData,
 * which stores the guild, works out whether the viewer is its master and fills the member list.
 * The toggles then start each sub-tab's Initialize with the stored guild, which builds rows and
 * listeners once and refills on later visits where the tab shows a list. Changes and answers go to
 * the server through ActionGuild, and the guild in a successful reply replaces the sub-tab's copy
 * and goes out through the refresh callback.
 */
#include "guild/GuildKanriAndMemberList.h"

#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/scenes/SceneModal.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "guild/ActionGuild.h"
#include "guild/GuildMemberDialogs.h"
#include "guild/GuildParts.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PressCover.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiQuery.h"
#include "ui/DownloadImage.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using Parts::ClickEvents;
using Parts::MrlScrollRectPage;
using namespace Parts::UI;
using Types::Guild::JoinUser;
using Types::Guild::Member;
using Types::Guild::UserGuild;

REGISTER_COMPONENT(GuildKanriAndMemberList);
REGISTER_COMPONENT(GuildMemberList);
REGISTER_COMPONENT(GuildAdmin);
REGISTER_COMPONENT(GuildPending);

namespace {

constexpr int TouchOrder = UISortOrder::Top;
constexpr int DialogOrder = UISortOrder::ItemDetailOnModal;
// Two columns of 588 take 1176 of the 1192 stride, and the 16 left over give the 8 units of margin
// that GuildRowPosition adds on the left.
constexpr int PageStride = 1192;
constexpr int ItemWidth = 588;
constexpr int ItemHeight = 126;
// What an empty field's Change says.
constexpr auto NameFirstWords = "新しいギルド名を入力してから変更してください。";
constexpr auto PRFirstWords = "新しい紹介文を入力してから変更してください。";

std::string ViewerId() { return GameManager::UserData->Profile->memberId; }

// Rounds up, so 13 rows at 6 a page need (13 + 5) / 6 = 3 pages. An empty list gives 0 pages, not
// 1.
int PagesOf(int count, int perPage) { return (count + perPage - 1) / perPage; }

// Call this once for each view, as the callers do inside their first-time setup: a second call
// would add a second listener to each arrow and move two steps a tap.
void SetupPaging(const Handle<SceneObject>& view, const Handle<MrlScrollRectPage>& scroll) {
    const auto move = [&](const char* name, int step) {
        // The handlers outlive this call, so they hold their own copies of scroll and step instead
        // of references to the locals.
        view->Require<Button>(name)->onClick.Add(view, Bind(scroll, [scroll, step] {
                                                     GameManager::PlaySE(1);
                                                     scroll->AddHScroll(step, true);
                                                 }));
    };
    move("BTN_Guide_L", -1);
    move("BTN_Guide_R", 1);
}

// Pages count from 0, so with 3 pages the right arrow goes at page 2. With 0 pages the test is 0 <
// -1, and both arrows stay hidden.
void ShowPageButtons(const Handle<SceneObject>& view, int page, int pageCount) {
    view->Require("BTN_Guide_L")->SetActive(page > 0);
    view->Require("BTN_Guide_R")->SetActive(page < pageCount - 1);
}

// The first row bears the bare name and the later ones a number, so i = 2 gives "base (2)". The
// result must match the scene's object names, since Require looks the rows up by it.
std::string RowName(const char* base, int i) { return i == 0 ? base : fmt::format("{} ({})", base, i); }

}  // namespace

// Places six rows a page, left to right and then down, with y falling below zero. Index 9 has d =
// 3 and page = 1, so x = 588 + 294 + 1192 + 8 = 2082 and y = -63 - 126 - 4 = -193. The six is
// written out here, so the lists' own page size has to agree with it.
Vec2 GuildRowPosition(int index) {
    const int d = index % 6;
    const int page = index / 6;
    return {static_cast<float>(ItemWidth * (d % 2) + ItemWidth / 2 + PageStride * page + 8),
            static_cast<float>(-ItemHeight / 2 - ItemHeight * (d / 2) - 4)};
}

// ---- Member row

MemberListItem::MemberListItem(Handle<SceneObject> obj, const GuildRefresh& refreshCallback)
    : baseObj(std::move(obj)), RefreshCallback(refreshCallback) {
    BaseBtn = baseObj->GetOrAddComponent<Button>();
    ThumbnailBtn = baseObj->Require("RIMG_user_base")->GetOrAddComponent<Button>();
    ThumbnailBtn->disabledColor = Color(1, 1, 1, 1);
    // A row that only the master can open keeps its look for the others.
    BaseBtn->disabledColor = Color(1, 1, 1, 1);
    // The master manages a member from the row; for everyone else the row leads to the farm, as its picture does.
    BaseBtn->onClick.Add(baseObj, Bind(this, [this] {
                             GameManager::PlaySE(1);
                             // Rows are reused between pages, so the handler reads MemberData at
                             // the tap and not when it is bound. Until the first SetData there is
                             // no member and the tap only sounds.
                             if (!MemberData) return;
                             if (_isMasterView) {
                                 ModalGuildUIMember::Create(Bind(this, &MemberListItem::MemberEditEnd), DialogOrder,
                                                            MemberData);
                             } else {
                                 GameManager::MoveOtherFarm(MemberData->memberId);
                             }
                         }));
    // The picture leads to the farm for the master as well, whose tap on the rest of the row opens
    // the member dialog instead.
    ThumbnailBtn->onClick.Add(baseObj, Bind(this, [this] {
                                  GameManager::PlaySE(1);
                                  if (MemberData) GameManager::MoveOtherFarm(MemberData->memberId);
                              }));
    // The row stays hidden until SetData gives it a member.
    baseObj->SetActive(false);
}

// Refills a reused row, so everything that depends on the member or on the viewer's rank has to be
// set again here. Both flags come from the list: isMaster is about the member shown, isMasterView
// about the player looking.
void MemberListItem::SetData(const Ref<Member>& member, bool isMaster, bool isMasterView) {
    MemberData = member;
    baseObj->Require<Text>("TX_user_name")->SetPlainText(member->nickname);
    baseObj->Require<Text>("TX_levelNum")->SetText(std::to_string(member->farmLv));
    baseObj->Require<Text>("login/TX_login")->SetText(Utility::GetAccessTime(member->lastAccessTime));
    SetPlainWithEllipsis(baseObj->Require<Text>("TX_user_comment"), member->comment);
    baseObj->Require("IMG_master_mark")->SetActive(isMaster);
    // The previous member's load is dropped before the new one starts, so that it can't finish
    // later and put the wrong face on this row.
    StopAndClear(_thumbnail);
    if (!member->thumbnailUrl.empty())
        _thumbnail = DownloadImage::LoadImage(baseObj->Require<RawImage>("RIMG_user"), member->thumbnailUrl);
    const bool isOwn = member->memberId == ViewerId();
    baseObj->Require<Image>("info_bg")->color = isOwn ? MyColor : OtherColor;
    _isMasterView = isMasterView;
    // Only the player's own row is disabled, since there is nothing to manage or visit there. The
    // white disabled colour from the constructor keeps it from being dimmed.
    BaseBtn->SetInteractable(!isOwn);
    ThumbnailBtn->SetInteractable(!isOwn);
    baseObj->SetActive(true);
}

void MemberListItem::Stop() { StopAndClear(_thumbnail); }

// Receives the guild from the member dialog and passes it on to the list. A null guild means no
// refresh.
void MemberListItem::MemberEditEnd(Ref<UserGuild> info) {
    if (RefreshCallback && info) RefreshCallback(info);
}

// ---- Member list

void GuildMemberList::MyMostSort(std::vector<Ref<Member>>& members, const std::string& viewerId) {
    // The viewer comes first and the others follow by id. Ids compare as text, so for viewer "7"
    // the members "9", "10", "7" end up as "7", "10", "9". Testing isA against isB first keeps the
    // order consistent when neither or both are the viewer.
    std::ranges::stable_sort(members, [&](const Ref<Member>& a, const Ref<Member>& b) {
        const bool isA = a->memberId == viewerId;
        const bool isB = b->memberId == viewerId;
        if (isA != isB) return isA;
        return a->memberId < b->memberId;
    });
}

// Runs at every opening and refresh of the list, while the rows, paging and listeners are made
// only the first time. What follows the wait reads _Info and not the parameter, so a call that had
// to wait shows the newest guild.
Routine GuildMemberList::Initialize(Ref<UserGuild> info, GuildRefresh refreshCallback) {
    _Info = info;
    RefreshCallback = refreshCallback;
    // The flag is set before the wait below, so a second call arriving meanwhile does not build
    // the rows twice.
    if (!std::exchange(isInitialized, true)) {
        _ScrollRect = Require<MrlScrollRectPage>("Scroll View");
        _ScrollRect->InitializePage(PAGE_WIDTH, 0, Bind(this, &GuildMemberList::UpdatePage), {}, DialogOrder,
                                    MrlScrollRectPage::UseType::Modal);
        for (int i = 0; i < RowViews; ++i) {
            MemberList.push_back(Make<MemberListItem>(
                Require("Scroll View/Viewport/Content/" + RowName("guild_user_list_memberKanri", i)),
                Bind(this, [this](Ref<UserGuild> guild) {
                    // Reads the member at call time, so rows made once still use the callback from
                    // the latest Initialize.
                    if (RefreshCallback) RefreshCallback(guild);
                })));
        }
        co_await Until([this] { return _ScrollRect->IsDone(); });
        SetupPaging(Owner(), _ScrollRect);
    }
    // The sort changes the shared guild record's own list.
    MyMostSort(_Info->members, ViewerId());
    MemberUserList = _Info->members;
    _ScrollRect->SetPageNum(PagesOf(CountOf(MemberUserList), PAGE_NUM_MAX), 0);
    _ScrollRect->SetPage(0, -1);
    // UpdatePage ignores a page equal to currentPage, so new data on page 0 would not show without
    // this direct call.
    PageUpdate(0);
    Require<Text>("guild_member/TX_Num")->SetText(fmt::format("{}/{}", _Info->memberNum, _Info->memberMax));
}

// Thumbnail loads are stopped before the rows are released, because they write into the rows'
// images.
void GuildMemberList::OnDestroy() {
    for (const auto& row : MemberList) row->Stop();
    MemberList.clear();
}

void GuildMemberList::PageUpdate(int page) {
    currentPage = page;
    const bool isLeaderView = _Info->masterMemberId == ViewerId();
    // Walks RowViews consecutive indices from the page's first one. Being consecutive, they give a
    // different remainder each, so every row view is used exactly once in a pass, and those past
    // the end of the list are hidden.
    for (int index = page * PAGE_NUM_MAX; index < page * PAGE_NUM_MAX + RowViews; ++index) {
        const auto& row = MemberList.at(index % RowViews);
        if (index >= CountOf(MemberUserList)) {
            row->baseObj->SetActive(false);
            continue;
        }
        const auto& member = MemberUserList.at(index);
        row->SetData(member, member->memberId == _Info->masterMemberId, isLeaderView);
        // The position comes from the index in the whole list, so a reused row moves to its new
        // page along with its new member.
        row->baseObj->SetAnchoredPosition(GuildRowPosition(index));
    }
    ShowPageButtons(Owner(), page, PagesOf(CountOf(MemberUserList), PAGE_NUM_MAX));
}

Routine GuildMemberList::UpdatePage(int h, int) {
    // A scroll that settles on the page already shown needs no refill, which would also restart
    // its thumbnail loads.
    if (h != currentPage) PageUpdate(h);
    co_return;
}

// ---- Management

Routine GuildAdmin::Initialize(Ref<UserGuild> info, GuildRefresh callback, Ref<ActionGuild> action,
                               Callback<> deleteCallback) {
    // These four are replaced at every call, even when the setup below is skipped. The button
    // handlers read them from the members, so they work with the latest guild and callbacks.
    _Info = info;
    Callback_ = callback;
    GuildAction = action;
    DeleteCallback = deleteCallback;
    if (std::exchange(isInitialized, true)) co_return;
    _clickEvents = Make<ClickEvents>();
    _IF_Input_guild_name = Require<InputField>("guild_change/IF_Input_guild_name");
    _IF_Input_guild_PR = Require<InputField>("guild_change/IF_Input_guild_PR");
    // A field filled in is what its Change's word waited for.
    for (const auto& [field, words] :
         {std::pair(_IF_Input_guild_name, NameFirstWords), std::pair(_IF_Input_guild_PR, PRFirstWords)}) {
        field->onValueChanged.Add(Bind(this, [words](const std::string& text) {
            // Withdraw is given the same localized words that the empty field's tap shows, so both
            // must use the same constant. Text that becomes empty is passed over, so clearing a
            // field does not take the word away.
            if (!text.empty()) UICommonMessage::Withdraw(Localize(words));
        }));
    }
    // The function is kept beyond this call, so it holds a handle and tests it each time: once the
    // tab is gone it answers with nothing instead of using a dead object.
    UICommonMessage::KeepInSight(this,
                                 [tab = Handle<GuildAdmin>(this)] { return tab ? tab->_WordSight() : std::nullopt; });
    co_await NextFrame();
    _clickEvents->AddClick(0, Require<Button>("guild_change/BTN_change1"), Bind(this, &GuildAdmin::OnNameChange), {},
                           {}, 0);
    _clickEvents->AddClick(0, Require<Button>("guild_change/BTN_change2"), Bind(this, &GuildAdmin::OnPRChange), {}, {},
                           0);
    _clickEvents->AddClick(0, Require<Button>("guild_kaisan/BTN_kaisan"), Bind(this, &GuildAdmin::OnGuildBreak), {}, {},
                           0);
    SetData(_Info);
}

void GuildAdmin::SetData(const Ref<UserGuild>& info) {
    for (const auto& [field, value] :
         {std::pair(_IF_Input_guild_name, info->name), std::pair(_IF_Input_guild_PR, info->comment)}) {
        // The current value stands as the hint, as the player wrote it.
        field->SetHint(value);
        // The field is emptied so that any text in it is something the player typed, which is what
        // OnNameChange and OnPRChange test for.
        field->SetText("");
    }
}

// The router calls back into the tab, so it goes with it.
void GuildAdmin::OnDestroy() { _clickEvents = nullptr; }

// An empty field leaves the button green, so a tap on it says what it waits for, where it went unanswered.
Routine GuildAdmin::OnNameChange() {
    const std::string name = _IF_Input_guild_name->GetText();
    if (name.empty()) {
        UICommonMessage::Create(Localize(NameFirstWords), {}, UISortOrder::MessageOnModal);
        co_return;
    }
    GameManager::PlaySE(1);
    // The request carries both name and introduction, so the one that isn't being changed is sent
    // along with its current value. OnPRChange does the reverse.
    co_await ChangeInfoAction(name, _Info->comment);
}

Routine GuildAdmin::OnPRChange() {
    const std::string pr = _IF_Input_guild_PR->GetText();
    if (pr.empty()) {
        UICommonMessage::Create(Localize(PRFirstWords), {}, UISortOrder::MessageOnModal);
        co_return;
    }
    GameManager::PlaySE(1);
    co_await ChangeInfoAction(_Info->name, pr);
}

// Sends the change and applies the guild from the reply. The strings are taken by value because
// the coroutine keeps using its parameters after it has been suspended.
Routine GuildAdmin::ChangeInfoAction(std::string name, std::string pr) {
    // Lives in the coroutine's frame, so it covers the whole request and is released on every way
    // out, the failure below included.
    TouchBlock block(TouchOrder);
    GuildAction->ChangeInfo(name, pr);
    const auto changing = GuildAction->ASyncExecute();
    co_await changing;
    const auto result = ActionGuild::GetChangeInfoResult(changing);
    // A reply counts as success only when it also brings a guild. Otherwise _Info and the fields
    // stay as they were, so the player's text is still there for another try.
    if (!result->IsOk() || !result->GuildInfo) {
        ModalCommon::Create(result->Message, {}, false, DialogOrder);
        co_return;
    }
    // Has to be worked out before _Info is replaced on the next line, since afterwards both names
    // would be the same.
    const bool isRenamed = _Info->name != result->GuildInfo->name;
    _Info = result->GuildInfo;
    SetData(_Info);
    if (Callback_) Callback_(_Info);
    // The field only empties under its new hint: the player is told the change went.
    UICommonMessage::Create(isRenamed ? Strings::Replace(Localize("ギルド名を「#name#」に変更しました。"), "#name#",
                                                         Platform::TextLayout::Literal(_Info->name))
                                      : Localize("ギルドの紹介文を変更しました。"),
                            {}, UISortOrder::MessageOnModal);
}

// A word on a change, said at the screen's middle, lay across the fields it spoke of and the words beside them.
std::optional<WordSight> GuildAdmin::_WordSight() const {
    // Gives no placement while a dialog is open or the tab is out of sight, as the fields to keep
    // clear are then not what the player is looking at.
    if (!SceneModal::Modals().empty() || !UiQuery::IsVisible(*Owner())) return std::nullopt;
    WordSight sight;
    for (const char* name : {"guild_change", "guild_kaisan"}) sight.Keep(Find(name).Get());
    // The parts to keep visible are looked up inside this tab, but the parts to avoid belong to
    // the screen around it, so those are searched for from the enclosing canvas.
    if (const auto canvas = Owner()->GetComponentInParent<Canvas>()) {
        for (const char* name : {"contents", "toggle_buttons", "ScreenTitle/Ribbon", "BTN_Help", "BTN_Home"})
            sight.Avoid(canvas->Owner()->Find(name).Get());
    }
    return sight;
}

Routine GuildAdmin::OnGuildBreak() {
    co_await NextFrame();
    GameManager::PlaySE(1);
    // Nothing is dissolved here: the dialog takes over, with DeleteCallback handed to it.
    ModalGuildUIKaisan::Create({}, DialogOrder, DeleteCallback);
}

// ---- Pending applications

PendingUserItem::PendingUserItem(Handle<SceneObject> obj, const Callback<void(std::string)>& ok,
                                 const Callback<void(std::string)>& reject)
    : baseObj(std::move(obj)), OkCallback(ok), RejectCallback(reject) {
    _BTN_syoudaku = baseObj->Require<Button>("BTN_syoudaku");
    _BTN_syoudaku->onClick.Add(baseObj, Bind(this, [this] {
                                   // UserData is this row's applicant, not GameManager::UserData.
                                   // The row only reports the id, and GuildPending sends the
                                   // answer.
                                   if (UserData && OkCallback) OkCallback(UserData->memberId);
                               }));
    // The grey Accept says why, where a tap went unanswered: the guild is full.
    _BTN_syoudaku->onRefusedClick.Add(baseObj, Bind(this, [this] {
                                          UICommonMessage::SayWhileGrey(
                                              _BTN_syoudaku, Localize("ギルドは満員です。これ以上は加入できません。"),
                                              UISortOrder::MessageOnModal);
                                      }));
    baseObj->Require<Button>("BTN_kyohi")->onClick.Add(baseObj, Bind(this, [this] {
                                                           if (UserData && RejectCallback)
                                                               RejectCallback(UserData->memberId);
                                                       }));
    baseObj->Require("RIMG_user_base")->GetOrAddComponent<Button>()->onClick.Add(baseObj, Bind(this, [this] {
                                                                                     if (UserData)
                                                                                         GameManager::MoveOtherFarm(
                                                                                             UserData->memberId);
                                                                                 }));
    baseObj->SetActive(false);
}

void PendingUserItem::SetData(const Ref<JoinUser>& user, bool isLimit) {
    // An answer refills the rows: a tap kept meanwhile on this one was for the applicant it showed.
    if (!UserData || UserData->memberId != user->memberId) PressCover::Forget(baseObj);
    // Replaced only after the comparison above, which needs the applicant shown before.
    UserData = user;
    baseObj->Require<Text>("TX_user_name")->SetPlainText(user->nickname);
    baseObj->Require<Text>("TX_levelNum")->SetText(std::to_string(user->farmLv));
    StopAndClear(_thumbnail);
    _thumbnail = DownloadImage::LoadImage(baseObj->Require<RawImage>("RIMG_user"), user->thumbnailUrl);
    // Only Accept depends on free places. Refusing stays possible in a full guild, and a tap on
    // the grey Accept goes to onRefusedClick.
    _BTN_syoudaku->SetInteractable(!isLimit);
    baseObj->SetActive(true);
}

void PendingUserItem::Stop() { StopAndClear(_thumbnail); }

// Follows the same course as the member list's Initialize: one-time setup behind the flag, then a
// refill from _Info on each call. The page is drawn directly because UpdatePage skips the current
// one.
Routine GuildPending::Initialize(Ref<UserGuild> info, GuildRefresh refreshCallback) {
    RefreshCallback = refreshCallback;
    _Info = info;
    if (!std::exchange(isInitialized, true)) {
        _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);
        ScrollRect = Require<MrlScrollRectPage>("Scroll View");
        ScrollRect->InitializePage(ScrollPageWidth, 0, Bind(this, &GuildPending::UpdatePage), {},
                                   UISortOrder::MainMenuOnModal, MrlScrollRectPage::UseType::Modal);
        for (int i = 0; i < RowViews; ++i) {
            PendingUserList.push_back(Make<PendingUserItem>(
                Require("Scroll View/Viewport/Content/" + RowName("guild_user_list_syoudaku_mati", i)),
                Bind(this, &GuildPending::OnJoinOK), Bind(this, &GuildPending::OnReject)));
        }
        co_await Until([this] { return ScrollRect->IsDone(); });
        SetupPaging(Owner(), ScrollRect);
    }
    RequestUserList = _Info->joinRequests;
    ScrollRect->SetPageNum(PagesOf(CountOf(RequestUserList), PAGE_NUM_MAX), 0);
    ScrollRect->SetPage(0, -1);
    PageUpdate(0);
    _ShowCounts();
}

// Reads _Info, so it must run after a reply's guild has been stored.
void GuildPending::_ShowCounts() {
    Require<Text>("guild_member/TX_Num")->SetText(fmt::format("{}/{}", _Info->memberNum, _Info->memberMax));
}

void GuildPending::OnDestroy() {
    for (const auto& row : PendingUserList) row->Stop();
    PendingUserList.clear();
}

void GuildPending::PageUpdate(int page) {
    currentPage = page;
    Require("TX_Message")->SetActive(RequestUserList.empty());
    // Worked out from _Info for the whole page, so at 30 of 30 members each Accept is grey and at
    // 29 of 30 none is. _Info must therefore be up to date before the page is drawn.
    const bool isLimit = _Info->memberNum >= _Info->memberMax;
    for (int index = page * PAGE_NUM_MAX; index < page * PAGE_NUM_MAX + RowViews; ++index) {
        const auto& row = PendingUserList.at(index % RowViews);
        if (index >= CountOf(RequestUserList)) {
            row->baseObj->SetActive(false);
            continue;
        }
        row->SetData(RequestUserList.at(index), isLimit);
        row->baseObj->SetAnchoredPosition(GuildRowPosition(index));
    }
    ShowPageButtons(Owner(), page, PagesOf(CountOf(RequestUserList), PAGE_NUM_MAX));
}

Routine GuildPending::UpdatePage(int h, int) {
    if (h != currentPage) PageUpdate(h);
    co_return;
}

// The rows' callbacks return nothing and can't wait for a reply, so each starts the shared routine
// and returns at once.
void GuildPending::OnJoinOK(std::string memberId) { StartRoutine(this, AnswerAction(memberId, true)); }
void GuildPending::OnReject(std::string memberId) { StartRoutine(this, AnswerAction(memberId, false)); }

// Sends an accept or a refusal, waits, and rebuilds the list from the guild in the reply instead
// of removing the applicant locally. The id is a copy, since the row it came from may be refilled
// while this waits.
Routine GuildPending::AnswerAction(std::string memberId, bool isAccepted) {
    TouchBlock block(TouchOrder);
    if (isAccepted) {
        _MrlGuildAction->JoinOk(memberId);
    } else {
        _MrlGuildAction->JoinReject(memberId);
    }
    const auto answering = _MrlGuildAction->ASyncExecute();
    co_await answering;
    // Either answer is read as an application's reply, of its own kind.
    Ref<Parts::GuildSub::ActionGuildSubJoinRequestSend::Result> result;
    if (isAccepted) {
        result = ActionGuild::GetJoinOkResult(answering);
    } else {
        result = ActionGuild::GetJoinRejectResult(answering);
    }
    // On failure the list and counts are left alone, so the applicant can still be answered.
    if (!result->IsOk() || !result->GuildInfo) {
        ModalCommon::Create(result->Message, {}, false, 0);
        co_return;
    }
    _Info = result->GuildInfo;
    RequestUserList = _Info->joinRequests;
    // The list may have lost its last page: with six a page, going from 7 applicants to 6 leaves 1
    // page of 2. Returning to page 0 avoids standing on one that no longer exists.
    ScrollRect->SetPageNum(PagesOf(CountOf(RequestUserList), PAGE_NUM_MAX), 0);
    ScrollRect->SetPage(0, -1);
    PageUpdate(0);
    // Both counts come from the reply, not from before it.
    _ShowCounts();
    // Comes last, when this tab already shows the new guild, and hands it to whoever supplied the
    // callback.
    if (RefreshCallback) RefreshCallback(_Info);
}

// ---- The tab

void GuildKanriAndMemberList::Initialize(const GuildRefresh& refreshCallback, const Ref<ActionGuild>& action,
                                         bool isMaster, const Callback<>& deleteCallback) {
    // The callbacks are replaced at each call, but isMaster and action count only the first time.
    // Later changes of rank come through SetData.
    RefreshCallback = refreshCallback;
    DeleteCallback = deleteCallback;
    if (std::exchange(isInitialized, true)) return;
    IsMaster = isMaster;
    GuildAction = action;
    _TG_01Tgl = Require<Toggle>("toggle_buttons/TG_01");
    _TG_02Tgl = Require<Toggle>("toggle_buttons/TG_02");
    _TG_03Tgl = Require<Toggle>("toggle_buttons/TG_03");
    _contents_kanri_memberList = Require("contents_menber_kanri_memberList");
    _contents_guild_kanri = Require("contents_guild_kanri");
    _contents_syoudaku_mati = Require("contents_syoudaku_mati");
    MemberList = _contents_kanri_memberList->GetOrAddComponent<GuildMemberList>();
    Admin = _contents_guild_kanri->GetOrAddComponent<GuildAdmin>();
    Pending = _contents_syoudaku_mati->GetOrAddComponent<GuildPending>();
    _ShowToggles();
    // The listeners are added after _ShowToggles, so a switch back to the first toggle made there
    // isn't heard during setup.
    _TG_01Tgl->onValueChanged.Add(this, Bind(this, &GuildKanriAndMemberList::OnMemberList));
    _TG_02Tgl->onValueChanged.Add(this, Bind(this, &GuildKanriAndMemberList::OnAdmin));
    _TG_03Tgl->onValueChanged.Add(this, Bind(this, &GuildKanriAndMemberList::OnPending));
    // Leaves only the member list showing, to match the mode set below.
    _contents_guild_kanri->SetActive(false);
    _contents_syoudaku_mati->SetActive(false);
    CurrentMode = GuildAdminMode::MemberList;
}

void GuildKanriAndMemberList::_ShowToggles() {
    _TG_02Tgl->Owner()->SetActive(IsMaster);
    _TG_03Tgl->Owner()->SetActive(IsMaster);
    // A former master is sent back to the list.
    if (!IsMaster && !_TG_01Tgl->IsOn()) _TG_01Tgl->SetIsOn(true);
}

// Needs Initialize to have run, as the toggles and MemberList are found there. Rank is read afresh
// from the guild, so a change of master shows or hides the other two toggles. Only the member list
// is refilled here, while the other tabs take _Info when their toggle is next turned on.
void GuildKanriAndMemberList::SetData(const Ref<UserGuild>& info) {
    _Info = info;
    IsMaster = info->masterMemberId == ViewerId();
    _ShowToggles();
    StartRoutine(MemberList, MemberList->Initialize(info, RefreshCallback));
}

// Called for turning off as well as on, so it hides the contents first and goes on only when
// turned on. Before the first SetData there is no guild, and the toggle changes visibility without
// sound or loading. OnAdmin and OnPending work the same way.
void GuildKanriAndMemberList::OnMemberList(bool isOn) {
    _contents_kanri_memberList->SetActive(isOn);
    if (!isOn || !_Info) return;
    GameManager::PlaySE(2);
    StartRoutine(MemberList, MemberList->Initialize(_Info, RefreshCallback));
}

void GuildKanriAndMemberList::OnAdmin(bool isOn) {
    _contents_guild_kanri->SetActive(isOn);
    if (!isOn || !_Info) return;
    GameManager::PlaySE(2);
    // Initialize is started at each opening, which is how Admin gets the current guild and
    // callbacks although its own setup runs only once.
    StartRoutine(Admin, Admin->Initialize(_Info, RefreshCallback, GuildAction, DeleteCallback));
}

void GuildKanriAndMemberList::OnPending(bool isOn) {
    _contents_syoudaku_mati->SetActive(isOn);
    if (!isOn || !_Info) return;
    GameManager::PlaySE(2);
    StartRoutine(Pending, Pending->Initialize(_Info, RefreshCallback));
}

}  // namespace MrlApp::Scenes::Guild
