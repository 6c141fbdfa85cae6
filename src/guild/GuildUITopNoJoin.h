#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "guild/GuildUITop.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class ActionGuild;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Guild {

struct SceneGuildNoJoinArgument : SceneArgument {
    SceneGuildNoJoinArgument(int sortOder, GuildUITop::GuildMode mode) : SortOrder(sortOder), StartMode(mode) {}

    // What the home button runs. The base's CallbackEnd is the scene's own.
    Callback<> HomeCallback;
    int SortOrder = 0;
    GuildUITop::GuildMode StartMode = GuildUITop::GuildMode::BaseInfo;
};

// The way into the guild's screens. It passes a member on to the guild's top screen, at that tab; everyone else
// sees the guilds that invited them and may join or found one, or sees their pending application.
class GuildUITopNoJoin : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/guild_ui_top_mikanyuu.ab";
    static constexpr auto SceneName = "guild_ui_top_mikanyuu";
    static constexpr auto CanvasName = "CV_guild_ui_top_mikanyuu";

    static void Create(const Callback<>& actionEnd, int sortOrder, GuildUITop::GuildMode mode);

    void SceneRefresh();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine GuildInfoAction();
    Routine _Refresh();
    Routine _AwaitAnswer();
    void SetViewData();
    void _SetupButton(const Handle<Platform::Button>& button, const Callback<>& action, int seNo);
    void _OnJoin();
    Routine _FollowJoinList();
    void _OnBuild();
    void _OnCancel();
    void _OnApplicationWaits();
    void _OnOpenHelp();
    void _OnGotoFarm();
    void _OnRefused();
    void _SceneDelete(bool textRelease);

    Ref<SceneGuildNoJoinArgument> _sceneArg;
    Callback<> HomeCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    int _SortOder = 0;
    int _ModalOder = 0;
    Handle<SceneObject> _contents_mikanyuu1, _contents_mikanyuu2;
    Handle<Platform::Text> _TX_guild_name, _TX_guild_ticket_num;
    // Null until an invitations reply arrives.
    std::vector<Ref<Types::Guild::UserGuild>> _Guilds;
    Ref<Types::Guild::UserGuild> _Info;
    bool isRequest = false;
    bool IsJoined = false;
    bool _isDeleted = false;
    bool _isRefused = false;
    std::string _refusal;
};

}  // namespace MrlApp::Scenes::Guild
