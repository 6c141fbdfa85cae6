/*
 * Runs the windows in which a player finds a guild, applies to it, answers an invitation or
 * withdraws an application. Each is opened through Open, which packs its input into one argument
 * type that OnStart unpacks. The list leads to the detail window directly or by way of the search
 * windows, and the callback handed along that path closes the list before calling the list's own
 * callback. Seen invitations are recorded in the player's saved options, while a pending
 * application is left to RememberApplication and ForgetApplication.
 */
#include "guild/GuildJoinDialogs.h"

#include "common/Localize.h"
#include "common/loader/LoadUnit.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/GameText.h"
#include "data/ListboxData.h"
#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "data/user/GameUserData.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "guild/ActionGuild.h"
#include "guild/GuildApplications.h"
#include "guild/GuildPanels.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "texts/Guild.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using Parts::ClickEvents;
using Parts::MrlScrollRectPage;
using namespace Parts::UI;
using Types::Guild::UserGuild;
using Mode = GuildUITop::GuildMode;

REGISTER_COMPONENT(ModalGuildUIJoin);
REGISTER_COMPONENT(ModalGuildUISearchInput);
REGISTER_COMPONENT(ModalGuildUISearchResult);
REGISTER_COMPONENT(ModalGuildUIDetail);
REGISTER_COMPONENT(ModalGuildUIShinseiCancel);

namespace {

constexpr int TouchOrder = UISortOrder::Top;
constexpr int PagerOrder = UISortOrder::ItemDetailOnModal;

// One argument type serves the five windows, and each reads only what it needs: InviteList is for
// the list, GuildInfo for the windows about a single guild, and IsBeing tells the detail window to
// show that guild as an invitation.
struct SceneGuildDialogArgument : SceneArgument {
    Callback<> EndCallback;
    int SortOrder = 0;
    Ref<UserGuild> GuildInfo;
    GuildList InviteList;
    bool IsBeing = false;
};

template <class Dialog>
void Open(const Callback<>& actionEnd, int sortOrder, Ref<UserGuild> info, GuildList invites = {},
          bool isBeing = false) {
    const auto argument = Make<SceneGuildDialogArgument>();
    argument->EndCallback = actionEnd;
    argument->SortOrder = sortOrder;
    argument->GuildInfo = std::move(info);
    argument->InviteList = std::move(invites);
    argument->IsBeing = isBeing;
    SceneRoot::AddScene<Dialog>(argument);
}

// Kept by player, as another account may sign in on this device without the game starting again; in the settings, so
// that a restart does not show them as new again.
bool IsSeen(const Ref<UserGuild>& guild) {
    // Both the player and the guild must match, so an invitation seen by one account is still new
    // to another. The guild must not be null; the callers check that first.
    const std::string& member = GameManager::UserData->Profile->memberId;
    return std::ranges::any_of(GameManager::UserData->Option->seenInvitations, [&](const auto& seen) {
        return seen->memberId == member && seen->guildId == guild->guildId;
    });
}

// An argument of another type gives way to an empty one, so OnStart can read the fields without a
// check. GuildInfo is then null, which the windows that need a guild test for themselves.
Ref<SceneGuildDialogArgument> ArgumentOf(const Ref<SceneArgument>& args) {
    const auto argument = args.As<SceneGuildDialogArgument>();
    return argument ? argument : Make<SceneGuildDialogArgument>();
}

std::string GuildText(int id) { return GameManager::GameText->GetText(TextLabel::FILE_GUILD, id); }

// Rounds up, so that a part-filled page counts as one: with 5 rows to a page, 11 guilds give (11 +
// 4) / 5 = 3 pages, and 0 guilds give 0.
int PagesOf(int count) { return (count + ModalGuildUIJoin::PAGE_NUM_MAX - 1) / ModalGuildUIJoin::PAGE_NUM_MAX; }

}  // namespace

bool HasUnseenInvitation(const GuildList& invitations) {
    return std::ranges::any_of(invitations, [](const Ref<UserGuild>& guild) { return guild && !IsSeen(guild); });
}

