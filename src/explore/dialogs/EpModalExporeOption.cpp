/*
 * Runs the menu opened during a voyage and the second question asked before giving the voyage up.
 * Create puts the manager in a static and adds the scene, and OnStart then binds buttons and texts
 * before it turns input on. From the menu, control goes to the options screen, to EpModalRetire,
 * or back to the manager. The menu deletes its own scene in each case, so the dialogs follow one
 * another rather than nest. The manager hears of the end just once per path: CloseExploreOption
 * for closing or leaving the options, Retire or CloseModal after the retire question.
 */
#include "explore/dialogs/EpModalExporeOption.h"

#include "core/GameManager.h"
#include "core/Screens.h"
#include "data/TextLabel.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(EpModalExporeOption);
REGISTER_COMPONENT(EpModalRetire);

void EpModalExporeOption::Create(Handle<ExploreEventManager> manager) {
    // Set before the scene is added, because no argument goes with it and OnStart reads the
    // manager from here.
    _expEvMgr = std::move(manager);
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, nullptr, false, true);
}

Routine EpModalExporeOption::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    SetPushButon("BTN_option", Bind(this, &EpModalExporeOption::BtnFuncOption), CanvasName);
    SetPushButon("BTN_retire", Bind(this, &EpModalExporeOption::BtnFuncRetire), CanvasName);
    SetPushButon("BTN_Close", Bind(this, &EpModalExporeOption::BtnFuncClose), CanvasName);
    SetTextMesh("TXM_title", _expEvMgr->GetGameText(TextLabel::EPTEXT_MENU_CAPTION), CanvasName);
    SetTextMesh("TXM_option", _expEvMgr->GetGameText(TextLabel::EPTEXT_MENU_BTN_OPTION), CanvasName);
    SetTextMesh("TXM_retire", _expEvMgr->GetGameText(TextLabel::EPTEXT_MENU_BTN_RETIRE), CanvasName);
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

void EpModalExporeOption::BtnFuncOption() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // Read while this dialog still stands, then handed to the screen that takes its place.
    const int order = GetNextSortOrder();
    GameManager::SceneDelete(SceneName);
    // The callback holds its own copy of the handle and not `this`, since it runs after this
    // dialog's scene has been deleted.
    const Handle<ExploreEventManager> manager = _expEvMgr;
    Registry::Get(Keys::OpenOptions)(
        [manager](const Ref<SceneArgument>&) {
            // The options screen can outlast the manager, so the handle is tested when the
            // callback runs.
            if (manager) manager->CloseExploreOption();
        },
        order);
}

void EpModalExporeOption::BtnFuncRetire() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    const int order = GetNextSortOrder();
    GameManager::SceneDelete(SceneName);
    // CloseExploreOption is not called on this path; the answer given in EpModalRetire reports to
    // the manager instead.
    EpModalRetire::Create(_expEvMgr, order);
}

void EpModalExporeOption::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_ThisModal();
}

void EpModalExporeOption::EndFunc_ThisModal() {
    _expEvMgr->CloseExploreOption();
    GameManager::SceneDelete(SceneName);
}

void EpModalRetire::Create(Handle<ExploreEventManager> manager, int sortOrder) {
    const auto argument = Make<RetireModalArgument>();
    argument->ExpEvMgr = std::move(manager);
    argument->SortOrder = sortOrder;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

Routine EpModalRetire::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<RetireModalArgument>();
    // Leaves before any button is bound, so the two handlers can use _argument without a test.
    if (!_argument) co_return DeleteScene();
    SetModalSceneData(SceneName, CanvasName, _argument->SortOrder);
    SetPushButon("BTN_hai", Bind(this, &EpModalRetire::BtnFuncRetire), CanvasName);
    SetPushButon("BTN_iie", Bind(this, &EpModalRetire::BtnFuncCansel), CanvasName);
    const ExploreEventManager& manager = *_argument->ExpEvMgr;
    SetTextMesh("TXM_retire", manager.GetGameText(TextLabel::EPTEXT_RETIRE_CAPTION), CanvasName);
    SetTextMesh("TX_message", manager.GetGameText(TextLabel::EPTEXT_RETIRE_MESSAGE), CanvasName);
    SetTextMesh("TX_Message01", manager.GetGameText(TextLabel::EPTEXT_RETIRE_MESSAGE_SUB), CanvasName);
    SetTextMesh("TXM_hai", manager.GetGameText(TextLabel::EPTEXT_BTN_OK), CanvasName);
    SetTextMesh("TXM_iie", manager.GetGameText(TextLabel::EPTEXT_BTN_NG), CanvasName);
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

void EpModalRetire::BtnFuncRetire() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _argument->ExpEvMgr->Retire();
    GameManager::SceneDelete(SceneName);
}

void EpModalRetire::BtnFuncCansel() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    // Declining ends the whole menu: the option dialog was deleted before this one opened and is
    // not brought back.
    _argument->ExpEvMgr->CloseModal();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
