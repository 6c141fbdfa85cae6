#include "farm/operations/FarmFunction.h"

#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/dialogs/ModalWebview.h"
#include "core/dialogs/UIUtility.h"
#include "data/UISortOrder.h"
#include "data/enums/TutorialEnums.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Farm {

namespace {

Callback<void(bool)> HomeActionOf(const Ref<FarmFrame>& frame) {
    return [frame](bool isActiveFrame) { frame->HomeCallback(isActiveFrame); };
}

}  // namespace

void FarmFunction::StartScene(bool isMenuClose, SelectType selectType) {
    // One screen may lead to another, but only the last of them ends the scene.
    if (std::exchange(_isCovered, true)) EndFunction();
    StartFunction(false);

    FarmFrame& frame = *_farmMgr->FarmFrame;
    frame.MoveOut(isMenuClose);
    if (selectType != SelectType::None) frame.ChangeSelectMenu(selectType);
    StopAndClear(_disposable);
    _disposable = StartRoutine(_farmMgr, _HideFarm());
}

Routine FarmFunction::_HideFarm() {
    const auto faded = UI::UIUtility::CreateWaitProcedure();
    FarmManager::FarmFadeOut(faded->EndAction());
    co_await Until([&] { return !IsProcessing() && faded->IsDone(); });
    _farmMgr->CallActionUpdate();
    _farmMgr->SetActive(false);
}

void FarmFunction::EndScene(bool isFarmFrameActive) {
    StopAndClear(_disposable);
    if (std::exchange(_isCovered, false)) EndFunction();
    _farmMgr->SetActive(true);
    if (isFarmFrameActive) _farmMgr->FarmFrame->MoveIn(true);
    _farmMgr->FarmFrame->ChangeSelectMenu(SelectType::None);
    _farmMgr->UpdateFoodCost();
    StartFarmTutorial(Tutorial::SceneNo::Farm_Home, false);
}

void FarmFunction::StartSceneFromOtherScene(const Callback<>& action) {
    StopAndClear(_disposable);
    _disposable = StartRoutine(_farmMgr, _FadeOutThen(action));
}

Routine FarmFunction::_FadeOutThen(Callback<> action) {
    const auto faded = UI::UIUtility::CreateWaitProcedure();
    FarmManager::FarmFadeOut(faded->EndAction());
    co_await faded;
    action.CallIfSet();
}

// ---- Shortcuts

void FarmFunction::StartOpenWarehouse(Ref<IReturnListData> returnListData, SceneArgument::Handler actionEnd) {
    StartScene(false, SelectType::Warehouse);
    const auto onClose = [this, actionEnd](Ref<SceneArgument> arg) {
        actionEnd.CallIfSet(arg);
        _ActionCloseWarehouse(arg);
    };
    Registry::Get(Keys::OpenWarehouse)(_farmMgr->GetTextList(), HomeActionOf(_farmMgr->FarmFrame), Bind(this, onClose),
                                       returnListData);
}

// The warehouse goes at once, so the farm must be back at once: the menu's own way home fades first, and would then
// take away the bar of a mode that had begun meanwhile.
void FarmFunction::StartOpenWarehouseByMenu() {
    Registry::Get(Keys::OpenWarehouse)(_farmMgr->GetTextList(), HomeActionOf(_farmMgr->FarmFrame),
                                       Bind(this, &FarmFunction::_ActionCloseWarehouse), nullptr);
}

void FarmFunction::_ActionCloseWarehouse(const Ref<SceneArgument>& arg) {
    // The warehouse also closes when the farm goes.
    if (!_farmMgr) return;
    const auto [result, chosen] = Registry::Get(Keys::WarehouseChoice)(arg);
    const auto argument = arg.As<IReturnListData>();
    const ReturnListAction reopen = Bind(this, &FarmFunction::StartOpenWarehouse);
    using ResultType = Warehouse::WarehouseResultType;
    switch (result) {
        case ResultType::Put: return StartWarehousePutMode(chosen, argument, reopen);
        case ResultType::Use: return StartWarehouseUseToMode(chosen, argument, reopen);
        case ResultType::Attach: return StartAttachMode(nullptr, chosen);
        default: return;
    }
}

// Fades out, and closes the feature screen that is open, if any.
Routine FarmFunction::_LeaveFor(SelectType selectType) {
    const Callback<> closeScreen = UI::MenuUIFarm::GetSelectCallback();
    StartScene(false, selectType);
    co_await Until(FarmManager::IsFarmFadeOutEnd);
    closeScreen.CallIfSet();
}

Routine FarmFunction::StartOpenRenkin() {
    co_await _LeaveFor(SelectType::Alchemy);
    if (!_farmMgr) co_return;  // the farm went while it faded (to the title, say)
    Registry::Get(Keys::OpenAlchemy)([frame = _farmMgr->FarmFrame] { frame->HomeCallback(true); },
                                     UISortOrder::FarmOnScene);
}

Routine FarmFunction::StartOpenQuest() {
    co_await _LeaveFor(SelectType::Quest);
    if (!_farmMgr) co_return;  // the farm went while it faded (to the title, say)
    Registry::Get(Keys::OpenQuests)(HomeActionOf(_farmMgr->FarmFrame), {});
}

Routine FarmFunction::StartOpenShop() {
    co_await _LeaveFor(SelectType::Shop);
    if (!_farmMgr) co_return;  // the farm went while it faded (to the title, say)
    Registry::Get(Keys::OpenShop)(HomeActionOf(_farmMgr->FarmFrame));
}

Routine FarmFunction::StartOpenNotice(std::string url) {
    co_await NextFrame();
    const auto closed = UI::UIUtility::CreateWaitProcedure();
    UI::ModalWebview::Create(url, closed->EndModal(), UISortOrder::ItemDetail);
    co_await closed;
}

}  // namespace MrlApp::Scenes::Farm
