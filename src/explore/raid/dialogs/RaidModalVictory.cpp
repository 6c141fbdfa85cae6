/*
 * Shows the result of a won raid and leads on to the rewards, for two openers: the explore scene
 * and the raid list. IsRaidList in the argument picks the path at each step: where boss and points
 * come from, which panels show and how the dialog ends. If no boss is found, an error dialog takes
 * over and leaves through _EndWithoutRewards instead of BtnFunc_End. The detail button hides this
 * canvas while the weak point modal is up, and WeakNodal_Close brings it back.
 */
#include "explore/raid/dialogs/RaidModalVictory.h"

#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/RaidModalBattlelist00.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/raid/dialogs/RaidModalRewards01.h"
#include "explore/raid/dialogs/RaidModalWeakPoint.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalVictory);

void RaidModalVictory::Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(
        AssetBundleName, SceneName,
        Make<RaidRewardArgument>(std::move(action), std::move(manager), nullptr, false, sortOrder));
}

void RaidModalVictory::Create(Handle<RaidModalBattlelist00> raidListMgr, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(
        AssetBundleName, SceneName,
        Make<RaidRewardArgument>(std::move(action), nullptr, std::move(raidListMgr), true, sortOrder));
}

Routine RaidModalVictory::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidRewardArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    // Opened from the raid list, the dialog has no manager to tell.
    if (_sceneArg->ExpEvMgr) _sceneArg->ExpEvMgr->OnModal();
    SetPushButon(BtnNameOk, Bind(this, &RaidModalVictory::BtnFuncOk));
    // OK is the one button here that ends the dialog.
    SetActiveObject(BtnNameClose, false);
    // False covers both a missing boss and one for which SetBossInfoWindow returns false; in
    // either case the detail button gets no handler here.
    if (SetRaidInfoData()) {
        SetPushButon(BtnNameDetail, Bind(this, &RaidModalVictory::BtnFuncDetail), Below(PartsTop));
        // As in the other outcomes: the greyed copy stays over the button only for a boss without weak points.
        SetActiveObject(BtnNameDetailOff, false);
    }
    SetActiveObject(PartsHanko, true);
}

bool RaidModalVictory::SetRaidInfoData() {
    Ref<UserRaidboss> boss;
    int gain = 0, total = 0;
    if (_sceneArg->IsRaidList) {
        if (const auto& lobby = _sceneArg->RaidListMgr; lobby && lobby->raidResult) {
            const auto& result = lobby->raidResult;
            boss = result->raidboss;
            gain = result->resultPoint.AfterEvp - result->resultPoint.BeforeEvp;
            total = result->resultPoint.AfterEvp;
        }
    } else if (const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(_sceneArg->ExpEvMgr)) {
        boss = enter->afterRaidboss;
        // The gain is the total after the battle less the total before: 1200 and 1500 give a gain
        // of 300, shown with a plus sign.
        gain = enter->atkPoint.AfterEvp - enter->atkPoint.BeforeEvp;
        total = enter->atkPoint.AfterEvp;
    }
    if (!boss) {
        // Without the battle's record the rewards cannot be shown: the path ends as after them.
        GameManager::PlaySE(MrlSE::se0003);
        Parts::UI::ModalCommon::Create(GetGameText(TextLabel::EPTEXT_BOSS_INFO_ERR),
                                       Bind(this, &RaidModalVictory::_EndWithoutRewards), false, GetNextSortOrder());
        // Returns before the canvas is activated and pushes are enabled, so the error dialog's
        // callback is what carries the flow on.
        return false;
    }
    // The raid list path shows neither damage nor points, so gain and total matter only in the
    // other branch.
    if (_sceneArg->IsRaidList) {
        SetActiveObject(PartsDamage, false);
        SetActiveObject(PartsDamageBg, false, PartsDamage);
        SetActiveObject(PartsEvp, false);
    } else {
        SetTextMesh(TextNameDamage, Format::Grouped(RaidDirectorLink::GetToatalDamage(_sceneArg->ExpEvMgr)));
        SetTextMesh(TextNameEvp, ReplaceTextNum("+#num#", Format::Grouped(gain)));
        SetTextMesh(TextNameTotalEvp, Format::Grouped(total));
    }
    const bool hasWeak = SetBossInfoWindow(boss);
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
    return hasWeak;
}

void RaidModalVictory::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    BtnFunc_End();
}

// ActionEnd is not run here but passed on to the rewards modal. _EndWithoutRewards has no such
// successor and runs it itself.
void RaidModalVictory::BtnFunc_End() {
    if (_sceneArg->IsRaidList) {
        RaidModalRewards01::Create(_sceneArg->RaidListMgr, _sceneArg->ActionEnd, GetNextSortOrder());
    } else {
        _sceneArg->ExpEvMgr->CloseModal_ToNextModal();
        RaidModalRewards01::Create(_sceneArg->ExpEvMgr, _sceneArg->ActionEnd, GetNextSortOrder());
    }
    GameManager::SceneDelete(SceneName);
}

// The raid list path has to wait for a lobby reload, so a routine takes over there, including the
// deletion of the scene. The explore path ends at once.
void RaidModalVictory::_EndWithoutRewards() {
    if (_sceneArg->IsRaidList) {
        StartRoutine(this, _ReloadLobbyAndEnd());
        return;
    }
    _sceneArg->ActionEnd.CallIfSet();
    if (const auto& manager = _sceneArg->ExpEvMgr) {
        RaidDirectorLink::SetExploreQueue_RaidEnd(manager, true);
        manager->CloseModal();
    }
    GameManager::SceneDelete(SceneName);
}

Routine RaidModalVictory::_ReloadLobbyAndEnd() {
    const Handle<RaidModalBattlelist00> lobby = _sceneArg->RaidListMgr;
    if (lobby && !lobby->IsClosed()) co_await StartRoutine(lobby, lobby->RaidConnectFunc_UpdateListPage());
    // Tested again because the lobby may have closed during the wait. The callback is then
    // skipped, but the scene is deleted either way.
    if (lobby && !lobby->IsClosed()) _sceneArg->ActionEnd.CallIfSet();
    GameManager::SceneDelete(SceneName);
}

// Bound only after SetRaidInfoData found a boss; the raid list path reads it again through the
// lobby, so raidResult has to stay set while this dialog is open.
void RaidModalVictory::BtnFuncDetail() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    if (_sceneArg->IsRaidList) {
        RaidModalWeakPoint::Create(_sceneArg->RaidListMgr->raidResult->raidboss,
                                   Bind(this, &RaidModalVictory::WeakNodal_Close), GetNextSortOrder());
    } else {
        RaidModalWeakPoint::Create(_sceneArg->ExpEvMgr, Bind(this, &RaidModalVictory::WeakNodal_Close),
                                   GetNextSortOrder());
    }
    // Only hidden, not deleted, since the weak point modal calls back into this object.
    _modalcanvas->Owner()->SetActive(false);
}

void RaidModalVictory::WeakNodal_Close() {
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

}  // namespace MrlApp::Scenes::Explore
