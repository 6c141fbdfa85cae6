/*
 * Declares the guild's top screen and the state its tabs share. Create starts it, and OnStart must
 * have filled _gInfo, the tab maps and the panels before the tab methods may run. Panels reach
 * back through SceneRefresh and OnGotoFarm, which the screen binds and hands to them.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "data/user/UserGuild.h"

namespace MrlApp::Types {
struct ListboxData;
}  // namespace MrlApp::Types

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class ActionGuild;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Guild {

class GuildBaseInfo;
class GuildKanriAndMemberList;
class GuildKanyuu;
class GuildKeijiban;
class GuildNews;
class GuildTokuten;
class GuildUITab;

// A member's view of the guild: six tabs over one guild record, refreshed from every reply that brings one.
class GuildUITop : public SceneRoot {
public:
    // Its tabs.
    NAMED_MEMBER_ENUM(GuildMode, int, BaseInfo, BBS, News, Privilege, Invitation, MemberList);

    static constexpr auto AssetBundleName = "downloads/guild/scenes/guild_ui_top.ab";
    static constexpr auto SceneName = "guild_ui_top";
    static constexpr auto CanvasName = "CV_guild_ui_top";

    // Runs `created` once the screen is up, and also when it closes at once for lack of a guild.
    static void Create(const Callback<>& actionEnd, int sortOrder, GuildMode mode, const Callback<>& created);

    // Takes the mode as an int, the form in which the tabs hand it back.
    void ChangeTabMode(int next);
    void SceneRefresh(Ref<Types::Guild::UserGuild> info);
    void OnGotoFarm();
    void HideBadge(GuildMode mode);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void OnOpenHelp();
    void _SceneDelete();
    // The tab of that mode that the player sees.
    const Ref<GuildUITab>& _TabOf(GuildMode mode) const;

    // Run on the way to the farm, not when the hub closes the screen.
    Callback<> EndCallback;
    Callback<> _CreatedCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Ref<Types::Guild::UserGuild> _gInfo;
    bool IsMaster = false;
    GuildMode CurrentMode = GuildMode::BaseInfo;
    Handle<SceneObject> _canvas;
    // The same tabs in both, except for MemberList, which has one for each standing.
    OrderedMap<GuildMode, Ref<GuildUITab>> TabListMaster, TabListMember;
    OrderedMap<GuildMode, Handle<SceneObject>> ContentsList;
    Handle<GuildBaseInfo> GBaseInfo;
    Handle<GuildKeijiban> GKeijiban;
    Handle<GuildNews> GNews;
    Handle<GuildTokuten> GTokuten;
    Handle<GuildKanyuu> GKanyuu;
    Handle<GuildKanriAndMemberList> GMemberList;
    Ref<Types::ListboxData> _GuildInviteList;
    bool _isDeleted = false;
    // Set before _SceneDelete to leave the Menu to the farm.
    bool _isGoingHome = false;
};

}  // namespace MrlApp::Scenes::Guild
