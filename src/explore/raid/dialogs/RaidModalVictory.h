/*
 * Declares the modal for a won raid, opened from the explore scene or from the raid list. The
 * Create overload used fixes the path for the dialog's whole life, because it sets one of the two
 * handles and the matching flag in the argument.
 */
#pragma once

#include "common/Prelude.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "explore/raid/dialogs/RaidModalCom.h"

namespace MrlApp::Scenes::Explore {

// The boss was beaten; on to the rewards.
class RaidModalVictory : public RaidModalCom {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_victory.ab";
    static constexpr auto SceneName = "modal_raid_ui_victory";
    static constexpr auto CanvasName = "CV_modal_raid_ui_victory";
    static constexpr auto BtnNameOk = "BTN_OK", BtnNameClose = "BTN_Close";
    static constexpr auto TextNameDamage = "TX_damageNum", TextNameEvp = "TX_EVPNum",
                          TextNameTotalEvp = "TX_totalEVPNum";
    static constexpr auto PartsDamage = "damage", PartsDamageBg = "bg", PartsEvp = "EVP", PartsHanko = "hanko";

    static void Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder);
    static void Create(Handle<RaidModalBattlelist00> raidListMgr, Callback<> action, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    // Fills the window and returns whether the detail button may be used; false also when the boss
    // is missing.
    bool SetRaidInfoData();
    void BtnFuncOk();
    void BtnFuncDetail();
    void BtnFunc_End();
    void WeakNodal_Close();
    void _EndWithoutRewards();
    Routine _ReloadLobbyAndEnd();

    // Shared by the class: set in OnStart, read by the later steps and dropped in OnDestroy.
    static inline Ref<RaidRewardArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