// Brings the record of seen invitations into line with the current ones in two steps. If guilds 3
// and 7 were seen and 7 and 9 now invite, 3 is dropped and 9 is added. Entries of other players
// stay as they are.
void SeeInvitations(const GuildList& invitations) {
    UserOption& option = *GameManager::UserData->Option;
    const std::string& member = GameManager::UserData->Profile->memberId;
    const auto isInvited = [&](int guildId) {
        return std::ranges::any_of(invitations, [&](const auto& guild) { return guild && guild->guildId == guildId; });
    };
    // This player's withdrawn invitations go, so that the list stays as short as the invitations.
    bool isChanged = std::erase_if(option.seenInvitations, [&](const auto& seen) {
                         return seen->memberId == member && !isInvited(seen->guildId);
                     }) > 0;
    for (const auto& guild : invitations) {
        // IsSeen looks at the list being added to, so a guild that appears twice among the
        // invitations is recorded once.
        if (!guild || IsSeen(guild)) continue;
        const auto seen = Make<UserOption::SeenInvitation>();
        seen->memberId = member;
        seen->guildId = guild->guildId;
        option.seenInvitations.push_back(seen);
        isChanged = true;
    }
    // Opening the invitations again with nothing new costs no save.
    if (!isChanged) return;
    option.SetModify();
    Types::GameUserData::SaveOption(GameManager::UserData->Option);
}

// The name is set as plain text, so that it shows as written and is not read as markup. With the
// capacity the members read as 12/30, without it as 12.
void ShowGuildRow(const Handle<SceneObject>& row, const UserGuild& info, bool withCapacity) {
    row->Require<Text>("TX_guild_name")->SetPlainText(info.name);
    row->Require<Text>("TX_num_guild_rank")->SetText(std::to_string(info.lv));
    row->Require<Text>("TX_num_guild_member")
        ->SetText(withCapacity ? fmt::format("{}/{}", info.memberNum, info.memberMax) : std::to_string(info.memberNum));
}

// ---- A row of the list

GuildLabelItem::GuildLabelItem(Handle<SceneObject> obj, const Callback<void(Ref<UserGuild>)>& callback)
    : BaseObj(std::move(obj)), Callback_(callback) {
    // The button is wired once, for the life of the row, and looks up Info when tapped. The row
    // can therefore be given another guild as the pages turn without being wired again.
    BaseObj->GetOrAddComponent<Button>()->onClick.Add(BaseObj, Bind(this, [this] {
                                                          GameManager::PlaySE(1);
                                                          if (Info && Callback_) Callback_(Info);
                                                      }));
}

void GuildLabelItem::SetData(const Ref<UserGuild>& info) {
    // Info must be set with the texts, since a tap opens whatever guild it holds. The guild must
    // not be null here.
    Info = info;
    ShowGuildRow(BaseObj, *info, false);
    BaseObj->SetActive(true);
}

void GuildLabelItem::SetHide() {
    // Without a guild the button's callback does nothing, so a hidden row cannot open the guild it
    // showed before.
    Info = nullptr;
    BaseObj->SetActive(false);
}

// ---- The list

void ModalGuildUIJoin::Create(const Callback<>& actionEnd, int sortOrder, const GuildList& list) {
    Open<ModalGuildUIJoin>(actionEnd, sortOrder, nullptr, list);
}

// Sorts by the position chosen in the dropdown: 0 and 1 by level, falling and rising, 2 by
// members, falling, and any other value by members, rising. The sort is stable, so guilds that tie
// keep the order they had: after a sort by members, a sort by level leaves equal levels ordered by
// members. Entries must not be null.
void ModalGuildUIJoin::GuildSort(GuildList& guilds, int index) {
    const auto byLevel = [](const Ref<UserGuild>& g) { return g->lv; };
    const auto byMembers = [](const Ref<UserGuild>& g) { return g->memberNum; };
    switch (index) {
        case 0: std::ranges::stable_sort(guilds, std::greater{}, byLevel); break;
        case 1: std::ranges::stable_sort(guilds, std::less{}, byLevel); break;
        case 2: std::ranges::stable_sort(guilds, std::greater{}, byMembers); break;
        default: std::ranges::stable_sort(guilds, std::less{}, byMembers); break;
    }
}

