/*
 * Runs the invitation tab, which shows either candidates or already invited players through one
 * set of reused rows. A toggle change or SetData starts a load; the reply fills one of two lists,
 * which is then sorted and shown from its first page. PageUpdate is the one place that binds list
 * entries to rows, and scrolling, sorting and answers to invitations all end there. A row's button
 * leads to InviteAction, whose reply replaces the guild and the invited list. Touches are blocked
 * before each request and released once its result has been handled.
 */
#include "guild/GuildKanyuu.h"

#include "common/Localize.h"
#include "common/TextExtension.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/GameText.h"
#include "data/ListboxData.h"
#include "data/UISortOrder.h"
#include "guild/ActionGuild.h"
#include "guild/GuildParts.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PressCover.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "texts/Guild.h"
#include "ui/DownloadImage.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using Parts::MrlScrollRectPage;
using namespace Parts::UI;
using Types::Guild::InviteUser;
using Types::Guild::User;

REGISTER_COMPONENT(GuildKanyuu);

namespace {

constexpr int TouchOrder = UISortOrder::Top;
constexpr int ErrorOrder = UISortOrder::ItemDetailOnModal;
constexpr int PagerOrder = UISortOrder::MainMenuOnModal;
constexpr int RowInset = 8;
// Candidates' pages stand a little wider apart than the invited list's.
constexpr int CandidateColumn = 596;

template <class T>
void SortUsers(std::vector<Ref<T>>& users, int sortIndex) {
    // The comparison is strict in both directions, as the sort requires; stable sorting keeps the
    // given order for entries that compare equal in level and id.
    std::ranges::stable_sort(users, [sortIndex](const Ref<T>& a, const Ref<T>& b) {
        return GuildKanyuu::InviteUserSort(*a, *b, sortIndex);
    });
}

}  // namespace

// ---- A row

InvitationItem::InvitationItem(Handle<SceneObject> obj, const Callback<void(Ref<User>)>& invite,
                               const Callback<void(Ref<InviteUser>)>& cancel)
    : baseObj(std::move(obj)), InviteCallback(invite), CancelCallback(cancel) {
    _BTN_sasou = baseObj->Require<Button>("BTN_sasou");
    _BTN_sasou->onClick.Add(baseObj, Bind(this, &InvitationItem::_OnButton));
    // A grey button still reports the tap. With no words set the row stays silent.
    _BTN_sasou->onRefusedClick.Add(baseObj, Bind(this, [this] {
                                       if (!RefusedWords.empty())
                                           UICommonMessage::SayWhileGrey(_BTN_sasou, RefusedWords,
                                                                         UISortOrder::MessageOnModal);
                                   }));
    // The picture may come without a button of its own, so one is added when missing. _User is
    // still null until the row is first filled, hence the check.
    baseObj->Require("RIMG_user")->GetOrAddComponent<Button>()->onClick.Add(baseObj, Bind(this, [this] {
                                                                                GameManager::PlaySE(1);
                                                                                if (_User)
                                                                                    GameManager::MoveOtherFarm(
                                                                                        _User->memberId);
                                                                            }));
    // Hidden until _Fill has something to show.
    baseObj->SetActive(false);
}

void InvitationItem::_Fill(const User& user, int labelId, bool isInteractable) {
    // An invitation or its withdrawal refills the rows: a tap kept meanwhile on this one was for whom it showed,
    // and for what its button said.
    std::string shown = fmt::format("{} {}", labelId, user.memberId);
    // The key joins label and member id, so the same player moving from invite to withdraw counts
    // as a change too. A refill with the same pair keeps the waiting tap.
    if (shown != _shownId) PressCover::Forget(baseObj);
    _shownId = std::move(shown);
    baseObj->Require<Text>("TX_user_name")->SetPlainText(user.nickname);
    SetPlainWithEllipsis(baseObj->Require<Text>("comment_balloon/TX_user_comment"), user.comment);
    baseObj->Require<Text>("TX_levelNum")->SetText(std::to_string(user.farmLv));
    baseObj->Require<Text>("BTN_sasou/TXM_sasou")
        ->SetText(GameManager::GameText->GetText(TextLabel::FILE_GUILD, labelId));
    _BTN_sasou->SetInteractable(isInteractable);
    // Rows are reused: the earlier load must end before the next one starts, or the previous
    // player's picture could arrive late and cover the new one.
    Stop();
    _thumbnail = DownloadImage::LoadImage(baseObj->Require<RawImage>("RIMG_user"), user.thumbnailUrl);
    baseObj->SetActive(true);
}

