/*
 * Shows what a raid has paid out: the points gained, the new totals and the treasure. It opens
 * either from the explore scene, where OnStart first fetches the result through RaidDirectorLink,
 * or from the raid list, whose own raidResult is read as it stands. IsRaidList in the shared
 * _sceneArg picks the path at both ends, deciding where the record comes from and how BtnFunc_End
 * leaves. The scene is deleted last on either way out, since destroying the dialog clears
 * _sceneArg.
 */
#include "explore/raid/dialogs/RaidModalRewards02.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/rules/Utility.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/RaidModalBattlelist00.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/raid/dialogs/RaidRewardBox.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalRewards02);

// Passes a null list and a false flag; later code tests the flag, not the handles, to know which
// of the two it may use.
void RaidModalRewards02::Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(
        AssetBundleName, SceneName,
        Make<RaidRewardArgument>(std::move(action), std::move(manager), nullptr, false, sortOrder));
}

void RaidModalRewards02::Create(Handle<RaidModalBattlelist00> raidListMgr, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(
        AssetBundleName, SceneName,
        Make<RaidRewardArgument>(std::move(action), nullptr, std::move(raidListMgr), true, sortOrder));
}

bool RaidModalRewards02::CheckUseValue(const DataTypeValue& value) { return IsAmountType(value.type); }

Routine RaidModalRewards02::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidRewardArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    if (!_sceneArg->IsRaidList) {
        const auto& manager = _sceneArg->ExpEvMgr;
        co_await RaidDirectorLink::RaidConnectFunc_GetRaidDataResult(manager);
        // With no result there is nothing to fill in, so the dialog leaves by the same exit as OK,
        // and the end callback and the explore queue are still served.
        if (!RaidDirectorLink::GetRaiInfo_RaidDataResult(manager)) {
            BtnFunc_End();
            co_return;
        }
    }
    SetPushButon(BtnNameOk, Bind(this, &RaidModalRewards02::BtnFuncOk));
    // OK is the one way out of this dialog.
    SetActiveObject(BtnNameClose, false);
    SetRaidInfoData();
}

void RaidModalRewards02::SetRaidInfoData() {
    const auto record = _sceneArg->IsRaidList ? _sceneArg->RaidListMgr->raidResult
                                              : RaidDirectorLink::GetRaiInfo_RaidDataResult(_sceneArg->ExpEvMgr);
    const Ref<UserRaidboss>& boss = record->raidboss;
    const auto& points = record->resultPoint;
    SetTextMesh(TextNameTitle, Localize("以下の報酬を受け取りました"));
    SetTextMesh(TextNameGetEvp, ReplaceTextNum("+#num#", Format::Grouped(points.AddEvp)));
    SetTextMesh(TextNameTotalEvp, Format::Grouped(points.AfterEvp));
    SetTextMesh(TextNameGetRp, ReplaceTextNum("+#num#", Format::Grouped(points.AddRp)));
    SetTextMesh(TextNameTotalRp, Format::Grouped(points.AfterRp));

    const DataTypeValue& box = *boss->treasureBox;
    // A value of 0 means there is no treasure: the item part is hidden and the message blanked.
    if (box.value != 0) {
        SetThumnailImage(Utility::GetUtilityItemData(box.type, box.value, 1, false)->Thumbnail, ImgNameItem, PartsItem);
        SetTextMesh(TextNameItemName, Utility::GetUtilityItemData(box.type, box.value, box.quantity, true)->Name,
                    PartsItem);
        // The count label is looked up before use, so a layout without it just shows no count. A
        // quantity of 3 reads "x3".
        if (ShowsCount(box) && GetGameObject(TextNameItemNum, PartsItem)) {
            SetTextMesh(TextNameItemNum, ReplaceTextNum("x#num#", box.quantity), PartsItem);
            SetActiveObject(TextNameItemNum, true, PartsItem);
        }
        SetTextMesh(TextNameMessage, Localize("※アイテムはポストへ付与されます"));
        if (!_sceneArg->IsRaidList) RaidDirectorLink::RaidFunc_OpenTresure(_sceneArg->ExpEvMgr);
    } else {
        SetActiveObject(PartsItem, false);
        SetTextMesh(TextNameMessage, "");
    }
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void RaidModalRewards02::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    BtnFunc_End();
}

void RaidModalRewards02::BtnFunc_End() {
    if (_sceneArg->IsRaidList) {
        StartRoutine(this, RaidConnectFunc_RaidListReload());
        return;
    }
    // This manager is a reference into _sceneArg, so all work with it comes before SceneDelete.
    _sceneArg->ActionEnd.CallIfSet();
    const auto& manager = _sceneArg->ExpEvMgr;
    RaidDirectorLink::SetExploreQueue_RaidEnd(manager, true);
    manager->CloseModal();
    GameManager::SceneDelete(SceneName);
}

Routine RaidModalRewards02::RaidConnectFunc_RaidListReload() {
    const Handle<RaidModalBattlelist00> lobby = _sceneArg->RaidListMgr;
    // The list is tested again after the reload because it may close during the wait. If it has
    // closed, the end callback is skipped and only this scene is removed.
    if (lobby && !lobby->IsClosed()) co_await StartRoutine(lobby, lobby->RaidConnectFunc_UpdateListPage());
    if (lobby && !lobby->IsClosed()) _sceneArg->ActionEnd.CallIfSet();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
