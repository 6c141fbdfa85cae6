/*
 * Runs the guild's top screen for a player who has a guild. Create packs the caller's wishes into
 * an argument and adds the scene; OnStart reads the guild, builds tabs and panels, then opens the
 * first tab through ChangeTabMode. From then on a tab click or a refreshed guild record goes
 * through ChangeTabMode, which works out anew who is master and feeds the open panel from the
 * shared _gInfo. Leaving by the home button or the hub ends in _SceneDelete, which takes effect
 * once.
 */
#include "guild/GuildUITop.h"

#include "common/Localize.h"
#include "common/loader/LoadUnit.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "data/GameText.h"
#include "data/ListboxData.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "guild/ActionGuild.h"
#include "guild/GuildKanriAndMemberList.h"
#include "guild/GuildKanyuu.h"
#include "guild/GuildKeijiban.h"
#include "guild/GuildPanels.h"
#include "help/HelpModalList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using namespace Parts::UI;

REGISTER_COMPONENT(GuildUITop);

namespace {

// Carries what Create was given over to OnStart, which runs later as a routine. Its defaults also
// serve a scene started without this argument.
struct SceneGuildTopArgument : SceneArgument {
    Callback<> HomeCallback;
    Callback<> CreatedCallback;
    int SortOrder = 100;
    GuildUITop::GuildMode StartMode = GuildUITop::GuildMode::BaseInfo;
};

constexpr int HelpOrder = UISortOrder::MainMenuOnModal;
constexpr int ErrorOrder = UISortOrder::ItemDetailOnModal;
// Indexed by the GuildMode value, so the order must follow the enum: News is 2 and gets
// contents_koushin_jouhou. A new mode needs an entry at its place here.
constexpr const char* PanelNames[] = {"contents_kihon_jouhou", "contents_keijiban", "contents_koushin_jouhou",
                                      "contents_tokuten",      "contents_kanyuu",   "contents_kanri_memberList"};

// The board and the news have no help page of their own and fall to the basic one through the
// default.
HelpId HelpOf(GuildUITop::GuildMode mode) {
    switch (mode) {
        case GuildUITop::GuildMode::Privilege: return HelpId::Guild_Tokuten;
        case GuildUITop::GuildMode::Invitation: return HelpId::Guild_Solicit;
        case GuildUITop::GuildMode::MemberList: return HelpId::Guild_Admin;
        default: return HelpId::Guild_BaseInfo;
    }
}

}  // namespace

void GuildUITop::Create(const Callback<>& actionEnd, int sortOrder, GuildMode mode, const Callback<>& created) {
    const auto argument = Make<SceneGuildTopArgument>();
    argument->HomeCallback = actionEnd;
    argument->CreatedCallback = created;
    argument->SortOrder = sortOrder;
    argument->StartMode = mode;
    // The hub's Menu gives way from the hand-over until the panels show, where it stood bright alone on the black
    // while the screen loaded and read the guild.
    Registry::Get(Keys::SetHubMenuActive)(false);
    AddScene<GuildUITop>(argument);
}

