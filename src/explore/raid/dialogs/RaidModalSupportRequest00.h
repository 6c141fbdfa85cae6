#pragma once

#include "common/Prelude.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// Whom to call for support: other players, the guild, or nobody.
class RaidModalSupportRequest00 : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_support_request00.ab";
    static constexpr auto SceneName = "modal_raid_ui_support_request00";
    static constexpr auto CanvasName = "CV_modal_raid_ui_support_request00";
    static constexpr auto TextNameTitle = "TXM_support_request";
    static constexpr auto BtnNameOtherUser = "BTN_otherUser", BtnNameGuild = "BTN_guild",
                          BtnNameNotSend = "BTN_not_send", BtnNameClose = "BTN_Close";
    // The grey covers over whom this boss or the player's guild leaves uncallable.
    static constexpr auto BtnNameOtherUserOff = "BTN_otherUser_off", BtnNameGuildOff = "BTN_guild_off";

    struct CallChoice {
        bool otherUsers = false;
        bool guild = false;
    };
    // Whom a boss lets the player call: callType 1 other players, 2 the guild, 3 both.
    static CallChoice CanCall(bool isCallHelp, int entryNum, int entryMax, int callType, bool inGuild);
    // Why other players cannot be called, by the first part of that rule that fails.
    static std::string NoUserCallWords(bool isCallHelp, int entryNum, int entryMax, int callType);
    static std::string NoGuildCallWords(bool isCallHelp, int entryNum, int entryMax, int callType, bool inGuild);

    static void Create(Handle<ExploreEventManager> manager, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    void SetInfoData();
    void BtnFuncToUser();
    void BtnFuncToGuild();
    void BtnFuncNotSend();
    void BtnFuncClose();
    Routine ConnectCallHelp(Parts::ActionRaid::CallType callType);
    void _ToRematch();
    void _TellNoGuildCall();
    void _TellNoUserCall();
    std::string _noUserCallWords;
    std::string _noGuildCallWords;

    bool _inGuild = false;

    static inline Ref<RaidInfoArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