// Builds the window in the order its parts depend on: the rows before the scroll that reports
// pages to them, the dropdown before the guilds that are sorted by its value, and the lists before
// the first page is filled. The window is shown last, once that page is in place.
Routine ModalGuildUIJoin::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = ArgumentOf(args);
    EndCallback = argument->EndCallback;
    _InviteGuilds = argument->InviteList;
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);
    co_await GameMasterData::LoadListboxData("guild_join", [this](Ref<ListboxData> list) { _ListBox = list; });
    _OpenFrame(CanvasName, argument->SortOrder);

    // Two page objects take turns for however many pages there are. UpdatePage finds them by their
    // position here, 0 or 1, so _PageList and _InfoList must be filled in the same order.
    for (const char* page : {"item_set", "item_set (1)"}) {
        const auto pageObj = _window->Require("list/mask/items/" + std::string(page));
        _PageList.push_back(pageObj);
        auto& rows = _InfoList.emplace_back();
        for (int i = 1; i <= PAGE_NUM_MAX; ++i)
            rows.push_back(Make<GuildLabelItem>(pageObj->Require(fmt::format("guild_list{}", i)),
                                                Bind(this, &ModalGuildUIJoin::_OnOpenGuildDetail)));
    }
    ScrollRect = _window->Require<MrlScrollRectPage>("list");
    ScrollRect->InitializePage(PAGE_WIDTH, 0, Bind(this, &ModalGuildUIJoin::ScrollUpdate), {}, PagerOrder,
                               MrlScrollRectPage::UseType::Normal);
    // The page count and position are set further down, so the scroll must have finished its own
    // setup first.
    co_await Until([this] { return ScrollRect->IsDone(); });

    _DD_Sort = _window->Require<Dropdown>("DD_Sort");
    _DD_Sort->ClearOptions();
    if (_ListBox) _DD_Sort->AddOptions(_ListBox->Names());
    _DD_Sort->onValueChanged.Add(this, Bind(this, &ModalGuildUIJoin::_OnSortChange));
    // Reads the dropdown's value to sort the guilds, so it comes after the dropdown has its
    // options.
    co_await GetOtherGuilds();

    _TabList[JoinListType::GuildList] =
        Make<GuildUITab>(_window->Require("contents/tab_on/tab01"), _window->Require("contents/tab_off/tab01"), "");
    _TabList[JoinListType::InviteList] = Make<GuildUITab>(_window->Require("contents/tab_on/tab02"),
                                                          _window->Require("contents/tab_off/tab02"), "IMG_ico_new");
    // Both tabs share one callback and are told apart by the type passed to it as a number.
    for (const auto& [type, tab] : _TabList)
        tab->SetCallback(Bind(this, &ModalGuildUIJoin::ChangeTabMode), ToInt(type));
    _TabList.at(JoinListType::GuildList)->SetButtonView(true);
    _TabList.at(JoinListType::InviteList)->SetButtonView(false);
    // The badge is decided before the tab is opened, as ChangeTabMode marks the invitations as
    // seen and takes it away.
    _TabList.at(JoinListType::InviteList)->SetBadge(HasUnseenInvitation(_InviteGuilds), 0);

    _SetupButton("WindowTitle/BTN_Close", Bind(this, &ModalGuildUIJoin::_SceneDelete), 3);
    _SetupButton("BTN_search", Bind(this, &ModalGuildUIJoin::_OnSearch), 1);
    _SetupButton("BTN_Guide_L", Bind(this, [this] { ScrollRect->AddHScroll(-1, true); }), 1);
    _SetupButton("BTN_Guide_R", Bind(this, [this] { ScrollRect->AddHScroll(1, true); }), 1);
    _window->Require<Text>("TX_none_invite")->SetText(GuildText(TextLabel::GUILD_NONE_INVITE));

    _Guilds = _OtherGuilds;
    ScrollRect->SetPageNum(PagesOf(CountOf(_Guilds)), 0);
    ScrollRect->SetPage(0, -1);
    UpdatePage(0);
    _Show();
}

