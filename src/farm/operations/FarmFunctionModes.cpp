/*
 * Starts the farm's modes and routes taps to the current one, held in _mode. Most Start methods
 * build a mode object and call its Start, while the SelectTarget and Refuse methods hand a tap on
 * only if the current mode is of the kind they name. EnterMode and LeaveMode are a pair that keeps
 * _mode, _nowProcessing, the farm manager's mode and the StartFunction/EndFunction bracket in
 * step.
 */
#include "farm/operations/FarmFunction.h"

#include "data/user/UserFarmItem.h"
#include "farm/operations/modes/AttachMode.h"
#include "farm/operations/modes/HelpMode.h"
#include "farm/operations/modes/MoveMode.h"
#include "farm/operations/modes/PlaceOneModes.h"
#include "farm/operations/modes/PutModes.h"
#include "farm/operations/modes/ReceiveMode.h"
#include "farm/operations/modes/SellMode.h"
#include "farm/operations/modes/SendAwayModes.h"
#include "farm/operations/modes/UseModes.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/effects/Cursors.h"
#include "farm/world/items/PartsAvatar.h"

namespace MrlApp::Scenes::Farm {

// The mode and _nowProcessing are set before the farm manager and StartFunction are called, so
// whatever those set off already finds the new mode. While _nowProcessing is FarmMode, the
// tutorial callback refuses requests for farm objects.
void FarmFunction::EnterMode(const Ref<FarmModeBase>& mode, FarmModeType type) {
    _mode = mode;
    _nowProcessing = ProcessingType::FarmMode;
    _farmMgr->SetFarmMode(type);
    StartFunction(false);
}

// Undoes EnterMode; the EndFunction here matches the StartFunction there, so one call belongs to
// each entry.
void FarmFunction::LeaveMode() {
    _mode = nullptr;
    _nowProcessing = ProcessingType::None;
    _farmMgr->ResetFarmMode();
    EndFunction();
}

// Unlike LeaveMode, this only drops the references: _nowProcessing keeps its value, and neither
// ResetFarmMode nor EndFunction is called.
void FarmFunction::Dispose() {
    _mode = nullptr;
    _watering = nullptr;
}

template <class Mode, class... Args>
void FarmFunction::_StartMode(const Args&... args) {
    // When the farm cannot be interrupted, no mode is built and the caller is not told. The new
    // mode is not stored in _mode here; that is left to EnterMode.
    if (IsInterruptible()) Make<Mode>(_farmMgr)->Start(args...);
}

template <class Mode>
void FarmFunction::_TapItem(const Handle<PartsItem>& target) {
    // The cast yields null when a different kind of mode is current, so a tap meant for another
    // mode does nothing.
    if (const auto mode = _mode.As<Mode>(); mode && target) mode->OnItemTapped(target);
}

template <class Mode>
void FarmFunction::_TapPreview() {
    if (const auto mode = _mode.As<Mode>()) mode->OnPreviewTapped();
}

void FarmFunction::StartMoveMode(const Handle<PartsItem>& target) { _StartMode<MoveMode>(target); }

void FarmFunction::SelectTargetMoveMode(const Handle<PartsItem>& target) {
    // A null target stands for a tap on the preview, not for a missing item.
    target ? _TapItem<MoveMode>(target) : _TapPreview<MoveMode>();
}

void FarmFunction::StartReceiveMode() { _StartMode<ReceiveMode>(); }

void FarmFunction::SelectTargetReceiveMode(const Handle<PartsItem>& target) { _TapItem<ReceiveMode>(target); }

void FarmFunction::RefuseTargetReceiveMode(const Handle<PartsItem>& target) {
    // _TapItem does not serve here, as it would report the item as tapped.
    if (const auto mode = _mode.As<ReceiveMode>(); mode && target) mode->OnItemRefused(target);
}

void FarmFunction::StartSellMode(const Handle<PartsItem>& target) { _StartMode<SellMode>(target); }

void FarmFunction::SelectTargetSellMode(const Handle<PartsItem>& target) { _TapItem<SellMode>(target); }

// Either source may be empty: the detail dialog passes a placed item and an empty list, the
// warehouse a null target and the chosen items.
void FarmFunction::StartAttachMode(const Handle<PartsItem>& targetByFarm, const UserItems& targetByWarehouse) {
    _StartMode<AttachMode>(targetByFarm, targetByWarehouse);
}

void FarmFunction::SelectTargetAttachMode(const Handle<PartsItem>& target) { _TapItem<AttachMode>(target); }

void FarmFunction::SelectTargetAttachMode() { _TapPreview<AttachMode>(); }

void FarmFunction::StartApproachToUseItem(const Handle<PartsItem>& target) {
    if (_farmMgr->IsMyMainFarm()) _StartMode<ApproachToUseMode>(target);
}

// Any farm of the player's own will do here, where StartApproachToUseItem needs the main one.
void FarmFunction::StartUseToMode(const Handle<PartsItem>& target) {
    if (_farmMgr->IsMyFarm()) _StartMode<UseToMode>(target);
}

// Starts the same UseToMode from a list instead of a placed item, so SelectTargetUseToMode serves
// both. ListScreen carries the way back to the list.
void FarmFunction::StartWarehouseUseToMode(const UserItems& itemList, const Ref<IReturnListData>& returnListData,
                                           const ReturnListAction& actionReturnWarehouse) {
    _StartMode<UseToMode>(itemList, ListScreen{returnListData, actionReturnWarehouse});
}

void FarmFunction::SelectTargetUseToMode(const Handle<PartsItem>& target) { _TapItem<UseToMode>(target); }

void FarmFunction::StartWarehousePutMode(const UserItems& itemList, const Ref<IReturnListData>& returnListData,
                                         const ReturnListAction& actionReturnWarehouse) {
    _StartMode<WarehousePutMode>(itemList, ListScreen{returnListData, actionReturnWarehouse});
}

void FarmFunction::SelectTargetWarehousePutMode() { _TapPreview<WarehousePutMode>(); }

void FarmFunction::StartStorePutMode(const Ref<IReturnListData>& returnListData,
                                     const ReturnListAction& actionReturnStore) {
    _StartMode<StorePutMode>(ListScreen{returnListData, actionReturnStore});
}

void FarmFunction::SelectTargetStorePutMode() { _TapPreview<StorePutMode>(); }

void FarmFunction::StartExteriorPutMode(const Ref<IReturnListData>& returnListData,
                                        const ReturnListAction& actionReturnPiyo) {
    _StartMode<ExteriorPutMode>(ListScreen{returnListData, actionReturnPiyo});
}

void FarmFunction::SelectTargetExteriorPutMode() { _TapPreview<ExteriorPutMode>(); }

void FarmFunction::StartExteriorReceiveMode(const ModeReturnAction& actionReturn) {
    _StartMode<ExteriorReceiveMode>(actionReturn);
}

void FarmFunction::SelectTargetExteriorReceiveMode(const Handle<PartsItem>& target) {
    _TapItem<ExteriorReceiveMode>(target);
}

void FarmFunction::RefuseTargetExteriorReceiveMode(const Handle<PartsItem>& target) {
    if (const auto mode = _mode.As<ExteriorReceiveMode>(); mode && target) mode->OnItemRefused(target);
}

void FarmFunction::RefuseLandExteriorReceiveMode() {
    if (const auto mode = _mode.As<ExteriorReceiveMode>()) mode->OnLandRefused();
}

void FarmFunction::StartOtomoPutMode(const Ref<UserFarmItem>& item, const ModeReturnAction& actionReturn) {
    Make<OtomoPutMode>(_farmMgr)->Start(item, actionReturn);
}

void FarmFunction::SelectTargetOtomoPutMode() { _TapPreview<OtomoPutMode>(); }

void FarmFunction::StartOtomoReceiveMode(const ModeReturnAction& actionReturn) {
    _StartMode<OtomoReceiveMode>(actionReturn);
}

void FarmFunction::SelectTargetOtomoReceiveMode(const Handle<PartsItem>& target) { _TapItem<OtomoReceiveMode>(target); }

// Enters no mode: it moves the camera to the placed item and puts a cursor there, or does nothing
// if the item is not on the farm.
void FarmFunction::StartOtomoViewMode(const Ref<UserFarmItem>& item) {
    const auto placed = _farmMgr->FarmItems->GetItem(item->assetId);
    if (!placed) return;
    const Vec2 position = placed->GetPos();
    _farmMgr->FarmCamera->SetPosition(position);
    CursorOtomoSearch::Create(_farmMgr, position.x, position.y);
}

void FarmFunction::StartAccessoryPutMode(Parts::MyHome::AccessorySlotType slotType, const Ref<UserFarmItem>& item,
                                         const ModeReturnAction& actionReturn, AccessoryPutFromType fromType) {
    _StartMode<AccessoryPutMode>(slotType, item, actionReturn, fromType);
}

void FarmFunction::SelectTargetAccessoryPutMode() { _TapPreview<AccessoryPutMode>(); }

void FarmFunction::StartPreviewHelp(const Handle<PartsAvatar>& target) {
    // The farm is checked first, so target is dereferenced only on the main farm, where it must
    // not be null.
    if (_farmMgr->IsMyMainFarm() && !target->IsHelpReplayed()) _StartMode<HelpMode>(target);
}

}  // namespace MrlApp::Scenes::Farm