void InvitationItem::SetData(const Ref<InviteUser>& user, bool isMaster) {
    // Both references point at the same record. _User serves the tap on the picture, _InviteUser
    // the withdrawal.
    _User = _InviteUser = user;
    _IsInvited = true;
    // A withdrawal is open to the guild master and to the member who sent this invitation; for
    // others the button is grey.
    _Fill(*user, TextLabel::GUILD_INVITE_CANCEL_LABEL, isMaster || user->isMyInvited);
}

// The flag means more than its name says: PageUpdate also passes true when the guild is full, so
// here it stands for "can't be invited now".
void InvitationItem::SetData(const Ref<User>& user, bool isInvited) {
    _User = user;
    // Cleared because the row may have shown an invited player before; a leftover record would
    // belong to somebody else.
    _InviteUser = nullptr;
    _IsInvited = false;
    _Fill(*user, TextLabel::GUILD_INVITE_REQUEST_LABEL, !isInvited);
}

void InvitationItem::SetPos(Vec2 at) { baseObj->SetAnchoredPosition(at); }

void InvitationItem::Stop() { StopAndClear(_thumbnail); }

void InvitationItem::_OnButton() {
    GameManager::PlaySE(1);
    // The invited case is tested first, since _User is filled in both modes and can't tell them
    // apart.
    if (_IsInvited && _InviteUser) {
        if (CancelCallback) CancelCallback(_InviteUser);
    } else if (_User && InviteCallback) {
        InviteCallback(_User);
    }
}

// ---- The tab

bool GuildKanyuu::InviteUserSort(const User& a, const User& b, int sortIndex) {
    // Index 0 sorts downward, any other index upward. With levels 30 and 12, index 0 puts 30 first
    // and index 1 puts 12 first. At equal levels the ids compare as text, so "10" comes before "9"
    // for index 0 and after it for index 1.
    const bool isAscending = sortIndex != 0;
    if (a.farmLv != b.farmLv) return isAscending ? a.farmLv < b.farmLv : a.farmLv > b.farmLv;
    return isAscending ? a.memberId > b.memberId : a.memberId < b.memberId;
}

// Rows fill left to right, then down. For page 1 and k = 3, column and row are both 1: the invited
// list gives x = 588 + 294 + 1192 + 8 = 2082, the candidates 596 * 3 + 294 + 8 = 2090, and y is
// -63 - 126 - 4 = -193 for both. Two candidate columns make 1192, the PAGE_WIDTH handed to the
// scroll view, so these numbers have to change together.
Vec2 GuildKanyuu::RowPosition(int page, int k, bool isInvitedList) {
    const int col = k % 2;
    const int row = k / 2;
    const int x = isInvitedList ? ITEM_WIDTH * col + ITEM_WIDTH / 2 + PAGE_WIDTH * page + RowInset
                                : CandidateColumn * (2 * page + col) + ITEM_WIDTH / 2 + RowInset;
    return {static_cast<float>(x), static_cast<float>(-ITEM_HEIGHT / 2 - ITEM_HEIGHT * row - 4)};
}

bool GuildKanyuu::IsFull(const Ref<Types::Guild::UserGuild>& guild) {
    // Open invitations and applications count as taken places: 27 members, 2 invited and 1
    // applicant fill a guild of 30. An unknown guild counts as not full.
    return guild && guild->inviteNum + guild->memberNum + CountOf(guild->joinRequests) >= guild->memberMax;
}

void GuildKanyuu::Initialize(const GuildRefresh& refreshCallback, const Ref<ActionGuild>& action, bool isMaster,
                             const Ref<Types::ListboxData>& listbox) {
    RefreshCallback = refreshCallback;
    _GuildInviteList = listbox;
    // The two assignments above are repeated on each call; what follows runs once, as a second
    // pass would add the listeners and rows again.
    if (std::exchange(isInitialized, true)) return;
    IsMaster = isMaster;
    GuildAction = action;
    _TG_01Tgl = Require<Toggle>("toggle_buttons/TG_01");
    _TG_02Tgl = Require<Toggle>("toggle_buttons/TG_02");
    _BTN_Guide_L = Require<Button>("BTN_Guide_L");
    _BTN_Guide_R = Require<Button>("BTN_Guide_R");
    _DD_Sort = Require<Dropdown>("DD_Sort");
    _ScrollRect = Require<MrlScrollRectPage>("Scroll View");
    _ScrollRect->InitializePage(PAGE_WIDTH, 0, Bind(this, &GuildKanyuu::ScrollPageUpdate), {}, PagerOrder,
                                MrlScrollRectPage::UseType::Modal);
    for (int i = 0; i < RowViews; ++i) {
        // The scene names its first row without a number and the others "(1)" to "(8)"; renaming
        // one there breaks this lookup.
        const std::string name = i == 0 ? "guild_user_list_kanyuu" : fmt::format("guild_user_list_kanyuu ({})", i);
        InvitationList.push_back(Make<InvitationItem>(Require("Scroll View/Viewport/Content/" + name),
                                                      Bind(this, &GuildKanyuu::OnInvite),
                                                      Bind(this, &GuildKanyuu::OnInviteCancel)));
    }
    // Listening to the first toggle alone covers both modes, because its off state means the
    // invited list. A second listener would load twice for one switch.
    _TG_01Tgl->onValueChanged.Add(this, Bind(this, &GuildKanyuu::OnModeChange));
    _DD_Sort->onValueChanged.Add(this, Bind(this, &GuildKanyuu::OnSortChange));
    _DD_Sort->ClearOptions();
    if (_GuildInviteList) _DD_Sort->AddOptions(_GuildInviteList->Names());
    _BTN_Guide_L->onClick.Add(this, Bind(this, [this] {
                                  GameManager::PlaySE(1);
                                  _ScrollRect->AddHScroll(-1, true);
                              }));
    _BTN_Guide_R->onClick.Add(this, Bind(this, [this] {
                                  GameManager::PlaySE(1);
                                  _ScrollRect->AddHScroll(1, true);
                              }));
}