// The rows and tabs hold callbacks bound to this window, so they are let go with it.
void ModalGuildUIJoin::OnDestroy() {
    EndCallback = nullptr;
    _InfoList.clear();
    _TabList.clear();
}

Routine ModalGuildUIJoin::GetOtherGuilds() {
    _MrlGuildAction->GetGuilds("", 1);
    const auto reading = _MrlGuildAction->ASyncExecute();
    co_await reading;
    const auto result = ActionGuild::GetGetGuildsResult(reading);
    // A refused list opens empty.
    if (!result->IsOk()) co_return;
    _OtherGuilds = result->Guilds;
    // Sorted before it is shown, so that the order agrees with the choice the dropdown already
    // displays.
    GuildSort(_OtherGuilds, _DD_Sort->Value());
}

// Switches the shown list between the other guilds and the invitations and starts it at its first
// page. Tapping the tab that is already open goes the same way, which returns the list to the top.
void ModalGuildUIJoin::ChangeTabMode(int next) {
    // The old tab is switched off while CurrentPageType still names it.
    _TabList.at(CurrentPageType)->SetButtonView(false);
    CurrentPageType = static_cast<JoinListType>(next);
    _TabList.at(CurrentPageType)->SetButtonView(true);
    const bool isInvites = CurrentPageType == JoinListType::InviteList;
    if (isInvites) {
        // Opening the tab counts as seeing every invitation in the list, including those on later
        // pages.
        SeeInvitations(_InviteGuilds);
        _TabList.at(JoinListType::InviteList)->SetBadge(false, 0);
    }
    _Guilds = isInvites ? _InviteGuilds : _OtherGuilds;
    // Search and sorting act on the other guilds only, so both are hidden beside the invitations.
    _window->Require("BTN_search")->SetActive(!isInvites);
    _DD_Sort->Owner()->SetActive(!isInvites);
    ScrollRect->SetPageNum(PagesOf(CountOf(_Guilds)), 0);
    ScrollRect->SetPage(0, -1);
    // Called directly because ScrollUpdate skips a page equal to CurrentPage: coming from page 0
    // of the other tab, the rows would otherwise keep the old list.
    UpdatePage(0);
}

// Fills the given page and the one after it, so that the next is ready when the player scrolls on.
// Pages take the page objects by turns, even ones the first and odd ones the second. The page
// count follows from _Guilds, which must be set beforehand.
void ModalGuildUIJoin::UpdatePage(int page) {
    CurrentPage = page;
    const int pageCount = PagesOf(CountOf(_Guilds));
    for (int k = 0; k < 2 * PAGE_NUM_MAX; ++k) {
        // With 5 rows to a page and page 1 open, k from 0 to 4 fills the second page object with
        // guilds 5 to 9, and k from 5 to 9 fills the first with guilds 10 to 14. Rows past the end
        // of the list are hidden.
        const int pageObj = (page + k / PAGE_NUM_MAX) % 2;
        const auto& row = _InfoList.at(pageObj).at(k % PAGE_NUM_MAX);
        const int index = page * PAGE_NUM_MAX + k;
        if (index < CountOf(_Guilds)) {
            row->SetData(_Guilds.at(index));
        } else {
            row->SetHide();
        }
    }
    for (int i = 0; i < 2; ++i) {
        // Gives the page that object i now stands for, matching the rows filled above: on page 1,
        // object 0 moves to page 2 and object 1 to page 1; on page 2, object 0 stays at 2 and
        // object 1 moves to 3. Only the horizontal position changes.
        const int at = page + (page + i) % 2;
        // A place beyond the one just after the last page is not taken up. With no guilds, page 0
        // is still placed but page 1 is not.
        if (at > pageCount) continue;
        const Vec2 position = _PageList.at(i)->AnchoredPosition();
        _PageList.at(i)->SetAnchoredPosition(Vec2(static_cast<float>(PAGE_WIDTH * at), position.y));
    }
    _window->Require("BTN_Guide_L")->SetActive(page > 0);
    // With an empty list the count is 0 and the comparison is 0 < -1, so the right arrow is hidden
    // as well.
    _window->Require("BTN_Guide_R")->SetActive(page < pageCount - 1);
    _window->Require("TX_none_invite")->SetActive(CurrentPageType == JoinListType::InviteList && _Guilds.empty());
}

