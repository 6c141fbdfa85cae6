#include "farm/world/items/PartsItemDummy.h"

#include "data/AnimationName.h"
#include "data/master/FarmItem.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsGrid.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/map/FarmMap.h"
#include "objects/HObjectFarmItemMaster.h"
#include "platform/render/Collider.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr float PreviewAlpha = 0.6f;

// A null item, or one that is no companion, counts as not ailing.
bool IsAilingCompanion(const Ref<UserFarmItem>& item) {
    const auto otomo = item && item->IsOtomo() ? item->UserOtomo() : nullptr;
    return otomo && otomo->condition != OtomoCondition::Good;
}

}  // namespace

Handle<PartsItemDummy> PartsItemDummy::CreateInstance(const Handle<PartsItem>& baseItem, bool isPutMode,
                                                      const Handle<FarmManager>& farmMgr) {
    const auto dummy = CreateInstance(baseItem->GetFarmItemId(), isPutMode, baseItem->GetGridX(), baseItem->GetGridY(),
                                      baseItem->IsFlip(), farmMgr);
    dummy->_baseItem = baseItem;
    // The preview takes the placed item's own id instead of the default -1. A laid-out copy keeps
    // its temporary id, because _Ready enters its cells in the map under that id.
    if (!isPutMode) dummy->_assetId = baseItem->GetAssetId();
    return dummy;
}

Handle<PartsItemDummy> PartsItemDummy::CreateInstance(const UserItems& baseItems, bool isPutMode, int gridX, int gridY,
                                                      const Handle<FarmManager>& farmMgr) {
    // At least one stored item is required: at() throws on an empty list.
    const auto dummy = CreateInstance(baseItems.at(0)->farmItemId, isPutMode, gridX, gridY, false, farmMgr);
    dummy->UpdateQuantitiy(baseItems);
    return dummy;
}

Handle<PartsItemDummy> PartsItemDummy::CreateInstance(int farmItemId, bool isPutMode, int gridX, int gridY, bool isFlip,
                                                      const Handle<FarmManager>& farmMgr) {
    const auto drawn =
        HObjectFarmItemMaster::CreateInstance(farmItemId, farmMgr->Season(), farmMgr->Owner(), {}, false);
    const auto dummy = drawn->Owner()->AddComponent<PartsItemDummy>();
    dummy->_hObject = drawn;
    dummy->_farmMgr = farmMgr;
    dummy->_isPutMode = isPutMode;
    // Counts downwards before use: the first copy gets -2, the next -3, so a temporary id never
    // equals the -1 that stands for no id.
    dummy->_assetId = isPutMode ? --_globalAssetId : -1;
    dummy->_farmItemId = farmItemId;
    dummy->_gridX = gridX;
    dummy->_gridY = gridY;
    dummy->_flip = isFlip;
    dummy->TakeSizeFromMaster();
    return dummy;
}

// Asking also does the work: the first call after the drawing has loaded runs _Ready, so the
// preview stays invalid until somebody polls it.
bool PartsItemDummy::IsReady() {
    if (!_isSetup && _hObject->IsDone()) _Ready();
    return _isSetup;
}

void PartsItemDummy::_Ready() {
    // Must come first, as _UpdatePos does nothing until _isSetup is set and SetFlip below relies
    // on it.
    _isSetup = _isShow = true;
    _hObject->SetOrder(_isPutMode ? FarmType::SortingOrderItem : FarmType::SortingOrderDummy);
    _hObject->SetAlpha(0);
    _hObject->Show();
    if (_isPutMode) {
        _farmMgr->FarmMap->SetMapPut(_assetId, _farmItemId, _gridX, _gridY, _flip, _sizeW, _sizeH, GetSpotAfter(),
                                     GetFenceNo());
    } else {
        // Has to exist before SetFlip below, whose _UpdateGrid call makes the first check of the
        // place.
        _grid = PartsGrid::Create(_farmMgr, this, _sizeW, _sizeH, FarmType::SortingOrderDummy, true);
    }
    _Pose();
    // Passes the stored flip back in to apply it: this mirrors the drawing and moves it to its
    // cell.
    SetFlip(_flip, true);
}

void PartsItemDummy::_Pose() {
    const auto resource = _hObject->Res();
    const bool isHungry = GetFarmItem()->Attribute.isHunger ||
                          (_baseItem && IsAilingCompanion(FarmTools::IItemBaseToUserFarmItem(_baseItem)));
    // A non-zero stopAnmLast asks for the last frame of the stop animation; the hungry pose never
    // takes that path.
    const bool isAtEnd = !isHungry && resource->Frame.stopAnmLast != 0;
    _hObject->PlayAnimation(isHungry ? AnimationName::Hungry : AnimationName::ExchangeNoToName(resource->Frame.stopAnm),
                            false);
    // It stays unseen until the figure has taken the pose.
    AfterFrames(this, 1, [drawn = _hObject, isAtEnd] {
        isAtEnd ? drawn->SetCurrentAnimationEnd() : drawn->PlayStop();
        drawn->SetAlpha(PreviewAlpha);
    });
}

