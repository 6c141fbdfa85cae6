#include "explore/raid/dialogs/RaidModalRecive.h"

#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "explore/raid/RaidModalBattlelist00.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalRecive);

void RaidModalRecive::Create(Handle<RaidModalBattlelist00> manager, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<ReciveArgument>(std::move(manager), sortOrder));
}

const Ref<Parts::ActionRaid>& RaidModalRecive::MrlRaidAction() {
    if (!_raidAction) _raidAction = Make<Parts::ActionRaid>(GameManager::UserData->Profile);
    return _raidAction;
}

Routine RaidModalRecive::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ReciveArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    co_await RaidConnectFunc_ReciveAll();
    if (!_result || !_result->IsOk()) co_return;
    SetPushButon(BtnNameOk, Bind(this, &RaidModalRecive::BtnFuncOk));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalRecive::BtnFuncClose));
    SetRaidInfoData();
}

Routine RaidModalRecive::RaidConnectFunc_ReciveAll() {
    MrlRaidAction()->MultpleResult(_sceneArg->RaidListMgr->GetEndListBossIdList());
    const auto operation = MrlRaidAction()->ASyncExecute();
    co_await operation;
    _result = Parts::ActionRaid::GetMultpleResultResult(operation);
    if (!_result->IsOk()) {
        Parts::UI::ModalCommon::Create(_result->Message, Bind(this, &RaidModalRecive::ErrReturnFarm), false,
                                       UISortOrder::MessageOnModal);
    }
}

void RaidModalRecive::SetRaidInfoData() {
    SetTextMesh(TextNameMessage01,
                ReplaceTextNum(GetGameText(TextLabel::EPTEXT_BOSS_RECIVE), _sceneArg->RaidListMgr->GetEndListCount()));
    SetTextMesh(TextNameMessage02, GetGameText(TextLabel::EPTEXT_BOSS_RECIVE_SUB));
    SetTextMesh(TextNameOk, GetGameText(TextLabel::EPTEXT_BOSS_BTN_OK));
    const auto& points = _result->resultPoint;
    SetTextMesh(TextNameBeforeEvp, points.BeforeEvp);
    SetTextMesh(TextNameAfterEvp, points.AfterEvp);
    SetTextMesh(TextNameBeforeRp, points.BeforeRp);
    SetTextMesh(TextNameAfterRp, points.AfterRp);
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void RaidModalRecive::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, RaidConnectFunc_RaidListReload());
}

void RaidModalRecive::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    StartRoutine(this, RaidConnectFunc_RaidListReload());
}

Routine RaidModalRecive::RaidConnectFunc_RaidListReload() {
    const Handle<RaidModalBattlelist00> lobby = _sceneArg->RaidListMgr;
    // Ends also when a failed reload closes the lobby.
    if (lobby && !lobby->IsClosed()) co_await StartRoutine(lobby, lobby->RaidConnectFunc_UpdateListPage());
    GameManager::SceneDelete(SceneName);
}

void RaidModalRecive::ErrReturnFarm() {
    GameManager::FadeInBGM(1.5f, 0);
    RemoveGameText(TextLabel::FILE_EXPLORE);
    // The lobby lies over the farm, and a change to the scene that is loaded would keep it, fade and all.
    GameManager::SceneChange(GameManager::IsSceneLoaded(SceneId::SceneFarm) ? SceneId::SceneMoveFarm
                                                                            : SceneId::SceneFarm);
}

}  // namespace MrlApp::Scenes::Explore