Routine ModalGuildUIJoin::ScrollUpdate(int h, int) {
    // A report of the page already shown would only fill the same rows again.
    if (h == CurrentPage) co_return;
    UpdatePage(h);
    co_await NextFrame();
}

void ModalGuildUIJoin::_OnSortChange(int index) {
    GuildSort(_OtherGuilds, index);
    // The shown list is set again from the sorted one only on the guild tab, so the invitations
    // are not replaced.
    if (CurrentPageType == JoinListType::GuildList) _Guilds = _OtherGuilds;
    ScrollRect->SetPage(0, -1);
    UpdatePage(0);
}

void ModalGuildUIJoin::_OnOpenGuildDetail(Ref<UserGuild> info) {
    // An invitation is answered from the invitations, where it is shown as one; a guild picked from the list is
    // applied to, whether or not it has invited the player too.
    const bool isInvitation = CurrentPageType == JoinListType::InviteList;
    ModalGuildUIDetail::Create(Bind(this, &ModalGuildUIJoin::_CloseGuildDetail), _SortOrder + 2, info, isInvitation);
}

void ModalGuildUIJoin::_OnSearch() {
    ModalGuildUISearchInput::Create(Bind(this, &ModalGuildUIJoin::_CloseGuildDetail), _SortOrder + 2);
}

void ModalGuildUIJoin::_CloseGuildDetail() {
    // The callback is taken out first because OnDestroy clears EndCallback. It runs after this
    // window has been told to go, so what it opens does not come up behind the list.
    const auto end = EndCallback;
    _SceneDelete();
    end.CallIfSet();
}

// ---- Search

void ModalGuildUISearchInput::Create(const Callback<>& actionEnd, int sortOrder) {
    Open<ModalGuildUISearchInput>(actionEnd, sortOrder, nullptr);
}

// Sets up the input with Search grey until something is typed. The tap checks the text once more
// before it starts a search, so an empty key is not sent from here.
Routine ModalGuildUISearchInput::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = ArgumentOf(args);
    EndCallback = argument->EndCallback;
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);
    _OpenFrame(CanvasName, argument->SortOrder);
    _SetupButton("BTN_Close", Bind(this, &ModalGuildUISearchInput::_SceneDelete), 3);
    _input = _window->Require<InputField>("InputField");
    _BTN_search = _window->Require<Button>("BTN_search");
    _SetupButton(_BTN_search,
                 Bind(this,
                      [this] {
                          if (!_input->GetText().empty()) StartRoutine(this, SearchGuild(_input->GetText()));
                      }),
                 1);
    _BTN_search->SetInteractable(false);
    // The grey Search says what it waits for, where a tap went unanswered.
    _BTN_search->onRefusedClick.Add(this, Bind(this, [this] {
                                        UICommonMessage::SayWhileGrey(
                                            _BTN_search, Localize("ギルドIDを入力してから検索してください。"),
                                            UISortOrder::MessageOnModal);
                                    }));
    _input->onValueChanged.Add(
        this, Bind(this, [this](const std::string& text) { _BTN_search->SetInteractable(!text.empty()); }));
    _Show();
}

void ModalGuildUISearchInput::OnDestroy() { EndCallback = nullptr; }

// Looks the key up and replaces this window with the result. On a failure or an empty find it
// shows a message and stays open for another try. The key is held by value, since the routine
// outlives the call that started it.
Routine ModalGuildUISearchInput::SearchGuild(std::string key) {
    GameManager::SetTouchDisable(true, TouchOrder);
    _MrlGuildAction->GetGuilds(key, 1);
    const auto finding = _MrlGuildAction->ASyncExecute();
    co_await finding;
    const auto result = ActionGuild::GetGetGuildsResult(finding);
    // Touch comes back before the result is examined, so that each way out below leaves the screen
    // usable.
    GameManager::SetTouchDisable(false, TouchOrder);
    if (!result->IsOk()) {
        ModalCommon::Create(result->Message, {}, false, 0);
        co_return;
    }
    if (result->Guilds.empty()) {
        UICommonMessage::Create(GuildText(TextLabel::GUILD_SEARCH_NOTFOUND), {}, _SortOrder + 2);
        co_return;
    }
    // Only the first guild found is shown. EndCallback is handed on before this window goes,
    // because OnDestroy clears it.
    ModalGuildUISearchResult::Create(EndCallback, _SortOrder, result->Guilds.front());
    _SceneDelete();
}

