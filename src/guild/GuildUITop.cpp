#include "guild/GuildUITop.h"

#include "common/NotYet.h"
#include "core/dialogs/ModalCommon.h"
#include "common/Localize.h"
#include "core/loader/LoadUnit.h"
#include "data/GameText.h"
#include "data/TextLabel.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/world/FarmManager.h"
#include "guild/ActionGuild.h"
#include "guild/GuildPanels.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/help/HelpModalList.h"
#include "ui/hub/MenuUIFarm.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using namespace Parts::UI;

REGISTER_COMPONENT(GuildUITop);

namespace {

struct SceneGuildTopArgument : SceneArgument {
    Callback<> HomeCallback;
    Callback<> CreatedCallback;
    int SortOrder = 100;
    GuildUITop::GuildMode StartMode = GuildUITop::GuildMode::BaseInfo;
};

constexpr int HelpOrder = 903;
constexpr int ErrorOrder = 905;
constexpr const char* PanelNames[] = {"contents_kihon_jouhou", "contents_keijiban", "contents_koushin_jouhou",
                                      "contents_tokuten", "contents_kanyuu", "contents_kanri_memberList"};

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
    AddScene<GuildUITop>(argument);
}

Routine GuildUITop::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await Until(Farm::FarmManager::IsFarmFadeOutEnd);
    auto argument = args.As<SceneGuildTopArgument>();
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
        _CreatedCallback.CallIfSet();
        ModalCommon::Create(info->IsOk() ? Localize("ギルドに所属していません") : info->Message, {}, true, ErrorOrder);
        Farm::FarmManager::FarmFadeIn();
        OnGotoFarm();
        co_return;
    }
    _gInfo = info->GuildInfo;
    if (const auto unit = GameManager::GameText->Load(TextLabel::FILE_GUILD))
        co_await Until([unit] { return unit->IsDone(); });

    _canvas = Require(CanvasName);
    for (const GuildMode mode : EnumValues<GuildMode>()) {
        ContentsList[mode] = _canvas->Require(PanelNames[ToInt(mode)]);
        ContentsList[mode]->SetActive(false);
        for (const bool isOn : {false, true}) {
            const auto tab = _TabOf(mode, isOn);
            if (!tab) continue;
            tab->SetActive(isOn ? false : true);
            if (!isOn) {
                const auto button = tab->GetOrAddComponent<Button>();
                button->onClick.Add(this, Bind(this, [this, mode] {
                                        GameManager::PlaySE(2);
                                        ChangeTabMode(ToInt(mode));
                                    }));
            }
        }
    }
    GBaseInfo = ContentsList[GuildMode::BaseInfo]->GetOrAddComponent<GuildBaseInfo>();
    GNews = ContentsList[GuildMode::News]->GetOrAddComponent<GuildNews>();
    GTokuten = ContentsList[GuildMode::Privilege]->GetOrAddComponent<GuildTokuten>();
    ChangeTabMode(ToInt(argument->StartMode));

    MenuUIFarm::SetSelectCallback(Bind(this, &GuildUITop::_SceneDelete));
    _canvas->Require<Button>("ScreenTitle/BTN_Home")->onClick.Add(this, Bind(this, [this] {
                                                                      GameManager::PlaySE(3);
                                                                      OnGotoFarm();
                                                                  }));
    _canvas->Require<Button>("ScreenTitle/BTN_Help")->onClick.Add(this, Bind(this, [this] {
                                                                      GameManager::PlaySE(1);
                                                                      OnOpenHelp();
                                                                  }));
    _canvas->SetActive(true);
    Farm::FarmManager::FarmFadeIn();
    _CreatedCallback.CallIfSet();
}

Handle<SceneObject> GuildUITop::_TabOf(GuildMode mode, bool isOn) const {
    std::string name = fmt::format("tab{:02}", ToInt(mode) + 1);
    if (mode == GuildMode::MemberList) name += IsMaster ? "a" : "b";
    return _canvas->Find(std::string("contents/") + (isOn ? "tab_on/" : "tab_off/") + name);
}

void GuildUITop::ChangeTabMode(int next) {
    const auto mode = static_cast<GuildMode>(next);
    // Panels not in this build leave the current tab as it is.
    if (mode == GuildMode::BBS || mode == GuildMode::Invitation || mode == GuildMode::MemberList) {
        if (mode != CurrentMode) NotYet(mode == GuildMode::BBS ? "GuildKeijiban"
                                        : mode == GuildMode::Invitation ? "GuildKanyuu"
                                                                         : "GuildKanriAndMemberList");
        if (CurrentMode == mode) next = ToInt(CurrentMode = GuildMode::BaseInfo);
        else return;
    }
    IsMaster = _gInfo->masterMemberId == GameManager::UserData->Profile->memberId;
    for (const bool isMaster : {true, false}) {
        const std::string name = isMaster ? "tab06a" : "tab06b";
        if (const auto off = _canvas->Find("contents/tab_off/" + name)) off->SetActive(isMaster == IsMaster);
        if (const auto on = _canvas->Find("contents/tab_on/" + name)) on->SetActive(false);
    }
    for (const GuildMode each : EnumValues<GuildMode>()) {
        const bool isCurrent = ToInt(each) == next;
        ContentsList[each]->SetActive(isCurrent);
        if (const auto on = _TabOf(each, true)) on->SetActive(isCurrent);
    }
    CurrentMode = static_cast<GuildMode>(next);
    const GuildRefresh refresh = Bind(this, &GuildUITop::SceneRefresh);
    switch (CurrentMode) {
        case GuildMode::BaseInfo:
            GBaseInfo->Initialize(refresh, _MrlGuildAction, true, Bind(this, &GuildUITop::OnGotoFarm));
            GBaseInfo->SetData(_gInfo);
            break;
        case GuildMode::News:
            GNews->Initialize(refresh, _MrlGuildAction);
            GNews->SetData(_gInfo);
            break;
        case GuildMode::Privilege:
            GTokuten->Initialize(refresh, _MrlGuildAction, true);
            GTokuten->SetData(_gInfo);
            break;
        default: break;
    }
    _ShowBadge(_TabOf(GuildMode::BBS, false), _gInfo->newBoardWriteNum);
    if (IsMaster) _ShowBadge(_TabOf(GuildMode::MemberList, false), CountOf(_gInfo->joinRequests));
}

void GuildUITop::_ShowBadge(const Handle<SceneObject>& tab, int count) {
    const auto badge = tab ? tab->Find("Badge") : nullptr;
    if (!badge) return;
    badge->SetActive(count >= 1);
    if (const auto label = badge->Find<Text>("Label")) label->SetText(std::to_string(count));
}

void GuildUITop::SceneRefresh(Ref<Types::Guild::UserGuild> info) {
    if (!info) return;
    _gInfo = info;
    ChangeTabMode(ToInt(CurrentMode));
}

void GuildUITop::HideBadge(GuildMode mode) {
    if (mode != GuildMode::BBS) return;
    _gInfo->newBoardWriteNum = 0;
    _ShowBadge(_TabOf(GuildMode::BBS, false), 0);
}

void GuildUITop::OnGotoFarm() {
    EndCallback.CallIfSet();
    _SceneDelete();
}

void GuildUITop::OnOpenHelp() { HelpModalList::Create(HelpOf(CurrentMode), {}, HelpOrder); }

void GuildUITop::_SceneDelete() {
    if (std::exchange(_isDeleted, true)) return;
    GameManager::GameText->Remove(TextLabel::FILE_GUILD);
    MenuUIFarm::RemoveSelectCallback();
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Guild
