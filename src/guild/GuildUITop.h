#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "data/user/UserGuild.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class ActionGuild;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Guild {

class GuildBaseInfo;
class GuildNews;
class GuildTokuten;

// A member's view of the guild: six tabs over one guild record, refreshed from every reply that brings one.
class GuildUITop : public SceneRoot {
public:
    // Its tabs.
    NAMED_MEMBER_ENUM(GuildMode, int, BaseInfo, BBS, News, Privilege, Invitation, MemberList);

    static constexpr auto AssetBundleName = "downloads/guild/scenes/guild_ui_top.ab";
    static constexpr auto SceneName = "guild_ui_top";
    static constexpr auto CanvasName = "CV_guild_ui_top";

    static void Create(const Callback<>& actionEnd, int sortOrder, GuildMode mode, const Callback<>& created);

    void ChangeTabMode(int next);
    void SceneRefresh(Ref<Types::Guild::UserGuild> info);
    void OnGotoFarm();
    void HideBadge(GuildMode mode);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnOpenHelp();
    void _SceneDelete();
    void _ShowBadge(const Handle<SceneObject>& tab, int count);
    Handle<SceneObject> _TabOf(GuildMode mode, bool isOn) const;

    Callback<> EndCallback;
    Callback<> _CreatedCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Ref<Types::Guild::UserGuild> _gInfo;
    bool IsMaster = false;
    GuildMode CurrentMode = GuildMode::BaseInfo;
    Handle<SceneObject> _canvas;
    OrderedMap<GuildMode, Handle<SceneObject>> ContentsList;
    Handle<GuildBaseInfo> GBaseInfo;
    Handle<GuildNews> GNews;
    Handle<GuildTokuten> GTokuten;
    bool _isDeleted = false;
};

}  // namespace MrlApp::Scenes::Guild