Routine GuildUITop::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await Until(Farm::IsFarmFadeOutEnd);
    auto argument = args.As<SceneGuildTopArgument>();
    // A missing or foreign argument gives empty callbacks and the BaseInfo tab, so the code below
    // needs no null check on it.
    if (!argument) argument = Make<SceneGuildTopArgument>();
    EndCallback = argument->HomeCallback;
    _CreatedCallback = argument->CreatedCallback;
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);

    _MrlGuildAction->GetInfo();
    const auto reading = _MrlGuildAction->ASyncExecute();
    co_await reading;
    const auto info = ActionGuild::GetGetInfoResult(reading);
    // Without its guild the screen has nothing to show: say why, and go back to the farm.
    if (!info->IsOk() || !info->GuildInfo) {
        // The caller is told here too, though the screen failed: the founding dialog holds touches
        // blocked until this callback runs.
        _CreatedCallback.CallIfSet();
        // A good reply without a guild carries no error to show, so it gets its own words; a
        // failed one shows the reply's message.
        ModalCommon::Create(info->IsOk() ? Localize("ギルドに所属していません") : info->Message, {}, true, ErrorOrder);
        Farm::FarmFadeIn();
        OnGotoFarm();
        co_return;
    }
    _gInfo = info->GuildInfo;
    // Load may give no unit, and then there is nothing to wait for.
    if (const auto unit = GameManager::GameText->Load(TextLabel::FILE_GUILD))
        co_await Until([unit] { return unit->IsDone(); });

    // Read before the first ChangeTabMode, because the Invitation panel takes the list in its
    // Initialize.
    co_await GameMasterData::LoadListboxData("guild_invite",
                                             [this](Ref<ListboxData> list) { _GuildInviteList = list; });

    _canvas = Require(CanvasName);
    // Builds the tabs and finds the panels, and leaves each panel hidden and each tab unlit;
    // ChangeTabMode then turns on the one that opens.
    for (const GuildMode mode : EnumValues<GuildMode>()) {
        const auto tabFor = [&](const std::string& name, const char* badge) {
            const auto tab = Make<GuildUITab>(_canvas->Require("contents/tab_on/" + name),
                                              _canvas->Require("contents/tab_off/" + name), badge);
            tab->SetCallback(Bind(this, &GuildUITop::ChangeTabMode), ToInt(mode));
            tab->SetButtonView(false);
            return tab;
        };
        // Tab names count from 1 where the enum counts from 0: BBS is 1 and gives tab02,
        // MemberList is 5 and gives tab06.
        const std::string name = fmt::format("tab{:02}", ToInt(mode) + 1);
        // The last tab exists twice, tab06a for the master and tab06b for other members. Only the
        // master's has a badge, for the join requests.
        if (mode == GuildMode::MemberList) {
            TabListMaster[mode] = tabFor(name + "a", "Badge");
            TabListMember[mode] = tabFor(name + "b", "");
        } else {
            // Both maps hold the same tab object here, so _TabOf finds it whichever map it looks
            // in.
            TabListMaster[mode] = TabListMember[mode] = tabFor(name, mode == GuildMode::BBS ? "Badge" : "");
        }
        ContentsList[mode] = _canvas->Require(PanelNames[ToInt(mode)]);
        ContentsList[mode]->SetActive(false);
    }
    GBaseInfo = ContentsList[GuildMode::BaseInfo]->GetOrAddComponent<GuildBaseInfo>();
    GKeijiban = ContentsList[GuildMode::BBS]->GetOrAddComponent<GuildKeijiban>();
    GNews = ContentsList[GuildMode::News]->GetOrAddComponent<GuildNews>();
    GTokuten = ContentsList[GuildMode::Privilege]->GetOrAddComponent<GuildTokuten>();
    GKanyuu = ContentsList[GuildMode::Invitation]->GetOrAddComponent<GuildKanyuu>();
    GMemberList = ContentsList[GuildMode::MemberList]->GetOrAddComponent<GuildKanriAndMemberList>();
    // Set before the call, because ChangeTabMode first closes the panel of CurrentMode. Here that
    // is the very panel it then opens.
    CurrentMode = argument->StartMode;
    ChangeTabMode(ToInt(argument->StartMode));

    // A choice in the hub closes the screen without running EndCallback, as the player isn't going
    // to the farm.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &GuildUITop::_SceneDelete));
    _canvas->Require<Button>("ScreenTitle/BTN_Home")->onClick.Add(this, Bind(this, [this] {
                                                                      GameManager::PlaySE(3);
                                                                      OnGotoFarm();
                                                                  }));
    _canvas->Require<Button>("ScreenTitle/BTN_Help")->onClick.Add(this, Bind(this, [this] {
                                                                      GameManager::PlaySE(1);
                                                                      OnOpenHelp();
                                                                  }));
    _canvas->SetActive(true);
    // The panels end above the corner where the Menu stands: it comes back with them.
    Registry::Get(Keys::SetHubMenuActive)(true);
    Farm::FarmFadeIn();
    _CreatedCallback.CallIfSet();
}

// Uses at, so a mode without a tab throws instead of adding an empty entry. IsMaster must be
// current, which ChangeTabMode sees to before it asks.
const Ref<GuildUITab>& GuildUITop::_TabOf(GuildMode mode) const {
    return (IsMaster ? TabListMaster : TabListMember).at(mode);
}

