/*
 * Declares the dialog for a raid battle that did not finish the boss, built on the shared raid
 * modal base. Create is the one public way in; the handlers stay private and are reached through
 * bound buttons and callbacks. Its argument lives in a static that OnStart sets and OnDestroy
 * clears.
 */
#pragma once

#include "common/Prelude.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "explore/raid/dialogs/RaidModalCom.h"

namespace MrlApp::Scenes::Explore {

// The battle ended without beating the boss: fight again, ask for support, or end the raid.
class RaidModalNotOver : public RaidModalCom {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_not_over.ab";
    static constexpr auto SceneName = "modal_raid_ui_not_over";
    static constexpr auto CanvasName = "CV_modal_raid_ui_not_over";
    // These names are looked up in the loaded scene, so they have to match the objects in the
    // asset bundle.
    static constexpr auto BtnNameContinue = "BTN_continue", TextNameContinue = "TX_continue";
    static constexpr auto BtnNameSupport = "BTN_support_request", TextNameSupport = "TX_support_request";
    static constexpr auto BtnNameSupportOff = "BTN_support_request_off", TextNameSupportOff = "TX_support_request_off";
    static constexpr auto BtnNameClose = "BTN_Close";
    static constexpr auto TextNameDamage = "TX_damageNum", TextNameEvp = "TX_EVPNum",
                          TextNameTotalEvp = "TX_totalEVPNum";
    static constexpr auto TextNameWeakBroken = "TX_weakBroken";

    static void Create(Handle<ExploreEventManager> manager, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    // Returns the boss window's result, which decides whether the detail button is opened.
    bool SetRaidInfoData();
    void SetWeakBrokenWord(const Parts::RaidSub::BattleEnterResultEnter& enter);
    void BtnFuncBattle();
    void BtnFuncCallHelp();
    void BtnFuncDetail();
    void BtnFuncClose();
    void GoBattle();
    void WaitBattle();
    void EndFunc_ThisModalClose();
    void WeakNodal_Close();

    // Shared by the class, not held per instance, so two of these dialogs must not be open
    // together.
    static inline Ref<RaidInfoArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
