/*
 * Opens the capture notice and closes it again. Create leaves the manager and the enemy's id in
 * shared statics, then adds the scene; OnStart reads them once the game is ready, fills in the
 * texts and picture, and the OK button ends it. The statics hold the values of one notice at a
 * time.
 */
#include "explore/dialogs/EpModalCapture.h"

#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/user/UserBattleOtomo.h"
#include "explore/dialogs/ExploreDialogUnits.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(EpModalCapture);

void EpModalCapture::Create(Handle<ExploreEventManager> manager, int objectId, bool /*backOn*/) {
    _expEvMgr = std::move(manager);
    _id = objectId;
    _expEvMgr->OnModal();
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, nullptr, false, true);
}

Routine EpModalCapture::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    SetPushButon("BTN_OK", Bind(this, &EpModalCapture::BtnFuncOk), CanvasName);
    SetLvupData();
}

void EpModalCapture::SetLvupData() {
    // The unit may not be found: the message then takes an empty name and the picture is skipped,
    // but the notice still opens with its button.
    const Ref<UserBattleOtomo> unit = FindBattleUnit(*_expEvMgr, _id);
    const ExploreEventManager& manager = *_expEvMgr;
    SetTextMesh("TXM_capture", manager.GetGameText(TextLabel::EPTEXT_BATTLECAPTURE_TTL), CanvasName);
    SetTextMesh("TX_message",
                ReplaceTextName(manager.GetGameText(TextLabel::EPTEXT_BATTLECAPTURE_TEXT), unit ? unit->Name() : ""),
                CanvasName);
    SetTextMesh("TXM_OK", manager.GetGameText(TextLabel::EPTEXT_BATTLERESULT_BTN), CanvasName);
    if (unit) SetThumnailImageOtomo(unit, "RIMG_unit", CanvasName);
    _modalcanvas->Owner()->SetActive(true);
    GameManager::PlaySE(MrlSE::se0005, 1);
}

void EpModalCapture::BtnFuncOk() {
    // Without this a second press would close the modal and delete the scene twice.
    if (_btnPush) return;
    _btnPush = true;
    GameManager::PlaySE_OK();
    _expEvMgr->CloseModal();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
