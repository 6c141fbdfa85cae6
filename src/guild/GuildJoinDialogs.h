#pragma once

#include "guild/GuildParts.h"
#include "guild/GuildUITop.h"

namespace Platform {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace Platform

namespace MrlApp::Types {
struct ListboxData;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {
class ActionGuild;
class ClickEvents;
class MrlScrollRectPage;
}  // namespace MrlApp::Parts

// Finding a guild and asking to join it, for a player without one.
namespace MrlApp::Scenes::Guild {

class GuildBaseInfo;
class GuildTokuten;

using GuildList = std::vector<Ref<Types::Guild::UserGuild>>;

// New marks an invitation only until the player has opened the list that holds it, for the rest of this life of the
// game.
bool HasUnseenInvitation(const GuildList& invitations);
void SeeInvitations(const GuildList& invitations);

// A guild of the list: a tap opens its detail.
class GuildLabelItem : public Object {
public:
    GuildLabelItem(Handle<SceneObject> obj, const Callback<void(Ref<Types::Guild::UserGuild>)>& callback);

    void SetData(const Ref<Types::Guild::UserGuild>& info);
    void SetHide();

    Handle<SceneObject> BaseObj;
    Ref<Types::Guild::UserGuild> Info;
    Callback<void(Ref<Types::Guild::UserGuild>)> Callback_;
};

// The guilds that the server offers, and those that invited the player, five a page.
class ModalGuildUIJoin : public GuildDialog {
public:
    NAMED_MEMBER_ENUM(JoinListType, int, GuildList, InviteList);

    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_join.ab";
    static constexpr auto SceneName = "modal_guild_ui_join";
    static constexpr auto CanvasName = "CV_modal_guild_ui_join";
    static constexpr int PAGE_NUM_MAX = 5;
    static constexpr int PAGE_WIDTH = 938;

    static void Create(const Callback<>& actionEnd, int sortOrder, const GuildList& list);

    // By the sort's index: level high to low, low to high, members high to low, low to high.
    static void GuildSort(GuildList& guilds, int index);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine GetOtherGuilds();
    void ChangeTabMode(int next);
    void UpdatePage(int page);
    Routine ScrollUpdate(int h, int v);
    void _OnSortChange(int index);
    void _OnOpenGuildDetail(Ref<Types::Guild::UserGuild> info);
    void _OnSearch();
    void _CloseGuildDetail();

    Callback<> EndCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Handle<Parts::MrlScrollRectPage> ScrollRect;
    OrderedMap<JoinListType, Ref<GuildUITab>> _TabList;
    JoinListType CurrentPageType = JoinListType::GuildList;
    int CurrentPage = 0;
    std::vector<std::vector<Ref<GuildLabelItem>>> _InfoList;
    std::vector<Handle<SceneObject>> _PageList;
    GuildList _OtherGuilds, _InviteGuilds, _Guilds;
    Handle<Platform::Dropdown> _DD_Sort;
    Ref<Types::ListboxData> _ListBox;
};

class ModalGuildUISearchInput : public GuildDialog {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_search_input.ab";
    static constexpr auto SceneName = "modal_guild_ui_search_input";
    static constexpr auto CanvasName = "CV_modal_guild_ui_search_input";

    static void Create(const Callback<>& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine SearchGuild(std::string key);

    Callback<> EndCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Handle<Platform::InputField> _input;
    Handle<Platform::Button> _BTN_search;
};

class ModalGuildUISearchResult : public GuildDialog {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_search_result.ab";
    static constexpr auto SceneName = "modal_guild_ui_search_result";
    static constexpr auto CanvasName = "CV_modal_guild_ui_search_result";

    static void Create(const Callback<>& actionEnd, int sortOrder, const Ref<Types::Guild::UserGuild>& info);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;

    Callback<> EndCallback;
    Ref<Types::Guild::UserGuild> _guild;
};

// A guild's base info and facilities, with the request to join, or for an invitation its accept and refuse.
class ModalGuildUIDetail : public GuildDialog {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_detail.ab";
    static constexpr auto SceneName = "modal_guild_ui_detail";
    static constexpr auto CanvasName = "CV_modal_guild_ui_detail";

    // With isBeing, the guild invited the player: it offers accept and refuse.
    static void Create(const Callback<>& actionEnd, int sortOrder, const Ref<Types::Guild::UserGuild>& info,
                       bool isBeing = false);

    bool IsBeing = false;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void ChangeTabMode(int next);
    Routine _OnClose();
    Routine _OnJoin();
    Routine _OnCancel();
    Routine _OnRequest();
    // Runs the request; on success closes, running the end callback with runEnd.
    Routine _Send(bool isReject, bool runEnd);
    void _TellJoined();

    Callback<> EndCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Ref<Parts::ClickEvents> _clickEvents;
    Ref<Types::Guild::UserGuild> _gInfo;
    OrderedMap<GuildUITop::GuildMode, Ref<GuildUITab>> TabList;
    OrderedMap<GuildUITop::GuildMode, Handle<SceneObject>> ContentsList;
    GuildUITop::GuildMode CurrentMode = GuildUITop::GuildMode::BaseInfo;
    Handle<GuildBaseInfo> GBaseInfo;
    Handle<GuildTokuten> GTokuten;
};

// Withdraws the pending application.
class ModalGuildUIShinseiCancel : public GuildDialog {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_shinsei_cansel.ab";
    static constexpr auto SceneName = "modal_guild_ui_shinsei_cansel";
    static constexpr auto CanvasName = "CV_modal_guild_ui_shinsei_cansel";

    static void Create(const Callback<>& actionEnd, int sortOrder, const Ref<Types::Guild::UserGuild>& info);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine CancelAction();

    Callback<> EndCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Ref<Types::Guild::UserGuild> _Info;
};

// The name, level and members of a guild's row.
void ShowGuildRow(const Handle<SceneObject>& row, const Types::Guild::UserGuild& info, bool withCapacity);

}  // namespace MrlApp::Scenes::Guild
