#pragma once

#include "guild/GuildParts.h"

namespace Platform {
class Button;
class InputField;
}  // namespace Platform

namespace MrlApp::Parts {
class ActionGuild;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Guild {

// Founds a guild from a name and an introduction, then hands over to its top screen.
class ModalGuildUIBuild : public GuildDialog {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_build.ab";
    static constexpr auto SceneName = "modal_guild_ui_build";
    static constexpr auto CanvasName = "CV_modal_guild_ui_build";

    // `actionEnd` gets false once the new top screen is up: the entry closes and keeps the guild's texts.
    static void Create(const Callback<void(bool)>& actionEnd, int sortOrder, const Callback<>& actionHome);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void _OnInput();
    void _OnBuild();
    Routine GuildBuildAction();
    void _CreatedGuildTop();

    Callback<void(bool)> EndCallback;
    Callback<> HomeCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Handle<Platform::InputField> IF_Input_guild_name, IF_Input_guild_PR;
    Handle<Platform::Button> _BTN_setsuritsuBtn;
};

}  // namespace MrlApp::Scenes::Guild