// Closes the old tab, opens the next and hands its panel the current guild record. Calling it with
// the mode already open is allowed and is how SceneRefresh redraws.
void GuildUITop::ChangeTabMode(int next) {
    // Worked out on each call, since a refreshed record may name another master. The two
    // MemberList tabs then swap, and the panels below get the new standing.
    IsMaster = _gInfo->masterMemberId == GameManager::UserData->Profile->memberId;
    TabListMaster.at(GuildMode::MemberList)->SetActive(IsMaster);
    TabListMember.at(GuildMode::MemberList)->SetActive(!IsMaster);
    ContentsList.at(CurrentMode)->SetActive(false);
    _TabOf(CurrentMode)->SetButtonView(false);
    CurrentMode = static_cast<GuildMode>(next);
    ContentsList.at(CurrentMode)->SetActive(true);
    _TabOf(CurrentMode)->SetButtonView(true);

    // Panels get this callback to pass back a newer guild record, which then reaches _gInfo and
    // the open tab.
    const GuildRefresh refresh = Bind(this, &GuildUITop::SceneRefresh);
    switch (CurrentMode) {
        case GuildMode::BaseInfo:
            GBaseInfo->Initialize(refresh, _MrlGuildAction, true, Bind(this, &GuildUITop::OnGotoFarm));
            GBaseInfo->SetData(_gInfo);
            break;
        case GuildMode::BBS:
            GKeijiban->Initialize(refresh, _MrlGuildAction);
            GKeijiban->SetData();
            // Must come before the badge is set below: it zeroes the count in _gInfo. With 3
            // unread posts, opening the board leaves unread at 0 and the badge off.
            HideBadge(GuildMode::BBS);
            break;
        case GuildMode::News:
            GNews->Initialize(refresh, _MrlGuildAction);
            GNews->SetData(_gInfo);
            break;
        case GuildMode::Privilege:
            GTokuten->Initialize(refresh, _MrlGuildAction, true);
            GTokuten->SetData(_gInfo);
            break;
        case GuildMode::Invitation:
            GKanyuu->Initialize(refresh, _MrlGuildAction, IsMaster, _GuildInviteList);
            GKanyuu->SetData(_gInfo);
            break;
        case GuildMode::MemberList:
            GMemberList->Initialize(refresh, _MrlGuildAction, IsMaster, Bind(this, &GuildUITop::OnGotoFarm));
            GMemberList->SetData(_gInfo);
            break;
    }
    const int unread = _gInfo->newBoardWriteNum;
    _TabOf(GuildMode::BBS)->SetBadge(unread >= 1, unread);
    // The other members' tab was made without a badge, so the request count is set for the master
    // alone: 2 requests show a 2, none hides it.
    if (IsMaster) {
        const int requests = CountOf(_gInfo->joinRequests);
        _TabOf(GuildMode::MemberList)->SetBadge(requests >= 1, requests);
    }
}

// The tabs call back into the screen, so they go with it.
void GuildUITop::OnDestroy() {
    TabListMaster.clear();
    TabListMember.clear();
    EndCallback = nullptr;
    _CreatedCallback = nullptr;
}

// A reply without a guild leaves the screen as it is. Otherwise the record is replaced first,
// because ChangeTabMode reads _gInfo for the master, the panel and the badges.
void GuildUITop::SceneRefresh(Ref<Types::Guild::UserGuild> info) {
    if (!info) return;
    _gInfo = info;
    ChangeTabMode(ToInt(CurrentMode));
}

void GuildUITop::HideBadge(GuildMode mode) {
    if (mode != GuildMode::BBS) return;
    // Clears the count in the shared record as well as the badge, or the next ChangeTabMode would
    // light it again from the old number.
    _gInfo->newBoardWriteNum = 0;
    _TabOf(GuildMode::BBS)->SetBadge(false, 0);
}

// Runs the caller's home action before the scene goes, since OnDestroy drops the callback.
void GuildUITop::OnGotoFarm() {
    // The way home brings the Menu back with the farm, under the curtain.
    _isGoingHome = true;
    EndCallback.CallIfSet();
    _SceneDelete();
}

void GuildUITop::OnOpenHelp() { HelpModalList::Create(HelpOf(CurrentMode), {}, HelpOrder); }

void GuildUITop::_SceneDelete() {
    // The first call finds false and goes on; a second, such as a hub choice after the home
    // button, finds true and returns. The guild texts are thus removed once.
    if (std::exchange(_isDeleted, true)) return;
    GameManager::GameText->Remove(TextLabel::FILE_GUILD);
    // Create hid the Menu, so leaving by another way than home must show it again, even if the
    // panels weren't up yet.
    if (!_isGoingHome) Registry::Get(Keys::SetHubMenuActive)(true);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Guild
