#pragma once

#include "guild/GuildParts.h"

namespace Platform {
class Button;
class Toggle;
}  // namespace Platform

namespace MrlApp::Types::Search {
struct User;
}  // namespace MrlApp::Types::Search

namespace MrlApp::Parts {
class ActionGuild;
class ActionUserSearch;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Guild {

// One member, for the master: visit, remove from the guild, or hand the guild over.
class ModalGuildUIMember : public GuildDialog {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_member.ab";
    static constexpr auto SceneName = "modal_guild_ui_member";
    static constexpr auto CanvasName = "CV_modal_guild_ui_member";
    // A member away longer than this cannot take the guild over.
    static constexpr int CHANGE_MASTER_TIME = 1209600;

    static void Create(const Callback<void(Ref<Types::Guild::UserGuild>)>& actionEnd, int sortOrder,
                       const Ref<Types::Guild::Member>& member);

    static bool CanTakeOver(int now, int lastAccessTime) { return now - lastAccessTime <= CHANGE_MASTER_TIME; }

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine SetMemberDetail(std::string searchKey);
    void _OnKick();
    void _OnChangeMaster();
    Routine MemberAction(bool isKick);

    Callback<void(Ref<Types::Guild::UserGuild>)> EndCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Ref<Parts::ActionUserSearch> _MrlSearchAction;
    Ref<Types::Guild::Member> _MemberData;
    Ref<Types::Search::User> _MemberDetail;
    Ref<Job> _thumbnail;
};

// Dissolves the guild once the master ticks the box.
class ModalGuildUIKaisan : public GuildDialog {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_kaisan.ab";
    static constexpr auto SceneName = "modal_guild_ui_kaisan";
    static constexpr auto CanvasName = "CV_modal_guild_ui_kaisan";

    static void Create(const Callback<>& actionEnd, int sortOrder, const Callback<>& breakCallback);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine ActionGuildBreak();

    Callback<> EndCallback;
    Callback<> BreakCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Handle<Platform::Button> _BTN_KaisanBtn;
};

}  // namespace MrlApp::Scenes::Guild
