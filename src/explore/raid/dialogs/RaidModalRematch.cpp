#include "explore/raid/dialogs/RaidModalRematch.h"

#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalRematch);

void RaidModalRematch::Create(Handle<ExploreEventManager> manager, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RematchArgument>(std::move(manager), sortOrder));
}

Routine RaidModalRematch::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RematchArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    _sceneArg->ExpEvMgr->OnModal();
    SetPushButon(BtnNameContinue, Bind(this, &RaidModalRematch::BtnFuncBattle));
    SetPushButon(BtnNameEnd, Bind(this, &RaidModalRematch::BtnFuncEnd));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalRematch::BtnFuncClose));
    SetRaidInfoData();
}

bool RaidModalRematch::SetRaidInfoData() {
    SetTextMesh(TextNameContinue, GetGameText(TextLabel::EPTEXT_BOSS_REMATCH_OK));
    SetTextMesh(TextNameEnd, GetGameText(TextLabel::EPTEXT_BOSS_REMATCH_NG));
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
    return true;
}

void RaidModalRematch::BtnFuncBattle() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    if (!RaidDirectorLink::CheckRaidBattleAgain(_sceneArg->ExpEvMgr, Bind(this, &RaidModalRematch::GoBattle),
                                                Bind(this, &RaidModalRematch::WaitBattle),
                                                Bind(this, &RaidModalRematch::EndFunc_ThisModalClose))) {
        GoBattle();
    }
}

void RaidModalRematch::GoBattle() {
    const auto& manager = _sceneArg->ExpEvMgr;
    RaidDirectorLink::SetExploreQueue_RaidRetry(manager);
    manager->CloseModal();
    GameManager::SceneDelete(SceneName);
}

void RaidModalRematch::WaitBattle() { SetPushEnable(true); }

void RaidModalRematch::EndFunc_ThisModalClose() {
    const auto& manager = _sceneArg->ExpEvMgr;
    RaidDirectorLink::SetExploreQueue_RaidEnd(manager, false);
    manager->CloseModal();
    GameManager::SceneDelete(SceneName);
}

void RaidModalRematch::BtnFuncEnd() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_ThisModalClose();
}

void RaidModalRematch::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_ThisModalClose();
}

}  // namespace MrlApp::Scenes::Explore
