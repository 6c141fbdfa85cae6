/*
 * Ties a farm item's record to its drawing, its place in the grid and its animation. Setup is
 * finished by polling IsReady, which runs _Ready once the drawing is done; later data and season
 * updates go through _ChangeItem, which swaps the picture in a routine. Moves and flips end in
 * _UpdatePos, which brings the drawing, the grid entry and the sort order into line. Whether the
 * item is drawn depends on two separate things, the action state and _isShow, and both have to be
 * respected. Deletion keeps the asset id so that the grid entry can still be removed.
 */
#include "farm/world/items/PartsItem.h"

#include "data/UpdateFarmItem.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "farm/operations/FarmFunction.h"
#include "farm/operations/ModifyList.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmType.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/map/FarmMap.h"
#include "objects/HObjectFarmItem.h"
#include "platform/anim/Tween.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr float LockAlpha = 0.6f;
constexpr float SpecialLockTint = 0.5f;
constexpr float GrayOutTint = 0.5f;

}  // namespace

// ---- Life

Handle<PartsItem> PartsItem::CreateInstance(const Ref<UserFarmItem>& userFarmItem, const Handle<FarmManager>& farmMgr) {
    const auto drawn = HObjectFarmItem::CreateInstance(userFarmItem, farmMgr->Season(), farmMgr->Owner(), {},
                                                       FarmType::SortingOrderItem);
    // The component lives on the drawing's own object, so there is one scene object for both.
    const auto item = drawn->Owner()->AddComponent<PartsItem>();
    item->_hObject = drawn;
    item->_farmMgr = farmMgr;
    item->_userItem = userFarmItem;
    return item;
}

bool PartsItem::IsReady() {
    // This query finishes the setup itself, so an item that nobody polls does not get set up.
    if (!_isSetup && _hObject && _hObject->IsDone()) _Ready(false);
    return _isSetup;
}

void PartsItem::_Ready(bool isChange) {
    // A change can end between Delete and the destruction.
    if (!_hObject) return;
    _isSetup = true;
    ViewChanged();
    // These follow the item's current master data, so they are read again after a change to
    // another item.
    const auto master = GetFarmItem();
    _dataOpe = Utility::GetOperationData(master->Info.farmItemOperationId);
    _dataAttach = Utility::GetAttachData(master->Info.farmItemAttachId);
    _dataFunction = Utility::GetFunctionData(master->Info.farmItemFunctionId);
    _dataUse = Utility::GetUseData(master->Info.farmItemUseId);

    // The size and place are set again when the picture's resource is a new one; otherwise the
    // item stays where it is.
    if (const int resId = _hObject->Res()->resourceId; resId != _resId) {
        _resId = resId;
        TakeSizeFromMaster();
        // It goes back to where its record has it, which a hop that has not been sent would contradict.
        if (isChange) _farmMgr->FarmFunction->RemoveMoveData(GetAssetId());
        // The flip is stored without an update, so that the call below writes drawing and grid
        // once, with both values in place.
        SetFlip(_userItem->dir != 0, false);
        SetPosGrid(_userItem->posX, _userItem->posY, true);
    }

    _UpdateConExprCheckType();
    _UpdateClickState(true);
    _UpdateElemAndIcon();
    _UpdateHpBar();
    // After a change the animation is not started here.
    if (isChange) return;
    if (_afterPlayAnimationName.empty()) return StartIdleAnimation(false);
    _PlayAfterAnimation();
}

void PartsItem::Delete() {
    if (!_hObject) return;
    // This has to come while _hObject is still set, or SetDelete would do nothing. It also stores
    // the asset id that _RemoveMapPut needs.
    SetDelete(true);
    _ResetAnimation();
    _RemoveMapPut();
    // The empty handle turns a second Delete into nothing and ends a _ChangeItem that is still
    // waiting.
    std::exchange(_hObject, nullptr)->Delete();
}