void ModalGuildUISearchResult::Create(const Callback<>& actionEnd, int sortOrder, const Ref<UserGuild>& info) {
    Open<ModalGuildUISearchResult>(actionEnd, sortOrder, info);
}

// Shows the guild found, with its capacity. Close and OK both just dismiss the window; tapping the
// row goes on to the detail window, which takes over the callback and the sort order.
Routine ModalGuildUISearchResult::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = ArgumentOf(args);
    EndCallback = argument->EndCallback;
    _guild = argument->GuildInfo;
    _OpenFrame(CanvasName, argument->SortOrder);
    const auto row = _window->Require("guild_list");
    _SetupButton("BTN_Close", Bind(this, &ModalGuildUISearchResult::_SceneDelete), 3);
    _SetupButton("BTN_OK", Bind(this, &ModalGuildUISearchResult::_SceneDelete), 1);
    _SetupButton(row->GetOrAddComponent<Button>(),
                 Bind(this,
                      [this] {
                          ModalGuildUIDetail::Create(EndCallback, _SortOrder, _guild);
                          _SceneDelete();
                      }),
                 1);
    const auto message = _window->Require<Text>("TX_message");
    if (_guild) {
        message->SetText(GuildText(TextLabel::GUILD_SEARCH_FOUND));
        ShowGuildRow(row, *_guild, true);
    } else {
        // Without a guild the row is hidden, and with it the button that would open the detail.
        row->SetActive(false);
        message->SetText(GuildText(TextLabel::GUILD_SEARCH_NOTFOUND));
    }
    _Show();
}

void ModalGuildUISearchResult::OnDestroy() { EndCallback = nullptr; }

// ---- Detail

void ModalGuildUIDetail::Create(const Callback<>& actionEnd, int sortOrder, const Ref<UserGuild>& info, bool isBeing) {
    Open<ModalGuildUIDetail>(actionEnd, sortOrder, info, {}, isBeing);
}

Routine ModalGuildUIDetail::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = ArgumentOf(args);
    // There is nothing to show or send without a guild, so the routine ends before a frame is
    // opened.
    if (!argument->GuildInfo) co_return;
    EndCallback = argument->EndCallback;
    _gInfo = argument->GuildInfo;
    IsBeing = argument->IsBeing;
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);
    _clickEvents = Make<ClickEvents>();
    _OpenFrame(CanvasName, argument->SortOrder);

    TabList[Mode::BaseInfo] =
        Make<GuildUITab>(_window->Require("contents/tab_on/tab01"), _window->Require("contents/tab_off/tab01"), "");
    TabList[Mode::Privilege] =
        Make<GuildUITab>(_window->Require("contents/tab_on/tab02"), _window->Require("contents/tab_off/tab02"), "");
    // Both tabs start switched off, and ChangeTabMode below lights the one that opens.
    for (const auto& [mode, tab] : TabList) {
        tab->SetCallback(Bind(this, &ModalGuildUIDetail::ChangeTabMode), ToInt(mode));
        tab->SetButtonView(false);
    }
    ContentsList[Mode::BaseInfo] = _window->Require("contents_kihon_jouhou");
    ContentsList[Mode::Privilege] = _window->Require("contents_tokuten");
    ContentsList.at(Mode::Privilege)->SetActive(false);
    GBaseInfo = ContentsList.at(Mode::BaseInfo)->GetOrAddComponent<GuildBaseInfo>();
    GTokuten = ContentsList.at(Mode::Privilege)->GetOrAddComponent<GuildTokuten>();
    // Fills the first tab through the same path as a tap, so both content objects and their
    // components must be set by now.
    ChangeTabMode(ToInt(Mode::BaseInfo));

    // A button that the layout lacks is skipped, unlike the ones fetched with Require.
    const auto add = [this](const char* path, Callback<Routine()> routine, int se) {
        if (const auto button = _window->Find<Button>(path)) _clickEvents->AddClick(0, button, routine, {}, {}, se);
    };
    add("BTN_Close", Bind(this, &ModalGuildUIDetail::_OnClose), 3);
    add("LayoutGroup_BTN/BTN_close", Bind(this, &ModalGuildUIDetail::_OnClose), 3);
    add("LayoutGroup_BTN/BTN_join", Bind(this, &ModalGuildUIDetail::_OnJoin), 1);
    add("LayoutGroup_BTN/BTN_kyohi", Bind(this, &ModalGuildUIDetail::_OnCancel), 1);
    add("LayoutGroup_BTN/BTN_shinsei", Bind(this, &ModalGuildUIDetail::_OnRequest), 1);
    // An invitation offers joining and refusing, any other guild only an application.
    _window->Require("LayoutGroup_BTN/BTN_join")->SetActive(IsBeing);
    _window->Require("LayoutGroup_BTN/BTN_kyohi")->SetActive(IsBeing);
    _window->Require("LayoutGroup_BTN/BTN_shinsei")->SetActive(!IsBeing);
    _Show();
}

