/*
 * Answers the grid's questions about an item from two sources: its drawing for position and
 * bounds, and its master record for size and spot rules. Master data is read through GetFarmItem,
 * whose blank stands in when there is none, so the spot getters work without a drawing. Corners,
 * and with it GetTopPos and IsWithin, needs the drawing to exist.
 */
#include "farm/world/items/MasterItemBase.h"

#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "farm/world/FarmTools.h"
#include "objects/HObjectFarmItem.h"

namespace MrlApp::Scenes::Farm {

Ref<FarmItem> MasterItemBase::GetFarmItem() const {
    const auto master = _hObject ? _hObject->MItem() : nullptr;
    // One that lasts, as callers hold on to its parts.
    static const auto blank = Make<FarmItem>();
    return master ? master : blank;
}

bool MasterItemBase::IsGround() const { return _hObject && _hObject->Res()->Param.isGround; }

HObjectItemType MasterItemBase::GetHObjectType() const {
    return _hObject ? _hObject->ObjType : HObjectItemType::FarmItem;
}

Handle<HObjectItem> MasterItemBase::GetHObject() const { return _hObject; }

Vec2 MasterItemBase::GetPos() const { return IsValid() ? _hObject->GetPosition() : Vec2(0, 0); }

int MasterItemBase::GetSpotLen() const { return GetFarmItem()->Spot.len; }
int MasterItemBase::GetSpotAttr() const { return GetFarmItem()->Spot.attr; }
int MasterItemBase::GetSpotJoin() const { return GetFarmItem()->Spot.join; }
int MasterItemBase::GetSpotAfter() const { return GetFarmItem()->Spot.after; }
int MasterItemBase::GetFenceNo() const { return GetFarmItem()->Spot.fence; }

// Until this runs the size is one cell by one. CellPosition reads the copied size, so call this
// first.
void MasterItemBase::TakeSizeFromMaster() {
    const auto master = GetFarmItem();
    _sizeW = master->Spot.w;
    _sizeH = master->Spot.h;
}

Vec2 MasterItemBase::CellPosition() const { return FarmTools::GridToPosItem(_gridX, _gridY, _sizeW, _sizeH, _flip); }

std::pair<Vec2, Vec2> MasterItemBase::Corners() const {
    Rect bounds = _hObject->GetBounds();
    // A flip mirrors the box about the drawing's origin, so the old right edge becomes the new
    // left: x from 10 to 50 becomes -50 to -10.
    if (_flip) bounds.x = -bounds.Max().x;
    const Vec2 from = _hObject->GetPosition() + bounds.Min(), to = from + bounds.Size();
    return {from, to};
}

Vec2 MasterItemBase::GetTopPos() const {
    const auto [from, to] = Corners();
    return {(from.x + to.x) / 2, to.y};
}

bool MasterItemBase::IsWithin(Vec2 min, Vec2 max) const {
    const auto [from, to] = Corners();
    // Boxes that merely touch at an edge count as within.
    return to.x >= min.x && to.y >= min.y && from.x <= max.x && from.y <= max.y;
}

}  // namespace MrlApp::Scenes::Farm