void PartsItem::SetDelete(bool isDelete) {
    if (!_hObject) return;
    if (isDelete) {
        StopMove();
        // Read before the flag changes, because GetAssetId answers with _deletedId from then on.
        _deletedId = GetAssetId();
        _farmMgr->FarmFunction->RemoveMoveData(_deletedId);
    }
    _isDelete = isDelete;
    ViewChanged();
}

// ---- Keeping in step with the data

void PartsItem::UpdateActionData(const Ref<UpdateFarmItem>& data, Season season) {
    if (!IsValid()) return;
    _UpdateClickState(true);
    // With a new item id the picture is swapped in a routine, so the icons, HP bar and animation
    // are not refreshed here for the old one.
    if (data->farmItemId) {
        UpdateFarmItemId(*data->farmItemId, season);
    } else {
        _UpdateElemAndIcon();
        _UpdateHpBar();
        // An animation that is waiting to be played goes before a return to idle.
        if (!_afterPlayAnimationName.empty()) {
            _PlayAfterAnimation();
        } else if (_Otomo() && data->condition != OtomoCondition::Unknown) {
            StartIdleAnimation(false);
        }
    }

    if (!data->posX && !data->posY && !data->dir) return;
    // Fields that the update leaves out keep their present value: with just posX at 12, the row
    // and the flip stay. The position call comes last and updates once for both.
    SetFlip(data->dir ? *data->dir == 1 : _flip, false);
    SetPosGrid(data->posX.value_or(_gridX), data->posY.value_or(_gridY), true);
}

void PartsItem::UpdateFarmItemId(int farmItemId, Season season) {
    if (IsValid()) StartRoutine(this, _ChangeItem(farmItemId, season, Bind(this, &PartsItem::_ChangeReady), true));
}

void PartsItem::UpdateSeason(Season season) {
    if (!IsValid()) return;
    _UpdateElemAndIcon();
    const auto next = Utility::GetItemResourceData(GetFarmItem(), season);
    // When the season has no other picture for the item, the running animation is left
    // undisturbed.
    if (!next || next->resourceId == _hObject->Res()->resourceId) return;
    const Callback<> restart = Bind(this, [this] { StartIdleAnimation(false); });
    StartRoutine(this, _ChangeItem(GetFarmItemId(), season, restart, false));
}

Routine PartsItem::_ChangeItem(int farmItemId, Season season, Callback<> complete, bool isNoChangeCallCppaCallback) {
    // The drawing drops a change while another runs, and would keep the wrong picture.
    co_await Until([this] { return !_hObject || !_hObject->IsChanging; });
    // Delete also ends the wait above, and then there is no drawing left to change.
    if (!_hObject) co_return;
    _hObject->ChangeItem(farmItemId, complete, season, Bind(this, &PartsItem::_ChooseForChange),
                         isNoChangeCallCppaCallback);
}

// ---- Queries

int PartsItem::GetAssetId() const { return _isDelete ? _deletedId : _userItem->assetId; }

// A deleted item reports -1 here, while GetAssetId still gives its old id.
int PartsItem::GetFarmItemId() const { return _isDelete ? -1 : _userItem->farmItemId; }

bool PartsItem::IsHit(float x, float y) const { return IsValid() && _hObject->IsHit(x, y); }

int PartsItem::GetClickType() const { return GetFarmItem()->Attribute.click; }

Ref<FarmItemAttach::Attach> PartsItem::GetAttachData(const Handle<PartsItem>& toItem) const {
    return _dataAttach ? Utility::GetAttachTargetData(_dataAttach, toItem->GetFarmItemId()) : nullptr;
}

Handle<SceneObject> PartsItem::DrawGameObject() const {
    return _hObject && _hObject->DrawObject ? _hObject->DrawObject->GO() : nullptr;
}

int PartsItem::GetSaleDeny() const {
    const auto otomo = _Otomo();
    // Without an Otomo the level counts as 1.
    return _userItem->addDeny(otomo ? otomo->lv : 1);
}