void PartsItemDummy::Delete() {
    // The cells are entered by _Ready, so a copy deleted before its drawing had loaded has none to
    // give back.
    if (_isPutMode && _isSetup)
        _farmMgr->FarmMap->RemoveMapPut(_assetId, _farmItemId, _gridX, _gridY, _flip, _sizeW, _sizeH);
    if (_grid) PartsGrid::Delete(std::exchange(_grid, nullptr));
    _hObject->Delete();
}

void PartsItemDummy::SetActive(bool isOn) {
    Owner()->SetActive(isOn);
    if (!_grid) return;
    // The overlay is an object of its own beside the preview, and goes and comes with it.
    _grid->Owner()->SetActive(isOn);
    _grid->GetData().Clear();
    _grid->GetCollider()->SetEnabled(isOn);
}

void PartsItemDummy::UpdateQuantitiy(const UserItems& remaining) {
    _baseFarmItems = remaining;
    // An empty list leaves the old id in place, and GetQuantitiy then falls back to 1.
    if (!_isPutMode && !remaining.empty()) _assetId = remaining.front()->assetId;
}

// ---- Place

void PartsItemDummy::SetPosGrid(int gridX, int gridY, bool isUpdatePos) {
    _gridX = gridX;
    _gridY = gridY;
    if (isUpdatePos) _UpdatePos();
}

void PartsItemDummy::SetFlip(bool isFlip, bool isUpdatePos) {
    _flip = isFlip;
    // The drawing mirrors its collider too.
    _hObject->Flip(isFlip);
    if (isUpdatePos) _UpdatePos();
    _UpdateGrid(false);
}

void PartsItemDummy::SetPos(Vec2 pos) {
    if (_isPutMode) return;
    _hObject->SetPosition(pos);
    // The position marks the middle of the item, so half its size leads to the corner cell. With a
    // size of 4 by 2 and a grid position of (10.2, 8.4), the corner is (8.2, 7.4) and the cell (8,
    // 7).
    const Vec2 corner = FarmTools::PosToGrid(pos) - Vec2(GetNowSizeW(), GetNowSizeH()) / 2.f;
    const IVec2 cell(RoundToInt(corner.x), RoundToInt(corner.y));
    if (cell == IVec2(_gridX, _gridY)) return;
    // Passes false so that the drawing is not snapped to the cell in the middle of a drag.
    SetPosGrid(cell.x, cell.y, false);
    _UpdateGrid(false);
}

void PartsItemDummy::AdjustPos() {
    if (!_isPutMode) _UpdatePos();
}

void PartsItemDummy::_UpdatePos() {
    if (!_isSetup) return;
    _hObject->SetPosition(CellPosition());
    _UpdateGrid(false);
    if (_isPutMode) _farmMgr->FarmItems->OnSortOrderFlag();
}

void PartsItemDummy::_UpdateGrid(bool isUpdate) {
    if (!_grid) return;
    // Skips the check when the overlay already holds the result for this cell, flip and id;
    // isUpdate forces it, for when the surroundings have changed but the place has not.
    if (!isUpdate && _grid->GetData().IsCheckPoint(_gridX, _gridY, _flip, _assetId)) return;
    // Looks at the corner cell alone. If that lies outside the opened areas the cell-by-cell check
    // is skipped; otherwise CheckMapPutData finds the other cells that lie outside.
    const bool isOk = _farmMgr->FarmMap->IsExtendedArea(_gridX, _gridY);
    _grid->ClearGrid(isOk);
    if (isOk) _farmMgr->FarmMap->CheckMapPutData(*this, _gridX, _gridY, _flip, _grid->GetData());
    _grid->UpdateGrid(_gridX, _gridY, _flip, _assetId);
}

void PartsItemDummy::SetSortingOrder(int order) {
    if (_isPutMode && _isSetup) _hObject->SetDepth(static_cast<float>(order));
}

void PartsItemDummy::ReflectDisplayRange(Vec2 min, Vec2 max) {
    // Acts only when visibility changes, so Show and Hide are not repeated on each call.
    if (!_isPutMode || !_isSetup || IsWithin(min, max) == _isShow) return;
    _isShow = !_isShow;
    _isShow ? _hObject->Show() : _hObject->Hide();
}

bool PartsItemDummy::OnTapped() {
    if (!_isSetup || _isPutMode) return false;
    const auto controller = _farmMgr->FarmFunction;
    switch (_farmMgr->FarmMode()) {
        // The null target tells this tap apart from one on a placed item, where PartsItem passes
        // itself.
        case FarmModeType::Move: controller->SelectTargetMoveMode(nullptr); return true;
        case FarmModeType::Attach: controller->SelectTargetAttachMode(); return true;
        case FarmModeType::WhPut: controller->SelectTargetWarehousePutMode(); return true;
        case FarmModeType::StorePut: controller->SelectTargetStorePutMode(); return true;
        case FarmModeType::ExtPut: controller->SelectTargetExteriorPutMode(); return true;
        case FarmModeType::OtomoPut: controller->SelectTargetOtomoPutMode(); return true;
        case FarmModeType::AccessoryPut: controller->SelectTargetAccessoryPutMode(); return true;
        default: return false;
    }
}

}  // namespace MrlApp::Scenes::Farm