void GuildKanyuu::OnDestroy() {
    // Picture loads are stopped while the rows still exist to be asked.
    for (const auto& row : InvitationList) row->Stop();
    InvitationList.clear();
}

void GuildKanyuu::SetData(const Ref<Types::Guild::UserGuild>&) {
    // Switching the toggle on loads by itself; when it is on already, load here. One load either way.
    if (_TG_01Tgl->IsOn()) {
        // With the toggle already on, OnModeChange isn't triggered, so its mode, touch block and
        // load are set up here, without the click sound.
        IsInvitedMode = false;
        GameManager::SetTouchDisable(true, TouchOrder);
        StartRoutine(this, GetNonUsers());
    }
    _TG_01Tgl->SetIsOn(true);
}

void GuildKanyuu::OnModeChange(bool isOn) {
    IsInvitedMode = !isOn;
    GameManager::PlaySE(1);
    GameManager::SetTouchDisable(true, TouchOrder);
    // The old rows belong to the other mode; they disappear at once so that nothing stale shows
    // during the load.
    for (const auto& row : InvitationList) row->baseObj->SetActive(false);
    Require("TX_None")->SetActive(false);
    StartRoutine(this, IsInvitedMode ? GetInvitedUsers() : GetNonUsers());
}

void GuildKanyuu::_Sort() {
    const int index = _DD_Sort->Value();
    // Both lists follow the chosen order, not just the visible one, since a reply to an invitation
    // renews the invited list while candidates are showing.
    SortUsers(UserList, index);
    SortUsers(InviteUserList, index);
}

void GuildKanyuu::OnSortChange(int) {
    GameManager::PlaySE(1);
    _Sort();
    PageUpdate(Currentpage);
}

Routine GuildKanyuu::GetNonUsers() {
    GuildAction->NonUsers();
    const auto reading = GuildAction->ASyncExecute();
    co_await reading;
    const auto result = ActionGuild::GetNonUsersResult(reading);
    // A failed read leaves an empty list, so the panel shows its "none" text and not the result of
    // an earlier load.
    UserList = result->IsOk() ? result->Users : std::vector<Ref<User>>{};
    co_await _ShowFromFirstPage();
}

Routine GuildKanyuu::GetInvitedUsers() {
    GuildAction->InvitedUsers();
    const auto reading = GuildAction->ASyncExecute();
    co_await reading;
    const auto result = ActionGuild::GetInvitedUsersResult(reading);
    InviteUserList = result->IsOk() ? result->Users : std::vector<Ref<InviteUser>>{};
    co_await _ShowFromFirstPage();
}

Routine GuildKanyuu::_ShowFromFirstPage() {
    _Sort();
    // A page movement still under way has to finish first, otherwise it could work against the
    // jump to the first page.
    co_await Until([this] { return _ScrollRect->IsDone(); });
    _ScrollRect->SetPage(0, -1);
    Currentpage = 0;
    // Called directly, because ScrollPageUpdate ignores a page equal to Currentpage, which has
    // just become 0.
    PageUpdate(0);
    // Ends the block that OnModeChange or SetData set before starting the load, so both load
    // routines must pass through here.
    GameManager::RemoveTouchDisable();
}

Routine GuildKanyuu::ScrollPageUpdate(int h, int) {
    // Reports for the page already shown are dropped, which saves refilling the rows and reloading
    // their pictures.
    if (h != Currentpage) {
        Currentpage = h;
        PageUpdate(h);
    }
    co_return;
}