Ref<ModifyRequestData> PartsItem::GetHelpModifyData(const Ref<UpdateFarmItem>& updateData) {
    // An operation named by the update goes first, then HP recovery for an Otomo; what remains is
    // a harvest.
    if (updateData->operationType != OperationType::Unknown)
        return Make<ModifyRequestData>(this, ActionFarmType::FarmOperate, updateData->operationType);
    if (_userItem->IsOtomo())
        return Make<ModifyRequestData>(this, ActionFarmType::FarmRecoverHP, OperationType::Unknown);
    return Make<ModifyRequestData>(this, ActionFarmType::FarmOperate, OperationType::Harvest);
}

// ---- Action state

void PartsItem::Lock(bool isAnimationChange, bool isSpecial) {
    // The state is set even when there is no drawing to tint.
    _actionState = ActionStateType::Lock;
    if (!_hObject) return;
    StopMove();
    if (isAnimationChange) StartIdleAnimation(true);
    // An unlock that is still owed was meant for the lock before.
    _isCallFuncUnlockWait = false;
    _hObject->SetAlpha(LockAlpha);
    // A special lock halves green and blue, which leaves the item reddish; a plain one keeps the
    // colours and is seen by its alpha alone.
    const float tint = isSpecial ? SpecialLockTint : 1;
    _hObject->SetColor(1, tint, tint, !isSpecial);
}

void PartsItem::Unlock() {
    if (_isDelete) return;
    const bool isLocked = _actionState == ActionStateType::Lock;
    // While one of these two callbacks is pending, the unlock is put off and remembered in the
    // flag; the item stays locked until then.
    _isCallFuncUnlockWait = isLocked && (_isCallFuncBeforePlay || _isCallFuncFramePlay);
    if (_isCallFuncUnlockWait) return;
    if (isLocked) {
        RemoveLockFilter();
        _actionState = ActionStateType::Idle;
    }
    // A bad status or a waiting animation must not be replaced by idle.
    if (!_IsBadStatus() && _afterPlayAnimationName.empty()) StartIdleAnimation(false);
}

// Takes away the look of the lock and leaves the state at Lock, so the caller sets the next state.
void PartsItem::RemoveLockFilter() {
    if (_isDelete || _actionState != ActionStateType::Lock) return;
    // A tween still running on the object could write over the values set below.
    Tweens::Stop(Owner());
    _hObject->SetAlpha(1);
    _hObject->SetColor(1, 1, 1);
}

void PartsItem::Hide() {
    // A busy item refuses to hide, and the caller is not told.
    if (_isDelete || IsBusy()) return;
    _actionState = ActionStateType::Hide;
    _ClearAnimation();
    _hObject->Hide();
}

void PartsItem::Show() {
    if (_isDelete || _actionState != ActionStateType::Hide) return;
    _actionState = ActionStateType::Idle;
    // The view may have moved away while the item was hidden; _SetInView keeps _isShow current
    // meanwhile.
    if (_isShow) _hObject->Show();
    StartIdleAnimation(false);
}

void PartsItem::GrayOut() {
    if (_isDelete || _actionState == ActionStateType::Hide) return;
    // This must come before the new state, since the filter is removed in the Lock state alone.
    // The lock is not restored later: ReleaseGrayOut goes to Idle.
    RemoveLockFilter();
    _actionState = ActionStateType::GrayOut;
    _hObject->SetColor(GrayOutTint, GrayOutTint, GrayOutTint);
}

void PartsItem::ReleaseGrayOut() {
    if (_isDelete || _actionState != ActionStateType::GrayOut) return;
    _actionState = ActionStateType::Idle;
    _hObject->SetColor(1, 1, 1);
}

// ---- Place and display

void PartsItem::SetPosGrid(int gridX, int gridY, bool isUpdatePos) {
    _gridX = gridX;
    _gridY = gridY;
    if (isUpdatePos) _UpdatePos();
}

