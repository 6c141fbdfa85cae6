/*
 * Shows a finished quest's notice and, on OK or a tap on the backdrop, collects the quest and
 * plays its comic and rewards. Control runs from Create through OnStart to _OnOk, which lets one
 * tap through and starts _Clear; that sends the request and then waits for _End, which closes the
 * scene. The two share _result, which stays empty when the request fails.
 */
#include "quests/ModalQuestClear.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "api/LoadUnitActions.h"
#include "core/dialogs/ModalCommon.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "quests/SceneQuest.h"
#include "quests/UIQuestList.h"
#include "tutorial/TutorialManager.h"
#include "ui/bases/ScreenOperations.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalQuestClear);

void ModalQuestClear::Create(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalQuestClearArgment>();
    argument->Data = notice;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument);
}

Routine ModalQuestClear::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalQuestClearArgment>();
    // Without a fitting argument and its notice no canvas is set up and no handler is bound.
    if (!_sceneArg || !_sceneArg->Data) co_return;
    _sortOrder = UISortOrder::QuestModal;
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);
    Explore::ScreenOperations::SetTextMesh(canvas->Require("TX_Message00"), _sceneArg->Data->text);
    canvas->Require<Button>("BTN_OK")->onClick.Add(this, Bind(this, &ModalQuestClear::_OnOk));
    // A tap on the meadow round the window, meant for the farm or the quests that it hides, collects as Collect does,
    // where it was taken in silence.
    Explore::ScreenOperations::AddImgTouch(canvas->Require("Backdrop"), 0, Bind(this, [this](int) { _OnOk(); }));
    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Modal_Quest_Clear, Tutorial::LocateBelow(Owner()));
    canvas->SetActive(true);
    GameManager::PlaySE(MrlSE::se0006);
}

void ModalQuestClear::_OnOk() {
    // The first tap finds false and leaves true; the next, on the button or the backdrop, returns
    // here, so one quest is not collected twice.
    if (std::exchange(_isPush, true)) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, _Clear());
}

Routine ModalQuestClear::_Clear() {
    // Lives in the routine's frame, so it lasts through both waits below, until _End is done.
    const TouchBlock block(UISortOrder::QuestTouchDisable);
    const int questId = Strings::ParseInt(_sceneArg->Data->data).value_or(0);
    const auto action = Make<ActionQuestClear>(GameManager::UserData->Profile, questId);
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    if (action->Result->IsOk()) {
        _result = action->questResult;
    } else {
        // _result stays empty here, so _End just closes this window.
        UI::ModalCommon::Create(action->Result->Message, {}, true, UISortOrder::ItemDetail);
    }
    co_await _End();
}

Routine ModalQuestClear::_End() {
    if (!_result) {
        DeleteScene();
        co_return;
    }
    // The scene outlives its window: the list is refreshed and the scene deleted only once the
    // comic and rewards are over.
    Require(CanvasName)->SetActive(false);
    co_await SceneQuest::StartQuestReceived(false, _result->questId, _result->comicId, _result->reward, {});
    UIQuestList::UpdateList(0, nullptr);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Quest