void ModalGuildUIDetail::OnDestroy() {
    EndCallback = nullptr;
    TabList.clear();
    _clickEvents = nullptr;
}

// Hides the old tab while CurrentMode still names it, then shows the new one and fills it again
// from _gInfo. The contents are active before they are initialized and given data.
void ModalGuildUIDetail::ChangeTabMode(int next) {
    ContentsList.at(CurrentMode)->SetActive(false);
    TabList.at(CurrentMode)->SetButtonView(false);
    CurrentMode = static_cast<Mode>(next);
    ContentsList.at(CurrentMode)->SetActive(true);
    TabList.at(CurrentMode)->SetButtonView(true);
    if (CurrentMode == Mode::BaseInfo) {
        GBaseInfo->Initialize({}, _MrlGuildAction, false, {});
        GBaseInfo->SetData(_gInfo);
    } else {
        GTokuten->Initialize({}, _MrlGuildAction, false);
        GTokuten->SetData(_gInfo);
    }
}

Routine ModalGuildUIDetail::_OnClose() {
    co_await NextFrame();
    _SceneDelete();
}

// Accepting and applying send the same request; _Send tells them apart afterwards by IsBeing.
Routine ModalGuildUIDetail::_OnJoin() { co_await _Send(false, true); }
Routine ModalGuildUIDetail::_OnCancel() { co_await _Send(true, true); }
Routine ModalGuildUIDetail::_OnRequest() { co_await _Send(false, true); }

// Sends the player's answer or application and, if it succeeds, tells or records the outcome,
// closes the window and runs the callback. If it fails, the window stays open and the callback is
// not run, so the player can try again.
Routine ModalGuildUIDetail::_Send(bool isReject, bool runEnd) {
    if (isReject) {
        _MrlGuildAction->InviteRequestReject(_gInfo->guildId);
    } else {
        _MrlGuildAction->JoinRequestSend(_gInfo->guildId);
    }
    const auto sending = _MrlGuildAction->ASyncExecute();
    co_await sending;
    const auto result = sending->Result;
    if (!result || !result->IsOk()) {
        // A request may end with no result at all, in which case the message is left empty.
        ModalCommon::Create(result ? result->Message : std::string(), {}, false, 0);
        co_return;
    }
    // Kept aside because deleting the window clears EndCallback.
    const auto end = EndCallback;
    // Applying to a guild that invited the player joins it at once, as accepting does.
    const bool joined = !isReject && (IsBeing || ActionGuild::GetJoinRequestSendResult(sending)->ViewerState ==
                                                     Types::Guild::ViewerState::MyGuild);
    if (joined) _TellJoined();
    // The master answers later; the player hears of it wherever she is then.
    if (!isReject && !IsBeing &&
        ActionGuild::GetJoinRequestSendResult(sending)->ViewerState == Types::Guild::ViewerState::Joiner)
        RememberApplication(*_gInfo);
    // The window goes only now, as the message and the remembered application above both read
    // _gInfo.
    _SceneDelete();
    // Accepting or refusing an invitation changes the player's standing too, so the entry is read again.
    if (runEnd) end.CallIfSet();
}