void PartsItem::SetFlip(bool isFlip, bool isUpdatePos) {
    _flip = isFlip;
    ViewChanged();
    if (_hObject) _hObject->Flip(isFlip);
    if (isUpdatePos) _UpdatePos();
}

void PartsItem::_UpdatePos() {
    if (!IsValid()) return;
    // A running hop would carry the drawing off its new cell.
    if (_hop) StartIdleAnimation(true);
    _hObject->SetPosition(CellPosition());
    _UpdateMapPut();
    _farmMgr->FarmItems->OnSortOrderFlag();
}

void PartsItem::_UpdateMapPut() {
    const int farmItemId = GetFarmItemId();
    // _gridDiff remembers what was last written, so an unchanged item does not touch the map.
    if (!_gridDiff.isChange(farmItemId, _gridX, _gridY, _flip, _sizeW, _sizeH)) return;
    _RemoveMapPut();
    _farmMgr->FarmMap->SetMapPut(GetAssetId(), farmItemId, _gridX, _gridY, _flip, _sizeW, _sizeH, GetSpotAfter(),
                                 GetFenceNo());
    _gridDiff.Set(farmItemId, _gridX, _gridY, _flip, _sizeW, _sizeH);
}

void PartsItem::_RemoveMapPut() {
    if (_gridDiff.IsFirst()) return;
    // The remembered values are used because the fields may already hold the new place, and the
    // old cells are the ones to free.
    _farmMgr->FarmMap->RemoveMapPut(GetAssetId(), _gridDiff.FarmItemId, _gridDiff.GridX, _gridDiff.GridY,
                                    _gridDiff.Flip, _gridDiff.SizeW, _gridDiff.SizeH);
    _gridDiff.Release();
}

// Its record and its drawing.
void PartsItem::PrefetchDepthKey() const {
    // A prefetch is a hint to the processor and changes no result.
    __builtin_prefetch(_userItem.Get());
    if (const HObjectFarmItem* drawn = _hObject.Get()) drawn->PrefetchResource();
}

void PartsItem::SetSortingOrder(int order) {
    if (IsValid()) _hObject->SetDepth(static_cast<float>(order));
}

void PartsItem::ReflectDisplayRange(Vec2 min, Vec2 max) {
    if (!IsValid()) return;
    // Items with either flag count as in view wherever they are.
    _SetInView(_isEveryCheck || _awaitedEffect || IsWithin(min, max));
    if (_isShow) _hObject->UpdateCameraScale();
}

PartsItem::ViewBox PartsItem::GetViewBox() const {
    if (!IsValid()) return {.kind = ViewBox::Kind::Skip};
    // The effect ends by itself.
    if (_isEveryCheck || _awaitedEffect) return {.kind = ViewBox::Kind::Asks};
    const auto [from, to] = Corners();
    return {.kind = ViewBox::Kind::Corners, .from = from, .to = to, .isShown = _isShow, .keepsScale = true};
}

void PartsItem::SetViewMark(const Common::ChangeMarks::Mark& mark) {
    IItemBase::SetViewMark(mark);
    // The drawing gets the same mark, so that it can report changes of its own.
    if (_hObject) _hObject->ViewMark = mark;
}

void PartsItem::DisplayOn() {
    if (IsValid() && _actionState != ActionStateType::Hide) _SetInView(true);
    ViewChanged();
}

void PartsItem::_SetInView(bool isShow) {
    // The flag is exchanged first, so it follows the view even for an item in the Hide state, and
    // Show can rely on it later.
    if (std::exchange(_isShow, isShow) == isShow || _actionState == ActionStateType::Hide) return;
    if (isShow) {
        _hObject->Show();
        // Leaving the view cleared the animation, so it starts again from idle.
        StartIdleAnimation(false);
    } else {
        _hObject->Hide();
        _ClearAnimation();
    }
}

}  // namespace MrlApp::Scenes::Farm
