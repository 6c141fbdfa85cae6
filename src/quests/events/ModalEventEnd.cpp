/*
 * Runs two modal event dialogs, each added as a scene of its own by a static Create that packs its
 * parameters into an argument object. OnStart waits for the game manager, takes the argument,
 * loads the event texts and only then fills the page, since the captions come from those texts.
 * Button handlers first ask CheckPushEnable, and every way out ends in DeleteScene.
 */
#include "quests/events/ModalEventEnd.h"

#include "common/Localize.h"
#include "platform/ui/Canvas.h"
#include "quests/events/ModalEventSituation.h"
#include "texts/Event.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalEventEnd);
REGISTER_COMPONENT(ModalEventUIResult);

namespace {

// Handed to GetDennyText beside the figure to show; the 99'999 used below lies well under it.
constexpr int LargestShown = 99'999'999;

}  // namespace

void ModalEventEnd::Create(int eventId, const SceneArgument::Handler& actionEnd) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, Make<EventEndArgment>(eventId, actionEnd), false,
                                         true);
}

Routine ModalEventEnd::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    _sceneArg = args.As<EventEndArgment>();
    co_await GetTextUnitData(TextLabel::FILE_EVENT);
    SetPageInfo();
}

void ModalEventEnd::SetPageInfo() {
    // Pushes are off while captions and handlers are put in place, and on again only when the
    // canvas is showing.
    SetPushEnable(false);
    SetTextMesh("TXM_title", GetGameText(TextLabel::EVENT_END_TITLE));
    SetTextMesh("TX_warning00", GetGameText(TextLabel::EVENT_END_CAPTION));
    SetTextMesh("TX_message", GetGameText(TextLabel::EVENT_END_WARNING));
    SetTextMesh("TXM_ukerori", GetGameText(TextLabel::EVENT_END_BTN));
    SetPushButon("BTN_Close", Bind(this, &ModalEventEnd::BtnFuncClose), CanvasName);
    SetPushButon("BTN_ukerori", Bind(this, &ModalEventEnd::BtnFuncUketori), CanvasName);
    UICanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void ModalEventEnd::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_CloseModal();
}

void ModalEventEnd::BtnFuncUketori() {
    if (!CheckPushEnable()) return;
    // Receiving waits for another dialog, so it runs as a routine and the handler returns at once.
    StartRoutine(this, _Receive());
}

Routine ModalEventEnd::_Receive() {
    // Without an argument the event id falls back to 0.
    const int eventId = _sceneArg ? _sceneArg->EventId : 0;
    // This box stays open underneath until the routine of the situation dialog has finished; only
    // then do the sound and the closing follow. MessageModalOrder is the sort order given to that
    // dialog.
    co_await ModalEventSituation::CreateCoroutine(eventId, {}, {}, MessageModalOrder, {}, {});
    GameManager::PlaySE_OK();
    EndFunc_CloseModal();
}

void ModalEventEnd::EndFunc_CloseModal() {
    // Gives back the texts that OnStart loaded. Both buttons close through here, so neither can
    // skip it.
    RemoveGameText(TextLabel::FILE_EVENT);
    DeleteScene();
}

void ModalEventUIResult::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<ModalEventResultArgment>(actionEnd, sortOrder), false, true);
}

Routine ModalEventUIResult::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalEventResultArgment>();
    // The caller chooses the sort order here, unlike ModalEventEnd with its fixed one; without an
    // argument it is 0.
    SetModalSceneData(SceneName, CanvasName, _sceneArg ? _sceneArg->SortOrder : 0);
    co_await GetTextUnitData(TextLabel::FILE_EVENT);
    // SetPageInfo switches pushes on again as its last step, so it has to run after the handlers
    // are set.
    SetPushEnable(false);
    SetPushButon("BTN_Close", Bind(this, &ModalEventUIResult::BtnFuncClose), CanvasName);
    SetPushButon("BTN_OK", Bind(this, &ModalEventUIResult::BtnFuncOk), CanvasName);
    SetPageInfo();
    UICanvas->Owner()->SetActive(true);
}

// It is handed no event, so it shows the placeholder figures.
void ModalEventUIResult::SetPageInfo() {
    const auto ranking = GetGameObject("ranking");
    // The same figure serves as rank and as points, put in place of "#num#" in both lines.
    const std::string shown = GetDennyText(99'999, LargestShown);
    SetTextMesh("TXM_ranking", ReplaceTextNum(Localize("#num#<size=28> 位</size>"), shown), ranking);
    SetTextMesh("TX_message", Localize("にランクインしました"), ranking);
    SetTextMesh("TX_EVP", ReplaceTextNum(Localize("獲得EVP　#num#"), shown), ranking);
    // All six trophies are set, one on and five off, so the picture does not depend on how the
    // scene was saved.
    SetActiveObject("IMG_trophy_guild1", true, ranking);
    for (const char* trophy :
         {"IMG_trophy_guild2", "IMG_trophy_guild3", "IMG_trophy_player1", "IMG_trophy_player2", "IMG_trophy_player3"})
        SetActiveObject(trophy, false, ranking);
    SetPushEnable(true);
}

void ModalEventUIResult::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_Close();
}

// Differs from BtnFuncClose only in its sound; neither passes on a result.
void ModalEventUIResult::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_Close();
}

void ModalEventUIResult::EndFunc_Close() { DeleteScene(); }

}  // namespace MrlApp::Scenes::Quest
