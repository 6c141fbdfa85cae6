/*
 * Declares the modal for a raid that was not won; its single Create takes the raid list, which
 * supplies the boss and is reloaded when the dialog ends.
 */
#pragma once

#include "common/Prelude.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "explore/raid/dialogs/RaidModalCom.h"

namespace MrlApp::Scenes::Explore {

// A finished raid whose boss escaped, shown from the lobby.
class RaidModalfailure : public RaidModalCom {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_failure.ab";
    static constexpr auto SceneName = "modal_raid_ui_failure";
    static constexpr auto CanvasName = "CV_modal_raid_ui_failure";
    static constexpr auto BtnNameOk = "BTN_OK", BtnNameClose = "BTN_Close";

    static void Create(Handle<RaidModalBattlelist00> raidListMgr, Callback<> action, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    bool SetRaidInfoData();
    void BtnFuncOk();
    void BtnFuncClose();
    void BtnFuncDetail();
    // Common exit of both buttons and the error dialog; it only starts _ReloadAndClose, so the
    // scene is still there when it returns.
    void BtnFunc_End();
    void WeakNodal_Close();
    Routine _ReloadAndClose();

    // One argument for the class, valid from OnStart to OnDestroy.
    static inline Ref<RaidRewardArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
