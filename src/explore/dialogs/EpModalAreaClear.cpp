#include "explore/dialogs/EpModalAreaClear.h"

#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreMenu.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(EpModalAreaClear);

void EpModalAreaClear::Create(Handle<ExploreEventManager> manager) {
    _expEvMgr = std::move(manager);
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, nullptr, false, true);
}

Routine EpModalAreaClear::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE, fst);
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    SetPushButon("BTN_hai", Bind(this, &EpModalAreaClear::BtnFuncOK), CanvasName);
    SetPushButon("BTN_iie", Bind(this, &EpModalAreaClear::BtnFuncNG), CanvasName);
    SetTextMesh("TXM_areaclear", GetGameText(TextLabel::EPTEXT_AREACLEAR_YESNO_CAPTION), CanvasName);
    SetTextMesh("TX_itemName", GetGameText(TextLabel::EPTEXT_AREACLEAR_YESNO_MESSAGE), CanvasName);
    SetTextMesh("TX_Message01", GetGameText(TextLabel::EPTEXT_AREACLEAR_YESNO_MESSAGE_SUB), CanvasName);
    SetTextMesh("TX_Message02", GetGameText(TextLabel::EPTEXT_AREACLEAR_YESNO_MESSAGE_SUB2), CanvasName);
    SetTextMesh("TXM_hai", GetGameText(TextLabel::EPTEXT_BTN_OK), CanvasName);
    SetTextMesh("TXM_iie", GetGameText(TextLabel::EPTEXT_BTN_NG), CanvasName);
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
    // The message line still holds "Area cleared!" as the dialog comes: wider than the dialog, it would stick out
    // at both sides with its words hidden, then slide off behind it. The dialog's title says it now.
    if (const auto menu = _expEvMgr ? _expEvMgr->ExploreMenuMgr() : nullptr) menu->EndEventMessage();
}

void EpModalAreaClear::BtnFuncOK() {
    if (!CheckPushEnable()) return;
    _expEvMgr->SetExploreQueue_AreaStart();
    GameManager::PlaySE_OK();
    GameManager::SceneDelete(SceneName);
}

// Going home is a choice too: the decide sound, not the cancel one.
void EpModalAreaClear::BtnFuncNG() {
    if (!CheckPushEnable()) return;
    _expEvMgr->SetExploreQueue_AreaReturn();
    GameManager::PlaySE_OK();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