bool GuildKanyuu::IsInvitedExist(const User& user) const {
    return std::ranges::any_of(InviteUserList, [&](const auto& invited) { return invited->memberId == user.memberId; });
}

void GuildKanyuu::PageUpdate(int page) {
    const int count = IsInvitedMode ? CountOf(InviteUserList) : CountOf(UserList);
    // Rounds up: 12 entries give 2 pages, 13 give 3, and none give 0.
    const int pageCount = (count + PAGE_ITEM_NUM - 1) / PAGE_ITEM_NUM;
    _ScrollRect->SetPageNum(pageCount, 0);
    const bool isFull = IsFull(_GuildInfo);
    int k = 0;
    // Stops at the end of the page or of the list. With 13 entries, page 2 fills one row, for
    // index 12, and k leaves the loop as 1.
    for (; k < PAGE_ITEM_NUM && page * PAGE_ITEM_NUM + k < count; ++k) {
        const int index = page * PAGE_ITEM_NUM + k;
        const auto& row = InvitationList.at(k);
        if (IsInvitedMode) {
            row->SetData(InviteUserList.at(index), IsMaster);
            // Set even when the button is live, since a row keeps its words between fillings; they
            // are spoken on a refused tap alone.
            row->RefusedWords = Localize("この招待を取り消せるのは、ギルドマスターと招待したメンバーだけです。");
        } else {
            const auto& user = UserList.at(index);
            const bool isInvited = IsInvitedExist(*user);
            row->SetData(user, isFull || isInvited);
            // An existing invitation is the closer reason and wins over a full guild when both
            // hold.
            row->RefusedWords = isInvited ? Strings::Replace(Localize("#name#さんはもう招待しています。"), "#name#",
                                                             Platform::TextLayout::Literal(user->nickname))
                                          : Localize("ギルドは満員です。これ以上は加入できません。");
        }
        row->SetPos(RowPosition(page, k, IsInvitedMode));
    }
    // Goes on from where filling stopped, so leftovers of a fuller page vanish along with the
    // views beyond the sixth.
    for (; k < RowViews; ++k) InvitationList.at(k)->baseObj->SetActive(false);
    // An empty list says so, where it showed a blank panel.
    const auto none = Require<Text>("TX_None");
    none->SetText(Localize(IsInvitedMode ? "招待中のプレイヤーはいません。" : "いま招待できるプレイヤーはいません。"));
    none->Owner()->SetActive(count == 0);
    _BTN_Guide_L->Owner()->SetActive(page > 0);
    // For an empty list this compares 0 with -1 and hides the arrow; the count has to stay signed
    // for that.
    _BTN_Guide_R->Owner()->SetActive(page < pageCount - 1);
}

void GuildKanyuu::OnInvite(Ref<User> user) { StartRoutine(this, InviteAction(user, false)); }

void GuildKanyuu::OnInviteCancel(Ref<InviteUser> user) { StartRoutine(this, InviteAction(user, true)); }

// The player is taken by value: the reply replaces InviteUserList, yet the name is needed for the
// message at the end.
Routine GuildKanyuu::InviteAction(Ref<User> user, bool isCancel) {
    GameManager::SetTouchDisable(true, TouchOrder);
    if (isCancel) {
        GuildAction->InviteRequestCancel(user->memberId);
    } else {
        GuildAction->InviteRequestSend(user->memberId);
    }
    const auto sending = GuildAction->ASyncExecute();
    co_await sending;
    // Both replies are read alike.
    const auto result = ActionGuild::GetInvitedUsersResult(sending);
    if (!result->IsOk()) {
        // Touches are released before the error dialog opens, so that it can be answered. Lists
        // and guild keep their former state.
        GameManager::RemoveTouchDisable();
        ModalCommon::Create(result->Message, {}, false, ErrorOrder);
        co_return;
    }
    // Both must be renewed before PageUpdate, which reads them to decide which buttons are grey
    // and why. UserList is left alone, so an invited candidate keeps the same place with a grey
    // button.
    _GuildInfo = result->GuildInfo;
    InviteUserList = result->Users;
    _Sort();
    PageUpdate(Currentpage);
    GameManager::RemoveTouchDisable();
    // The row's button only greys or comes back: the player is told what went to the neighbour.
    const auto words =
        Localize(isCancel ? "#name#さんへの招待を取り消しました。" : "#name#さんをギルドに招待しました。");
    UICommonMessage::Create(Strings::Replace(words, "#name#", Platform::TextLayout::Literal(user->nickname)), {},
                            UISortOrder::MessageOnModal);
}

}  // namespace MrlApp::Scenes::Guild
