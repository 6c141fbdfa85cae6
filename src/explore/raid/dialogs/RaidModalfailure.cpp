/*
 * Shows the result of a raid that was not won, opened from the raid list with the boss taken from
 * the lobby's raidResult. OK, close and the error dialog all end in BtnFunc_End, whose routine
 * reloads the lobby, runs the opener's callback and deletes the scene. The detail button instead
 * hides this canvas until the weak point modal calls back.
 */
#include "explore/raid/dialogs/RaidModalfailure.h"

#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/RaidModalBattlelist00.h"
#include "explore/raid/dialogs/RaidModalWeakPoint.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalfailure);

void RaidModalfailure::Create(Handle<RaidModalBattlelist00> raidListMgr, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(
        AssetBundleName, SceneName,
        Make<RaidRewardArgument>(std::move(action), nullptr, std::move(raidListMgr), true, sortOrder));
}

Routine RaidModalfailure::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidRewardArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    SetPushButon(BtnNameOk, Bind(this, &RaidModalfailure::BtnFuncOk));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalfailure::BtnFuncClose));
    if (SetRaidInfoData()) {
        SetPushButon(BtnNameDetail, Bind(this, &RaidModalfailure::BtnFuncDetail), Below(PartsTop));
        SetActiveObject(BtnNameDetailOff, false);
    }
}

bool RaidModalfailure::SetRaidInfoData() {
    const auto& lobby = _sceneArg->RaidListMgr;
    // A missing lobby or result counts as a missing boss, so one error dialog covers all three
    // cases.
    const Ref<UserRaidboss> boss = lobby && lobby->raidResult ? lobby->raidResult->raidboss : nullptr;
    if (!boss) {
        GameManager::PlaySE(MrlSE::se0003);
        Parts::UI::ModalCommon::Create(GetGameText(TextLabel::EPTEXT_BOSS_INFO_ERR),
                                       Bind(this, &RaidModalfailure::BtnFunc_End), false, GetNextSortOrder());
        // The canvas has not been activated on this path; closing the error dialog leads to
        // BtnFunc_End.
        return false;
    }
    const bool hasWeak = SetBossInfoWindow(boss);
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
    return hasWeak;
}

void RaidModalfailure::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    BtnFunc_End();
}

void RaidModalfailure::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    BtnFunc_End();
}

// The routine runs on this object, so the scene has to live until the reload is over; deleting it
// is the routine's last step.
void RaidModalfailure::BtnFunc_End() { StartRoutine(this, _ReloadAndClose()); }

Routine RaidModalfailure::_ReloadAndClose() {
    const Handle<RaidModalBattlelist00> lobby = _sceneArg->RaidListMgr;
    // A reload that fails closes the lobby under this wait; the lobby's callback is then not run.
    if (lobby && !lobby->IsClosed()) co_await StartRoutine(lobby, lobby->RaidConnectFunc_PushReloadBtn());
    if (lobby && !lobby->IsClosed()) _sceneArg->ActionEnd.CallIfSet();
    // Runs whether or not the lobby survived, so this dialog does not outlast a closed lobby.
    GameManager::SceneDelete(SceneName);
}

// Bound only when SetRaidInfoData found a boss, and reads it through the lobby again, so
// raidResult must stay set while this dialog is open.
void RaidModalfailure::BtnFuncDetail() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    RaidModalWeakPoint::Create(_sceneArg->RaidListMgr->raidResult->raidboss,
                               Bind(this, &RaidModalfailure::WeakNodal_Close), GetNextSortOrder());
    _modalcanvas->Owner()->SetActive(false);
}

void RaidModalfailure::WeakNodal_Close() {
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

}  // namespace MrlApp::Scenes::Explore
