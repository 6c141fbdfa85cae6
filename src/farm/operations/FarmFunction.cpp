#include "farm/operations/FarmFunction.h"

#include <array>

#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "farm/operations/AutoWatering.h"
#include "farm/operations/ItemFlows.h"
#include "farm/operations/OperationQueue.h"
#include "farm/operations/modes/PutModes.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsFarmObj.h"
#include "farm/world/map/FarmMap.h"

namespace MrlApp::Scenes::Farm {

FarmFunction::FarmFunction(const Handle<FarmManager>& farmMgr)
    : _farmMgr(farmMgr), _queue(Make<OperationQueue>(farmMgr)) {}

// ---- What the farm is busy with

bool FarmFunction::IsProcessing() const {
    return _nowProcessing == ProcessingType::ItemModify || _nowProcessing == ProcessingType::ItemModifyWaterng;
}

bool FarmFunction::IsInterruptible() const {
    return _nowProcessing == ProcessingType::None || _nowProcessing == ProcessingType::ItemModify;
}

bool FarmFunction::_IsButtonBusy() const { return _farmMgr->ClickEvents()->GetClickEvent(0, true)->IsBusy; }

void FarmFunction::StartFunction(bool isRemoveMode) {
    _farmMgr->FarmItems->SetItemMoveLock(true);
    _queue->Cancel();
    if (isRemoveMode) _farmMgr->FarmFrame->SetActiveModeMenu(false);
}

void FarmFunction::EndFunction() { _farmMgr->FarmItems->SetItemMoveLock(false); }

// ---- Touches

void FarmFunction::OnTapped(std::int16_t gridX, std::int16_t gridY) {
    if (const auto mode = _mode) {
        mode->OnGroundTapped(gridX, gridY);
    } else if (_nowProcessing == ProcessingType::None) {
        _WalkMyAvatarTo(gridX, gridY, false);
    }
}

void FarmFunction::_WalkMyAvatarTo(std::int16_t gridX, std::int16_t gridY, bool isForced) {
    auto& items = *_farmMgr->FarmItems;
    // While she walks in on a visit the farm keeps the view on her itself.
    if (items.IsAvatarMoveLock()) return;
    const auto& avatar = items.GetMyAvatar();
    const bool isHere = avatar && avatar->GetGridX() == gridX && avatar->GetGridY() == gridY;
    // A tap on water, or on grass that no way leads to, left her standing without a word.
    if (!items.MoveToMyAvatar(gridX, gridY, isForced) && !isHere && !_WalkMyAvatarInside(gridX, gridY, isForced))
        UI::UICommonMessage::Create(Localize("そこへは歩いて行けません。"), {}, UISortOrder::ItemDetail);
    // Where the player sent her may lie under the frame's bars: the view follows as on the walks to work.
    items.KeepMyAvatarInView();
}

// The rope stands on the land's edge, so a finger on the grass just inside it often lands on the cell beyond: she
// walks to the land's cell beside it, the nearest along the sides first.
bool FarmFunction::_WalkMyAvatarInside(std::int16_t gridX, std::int16_t gridY, bool isForced) {
    const auto& map = *_farmMgr->FarmMap;
    if (map.IsExtendedArea(gridX, gridY)) return false;
    constexpr std::array<std::array<int, 2>, 8> Beside{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    for (const auto& [dx, dy] : Beside) {
        const int x = gridX + dx, y = gridY + dy;
        if (map.IsExtendedArea(x, y) && _farmMgr->FarmItems->MoveToMyAvatar(x, y, isForced)) return true;
    }
    return false;
}

bool FarmFunction::OnTransformStarted(std::int16_t gridX, std::int16_t gridY) {
    const auto mode = _mode.As<PutMode>();
    return mode && mode->StartArea(gridX, gridY);
}

bool FarmFunction::SetTransformed(float deltaScale, std::int16_t gridX, std::int16_t gridY) {
    const auto mode = _mode.As<PutMode>();
    return mode && deltaScale == 0 && mode->DragArea(gridX, gridY);
}

void FarmFunction::OnTransformCompleated() {
    if (const auto mode = _mode.As<PutMode>()) mode->FinishArea();
}

void FarmFunction::StartItemInfo(const Handle<IItemBase>& target) {
    if (Registry::Get(Keys::IsTutorialMode)()) return;
    if (const auto item = target.As<PartsItem>(); item && item->IsValid()) {
        StartRoutine(_farmMgr, Make<ItemFlows>(_farmMgr)->ShowDetail(item));
    } else if (const auto avatar = target.As<PartsAvatar>();
               avatar && avatar->GetAvatarType() == PartsAvatar::TypeSample) {
        StartRoutine(_farmMgr, Make<ItemFlows>(_farmMgr)->ShowName(avatar));
    }
}

void FarmFunction::StartUseItem(const Handle<PartsItem>& target) {
    if (_farmMgr->IsMyMainFarm() && IsInterruptible())
        StartRoutine(_farmMgr, Make<ItemFlows>(_farmMgr)->AskAndUse(target));
}

void FarmFunction::StartFarmExtendMode(const Handle<PartsFarmObj>& farmObjItem) {
    if (_nowProcessing != ProcessingType::None || !_farmMgr->IsMyFarm() || _IsButtonBusy()) return;
    StartRoutine(_farmMgr, Make<ItemFlows>(_farmMgr)->ExtendArea(farmObjItem));
}

// ---- The operation queue

void FarmFunction::AddModifyList(const Handle<PartsItem>& item, ActionFarmType actionType, OperationType operationType,
                                 bool isUseItemFunc) {
    _queue->Add(Make<ModifyRequestData>(item, actionType, operationType, isUseItemFunc));
}

void FarmFunction::SetModifyTarget(const Handle<PartsItem>& target) { _queue->SetModifyTarget(target); }

void FarmFunction::SetModifyLockQuest(bool isLock) { _queue->IsModifyLockQuest = isLock; }

void FarmFunction::AddActionMoveData(ActionFarmParam& param, std::optional<int> targetId) {
    if (targetId) RemoveMoveData(*targetId);
    for (const auto& [assetId, move] : std::exchange(_modifyMove, {})) {
        param.Add(Make<ActionHistoryMove>(assetId, move.GridX, move.GridY, move.Dir));
    }
}

// ---- Automatic watering

bool FarmFunction::StartModifyWateringAuto() {
    if (!_farmMgr->IsMyMainFarm() || !IsInterruptible()) return false;
    _nowProcessing = ProcessingType::ItemModifyWaterng;
    StartFunction(true);
    _watering = Make<AutoWatering>(_farmMgr);
    _farmMgr->FarmFrame->SetHiokuri(false);
    return true;
}

Routine FarmFunction::OnModifyWateringAuto() {
    // The search goes by what the items show, so the cancelled queue must be through with them.
    co_await Until([this] { return !_queue->IsRunning(); });
    co_await _watering->Run();
}

void FarmFunction::EndModifyWateringAuto() {
    _watering = nullptr;
    EndFunction();
    _farmMgr->FarmFrame->SetHiokuri(true);
    _nowProcessing = ProcessingType::None;
}

}  // namespace MrlApp::Scenes::Farm
