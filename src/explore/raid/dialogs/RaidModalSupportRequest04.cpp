/*
 * Shows a modal whose two buttons both lead to the rematch modal and differ only in the sound they
 * play. Create hands the scene its argument, and OnStart waits for the game and the texts before
 * it wires the buttons. SetInfoData comes last, so the canvas appears and takes input only once
 * the handlers are in place.
 */
#include "explore/raid/dialogs/RaidModalSupportRequest04.h"

#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "explore/raid/dialogs/RaidModalRematch.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalSupportRequest04);

void RaidModalSupportRequest04::Create(Handle<ExploreEventManager> manager, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RaidInfoArgument>(std::move(manager), sortOrder));
}

Routine RaidModalSupportRequest04::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidInfoArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    _sceneArg->ExpEvMgr->OnModal();
    SetPushButon(BtnNameOk, Bind(this, &RaidModalSupportRequest04::BtnFuncOk));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalSupportRequest04::BtnFuncClose));
    SetInfoData();
}

void RaidModalSupportRequest04::SetInfoData() {
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void RaidModalSupportRequest04::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _ToRematch();
}

void RaidModalSupportRequest04::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _ToRematch();
}

// The argument supplies the manager for the next modal, so this scene is deleted last: OnDestroy
// drops the argument.
void RaidModalSupportRequest04::_ToRematch() {
    _sceneArg->ExpEvMgr->CloseModal_ToNextModal();
    RaidModalRematch::Create(_sceneArg->ExpEvMgr, GetNextSortOrder());
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