// The guild's screen that opens next shows the membership but not what it brought.
void ModalGuildUIDetail::_TellJoined() {
    const auto& profile = *GameManager::UserData->Profile;
    // The name is made literal because it goes into a text that may carry markup.
    std::string words = Strings::Replace(Localize("ギルド「#name#」に入りました。"), "#name#",
                                         Platform::TextLayout::Literal(_gInfo->name));
    if (_gInfo->apMaxExtend > 0) {
        // Leaves out the current guild's share, so the sum holds whether or not the profile
        // already counts the new one: 150 with a share of 0 and 155 with a share of 5 both give a
        // base of 150, and a guild that adds 5 is told as a rise to 155. A guild that adds nothing
        // gets no such line.
        const int base = profile.ApMax() - profile.apMaxGuild;
        words += "\n" + ApMaxChangeWords(base, base + _gInfo->apMaxExtend);
    }
    UICommonMessage::Create(words, {}, UISortOrder::MessageOnModal);
}

// ---- Withdrawal

void ModalGuildUIShinseiCancel::Create(const Callback<>& actionEnd, int sortOrder, const Ref<UserGuild>& info) {
    Open<ModalGuildUIShinseiCancel>(actionEnd, sortOrder, info);
}

// Shows the guild applied to and asks whether to withdraw. Close and the back button leave the
// application as it is; only BTN_torikeshi sends the withdrawal.
Routine ModalGuildUIShinseiCancel::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = ArgumentOf(args);
    if (!argument->GuildInfo) co_return;
    EndCallback = argument->EndCallback;
    _Info = argument->GuildInfo;
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);
    _OpenFrame(CanvasName, argument->SortOrder);
    _SetupButton("WindowTitle/BTN_Close", Bind(this, &ModalGuildUIShinseiCancel::_SceneDelete), 3);
    _SetupButton("BTN_modoru", Bind(this, &ModalGuildUIShinseiCancel::_SceneDelete), 1);
    _SetupButton("BTN_torikeshi", Bind(this, [this] { StartRoutine(this, CancelAction()); }), 1);
    ShowGuildRow(_window->Require("guild_list"), *_Info, true);
    _Show();
}

void ModalGuildUIShinseiCancel::OnDestroy() { EndCallback = nullptr; }

// Withdraws the application with touch held off from the sending until just before the window
// goes. Both outcomes close the window, and both pass on the callback, which is copied first
// because OnDestroy clears it.
Routine ModalGuildUIShinseiCancel::CancelAction() {
    GameManager::SetTouchDisable(true, TouchOrder);
    _MrlGuildAction->JoinRequestCancel(_Info->guildId);
    const auto cancelling = _MrlGuildAction->ASyncExecute();
    co_await cancelling;
    const auto result = ActionGuild::GetJoinRequestCancelResult(cancelling);
    if (!result->IsOk()) {
        // The guild refuses only a withdrawal of what is no longer pending, as an application its master answered
        // first: this window no longer holds, so it goes before the answer is told, and the waiting page behind it
        // is brought up to date once the answer is read.
        const auto end = EndCallback;
        GameManager::SetTouchDisable(false, TouchOrder);
        _SceneDelete();
        // The callback runs through the message here and not at once. The stored application is
        // kept on this path, so that SettleApplication can still tell the master's answer.
        ModalCommon::Create(result->Message, end, false, 0);
        co_return;
    }
    // Must come before the callback: if the standing were read again with the application still
    // stored, SettleApplication would take the player's own withdrawal for a refusal and say so.
    ForgetApplication();
    const auto end = EndCallback;
    GameManager::SetTouchDisable(false, TouchOrder);
    _SceneDelete();
    end.CallIfSet();
}

}  // namespace MrlApp::Scenes::Guild
