// The placement previews.

#include "data/master/FarmItem.h"
#include "data/user/UserFarmItem.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/items/PartsItemDummy.h"
#include "farm/world/map/FarmMap.h"
#include "farm/world/map/GridData.h"
#include "objects/HObjectItem.h"

namespace MrlApp::Scenes::Farm {

namespace {

// The touch input reports twice the distance that the finger has covered in the world.
constexpr float DragScale = 0.5f;

// Along one axis, where a copy of that size can begin inside an area dragged from `start` towards `end`.
std::vector<int> FirstCells(int start, int end, int size) {
    std::vector<int> cells;
    if (start <= end) {
        for (int cell = start; cell + size <= end; ++cell) cells.push_back(cell);
    } else {
        for (int cell = start - size + 1; cell > end; --cell) cells.push_back(cell);
    }
    return cells;
}

bool HasDraggablePreview(FarmModeType mode) {
    using enum FarmModeType;
    return std::ranges::count(std::array{Move, WhPut, StorePut, ExtPut, OtomoPut, AccessoryPut}, mode) > 0;
}

// The cell nearest to a point, in the view when one is given, where the preview has room, and better room round it.
// Copies laid out are not on the map yet, and are kept clear of too.
std::optional<PositionInt16> NearestRoom(const FarmMap& map, const PartsItemDummy& preview, Vec2 from,
                                         const std::optional<Rect>& view, const auto& isRoom,
                                         const std::vector<Footprint>& copies = {}) {
    // A cell with a free cell all round it comes first: a preview right beside a thing stands half over its picture,
    // as a bench behind the bench just laid does, which reads as laid on it.
    // What lies flat, and seeds sown in rows, may well go right beside another.
    const auto master = preview.GetFarmItem();
    const bool isLaidInRows = preview.IsGround() || (master && master->Attribute.isSeed);
    const auto isClear = [&](int x, int y) {
        if (isLaidInRows) return true;
        const Footprint cells = Footprint::Of(x, y, preview.IsFlip(), preview.GetSizeW(), preview.GetSizeH());
        const auto touches = [&](const Footprint& copy) {
            return cells.x - 1 <= copy.LastX() && copy.x <= cells.LastX() + 1 && cells.y - 1 <= copy.LastY() &&
                   copy.y <= cells.LastY() + 1;
        };
        if (std::ranges::any_of(copies, touches)) return false;
        for (int ringY = cells.y - 1; ringY <= cells.LastY() + 1; ++ringY) {
            for (int ringX = cells.x - 1; ringX <= cells.LastX() + 1; ++ringX) {
                const GridData* grid = map.GetGrid(ringX, ringY);
                // Avatars walk off; only things stand in the way.
                if (grid && std::ranges::any_of(grid->Items(), [](const auto& item) { return item.FarmItemId > 0; }))
                    return false;
            }
        }
        return true;
    };
    std::optional<PositionInt16> nearest, nearestClear;
    float nearestDistance = std::numeric_limits<float>::max(), nearestClearDistance = nearestDistance;
    for (int y = 0; y < FarmType::AreaGridMaxH; ++y) {
        for (int x = 0; x < FarmType::AreaGridMaxW; ++x) {
            const Vec2 position = FarmTools::GridToPos(x, y);
            const float distance = glm::distance(position, from);
            if (distance >= nearestDistance && distance >= nearestClearDistance) continue;
            if ((view && !view->Contains(position)) || !isRoom(x, y)) continue;
            if (distance < nearestDistance) {
                nearest = FarmTools::Cell(x, y);
                nearestDistance = distance;
            }
            if (distance < nearestClearDistance && isClear(x, y)) {
                nearestClear = FarmTools::Cell(x, y);
                nearestClearDistance = distance;
            }
        }
    }
    return nearestClear ? nearestClear : nearest;
}

// Whether a preview on these cells keeps off the rings round her feet and what her figure stands over beyond them:
// her head over the cells behind her, the pot in her hand over those beside her.
bool IsOffHer(const Footprint& cells, const Footprint& rings, const std::vector<Rect>& her) {
    const bool isOffHerRings =
        cells.LastX() < rings.x || rings.LastX() < cells.x || cells.LastY() < rings.y || rings.LastY() < cells.y;
    if (!isOffHerRings) return false;
    // The preview's rough picture: its cells, and a cell's height above them for what stands on them.
    const Vec2 first = FarmTools::GridToPos(cells.x, cells.y),
               last = FarmTools::GridToPos(cells.LastX(), cells.LastY());
    const Vec2 across = FarmTools::GridToPos(cells.LastX(), cells.y),
               down = FarmTools::GridToPos(cells.x, cells.LastY());
    const Vec2 low = glm::min(glm::min(first, last), glm::min(across, down));
    const Vec2 high = glm::max(glm::max(first, last), glm::max(across, down));
    const Rect picture = Rect::Between(low - Vec2(FarmType::GridHarfW, FarmType::GridHarfH),
                                       high + Vec2(FarmType::GridHarfW, 3 * FarmType::GridHarfH));
    return std::ranges::none_of(her, [&](const Rect& part) { return part.Overlaps(picture); });
}

}  // namespace

std::vector<Footprint> PensOf(const std::vector<Handle<PartsItem>>& items) {
    std::vector<Footprint> pieces;
    for (const auto& item : items) {
        if (item && item->IsValid() && item->GetFenceNo() > 0) pieces.push_back(item->GetFootprint());
    }
    std::vector<Footprint> pens;
    std::vector<bool> isTaken(pieces.size(), false);
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        if (isTaken[first]) continue;
        isTaken[first] = true;
        std::vector<std::size_t> run{first};
        int lowX = pieces[first].x, lowY = pieces[first].y;
        int highX = pieces[first].LastX(), highY = pieces[first].LastY();
        for (std::size_t next = 0; next < run.size(); ++next) {
            const Footprint& piece = pieces[run[next]];
            for (std::size_t other = 0; other < pieces.size(); ++other) {
                const Footprint& near = pieces[other];
                // A gap of one cell, a gate, still joins the run.
                if (isTaken[other] || near.x > piece.LastX() + 2 || piece.x > near.LastX() + 2 ||
                    near.y > piece.LastY() + 2 || piece.y > near.LastY() + 2)
                    continue;
                isTaken[other] = true;
                run.push_back(other);
                lowX = std::min(lowX, near.x);
                lowY = std::min(lowY, near.y);
                highX = std::max(highX, near.LastX());
                highY = std::max(highY, near.LastY());
            }
        }
        if (highX - lowX >= 2 && highY - lowY >= 2)
            pens.push_back({lowX + 1, lowY + 1, highX - lowX - 1, highY - lowY - 1});
    }
    return pens;
}

namespace {

Rect Union(const std::vector<Rect>& boxes) {
    Rect all;
    for (const Rect& box : boxes) all = all.IsEmpty() ? box : all.Union(box);
    return all;
}

}  // namespace

// ---- The main preview

void FarmItems::CreateDummyItem(const Handle<PartsItem>& baseItem) {
    DeleteDummyItem();
    _SetDummyItem(PartsItemDummy::CreateInstance(baseItem, false, _farmMgr));
}

void FarmItems::CreateDummyItem(const std::vector<Ref<UserFarmItem>>& baseItems) {
    const auto cell = _ViewCenterCell();
    const auto preview = PartsItemDummy::CreateInstance(baseItems, false, cell.x, cell.y, _farmMgr);
    // The view's middle is most often at her feet, where what is set down would stand across her.
    _BringViewToRoomFor(*preview, _AroundMyAvatar());
    _SetDummyItem(preview, true);
}

void FarmItems::CreateDummyItem(int farmItemId, int gridX, int gridY, bool isFlip) {
    const bool isViewCenter = gridX < 0 || gridY < 0;
    if (isViewCenter) {
        const auto cell = _ViewCenterCell();
        gridX = cell.x;
        gridY = cell.y;
    }
    const auto preview = PartsItemDummy::CreateInstance(farmItemId, false, gridX, gridY, isFlip, _farmMgr);
    if (isViewCenter) _BringViewToRoomFor(*preview, _AroundMyAvatar());
    _SetDummyItem(preview, isViewCenter);
}

Vec2 FarmItems::_ViewCenter() const {
    const auto& camera = *_farmMgr->FarmCamera;
    return Rect::Between(camera.CameraMin, camera.CameraMax).Center();
}

PositionInt16 FarmItems::_ViewCenterCell() const { return FarmTools::PosToCell(_ViewCenter()); }

std::optional<Footprint> FarmItems::_AroundMyAvatar() const {
    if (!_myAvatar || !_myAvatar->IsValid()) return std::nullopt;
    const Footprint her = _myAvatar->GetFootprint();
    return Footprint{her.x - 2, her.y - 2, her.w + 4, her.h + 4};
}

void FarmItems::_BringViewToRoomFor(PartsItemDummy& preview, const std::optional<Footprint>& keepOff) {
    // A new player taps the preview where it first stands: on a crowded view that spot would never turn green.
    const auto& map = *_farmMgr->FarmMap;
    const auto& camera = *_farmMgr->FarmCamera;
    const bool isFlip = preview.IsFlip();
    const std::vector<Rect> her = keepOff ? MyAvatarShown() : std::vector<Rect>{};
    const auto isRoom = [&](int x, int y) {
        if (!map.IsMapPut(preview, x, y, isFlip)) return false;
        return !keepOff || IsOffHer(Footprint::Of(x, y, isFlip, preview.GetSizeW(), preview.GetSizeH()), *keepOff, her);
    };
    // Where a placed thing's picture stands over its foot, as the scarecrow's over a bench just behind it, the
    // preview shows only in part and faded and is hard to find. What lies flat may start beside another thing, but
    // not behind a tree's trunk or a bed of sunflowers, nor under a field's marks, where a bag of seeds showed only
    // in part.
    const auto master = preview.GetFarmItem();
    // A pen is the animals' ground: seeds started there, at the view's middle, were sown among the hens with the
    // chick standing on them. Only an animal starts inside one.
    const bool isAnimal = master && master->Info.itemCategory == Types::Master::FarmItemType::ItemCategoryAnimal;
    const std::vector<Footprint> pens = isAnimal ? std::vector<Footprint>{} : PensOf(_listItem);
    const auto isInPen = [&](const Footprint& cells) {
        return std::ranges::any_of(pens, [&](const Footprint& pen) {
            return cells.x <= pen.LastX() && pen.x <= cells.LastX() && cells.y <= pen.LastY() && pen.y <= cells.LastY();
        });
    };
    // Nor with a field's water drop over its picture, as over a snowman's face.
    const std::vector<Rect> marks = keepOff ? MarksShown() : std::vector<Rect>{};
    const auto isSeen = [&](int x, int y) {
        if (!keepOff) return true;
        const Footprint cells = Footprint::Of(x, y, isFlip, preview.GetSizeW(), preview.GetSizeH());
        if (_IsPreviewHiddenAt(cells) || isInPen(cells) || _IsPreviewMarkedAt(preview, x, y, marks)) return false;
        // Seeds too: beside the ripe wheat, drawn in front of them, the faded bag lay under its ears.
        if (preview.IsGround()) return true;
        const Vec2 foot = FarmTools::GridToPosItem(x, y, preview.GetSizeW(), preview.GetSizeH(), isFlip);
        return std::ranges::none_of(_listItem, [&](const Handle<PartsItem>& item) {
            if (!item || !item->IsValid() || item->IsGround()) return false;
            const Footprint its = item->GetFootprint();
            const bool isInFront = its.x > cells.LastX() || its.y > cells.LastY();
            if (!isInFront) return false;
            const auto box = item->GetViewBox();
            return box.kind == IItemBase::ViewBox::Kind::Corners && box.from.x <= foot.x && foot.x <= box.to.x &&
                   box.from.y <= foot.y && foot.y <= box.to.y;
        });
    };
    const Vec2 center = _ViewCenter();
    // The view moves to put the preview's cell at its middle: a cell far below her would leave her high on the
    // screen, her face under the placing's hint and the frame's top bar.
    const Rect herBox = Union(her);
    const auto keepsHerClear = [&](int x, int y) {
        return herBox.IsEmpty() || camera.IsClearAfterPan(herBox, FarmTools::GridToPos(x, y) - center);
    };
    const auto isSeenRoom = [&](int x, int y) { return isRoom(x, y) && isSeen(x, y); };
    if (isSeenRoom(preview.GetGridX(), preview.GetGridY())) return;
    const auto nearestOf = [&](const auto& test) { return NearestRoom(map, preview, center, {}, test); };
    auto nearest = nearestOf([&](int x, int y) { return isSeenRoom(x, y) && keepsHerClear(x, y); });
    if (!nearest) nearest = nearestOf(isSeenRoom);
    if (!nearest && isRoom(preview.GetGridX(), preview.GetGridY())) return;
    if (!nearest) nearest = nearestOf([&](int x, int y) { return isRoom(x, y) && keepsHerClear(x, y); });
    if (!nearest) nearest = nearestOf(isRoom);
    if (!nearest) return;
    // The least move that puts that cell's middle in the view's; the view's limits may leave it short of there.
    EndOpening();
    _farmMgr->FarmCamera->Pan(FarmTools::GridToPos(nearest->x, nearest->y) - center);
    preview.SetPosGrid(nearest->x, nearest->y, false);
}

void FarmItems::_SetDummyItem(const Handle<PartsItemDummy>& item, bool isSeenAtStart) {
    _dummyItem = item;
    StartRoutine(_farmMgr, _CreateDummyItemCoroutine(item, isSeenAtStart));
}

Routine FarmItems::_CreateDummyItemCoroutine(Handle<PartsItemDummy> item, bool isSeenAtStart) {
    co_await _WaitUntilReady({item});
    if (!_dummyItem) co_return;
    _dummyItem->UpdateGrid();
    if (isSeenAtStart && _dummyItem == item) _BringViewToRoomFor(*_dummyItem, _AroundMyAvatar());
}

void FarmItems::DeleteDummyItem() {
    if (!_dummyItem) return;
    std::exchange(_dummyItem, nullptr)->Delete();
    _moveKeepItem = nullptr;
    DeleteDummyItems();
}

// ---- Its copies

void FarmItems::AddDummyItems(int farmItemId, int gridX, int gridY, bool isFlip) {
    if (!_dummyItem) return;
    const auto copy = PartsItemDummy::CreateInstance(farmItemId, true, gridX, gridY, isFlip, _farmMgr);
    _listDummyItems.push_back({copy});
    StartRoutine(_farmMgr, _DisplayCopyWhenReady(copy));
}

Routine FarmItems::_DisplayCopyWhenReady(Handle<PartsItemDummy> copy) {
    co_await _WaitUntilReady({copy});
    _DisplayCopy(copy);
    if (_dummyItem) _dummyItem->UpdateGrid();
}

// A copy is sorted by depth with what stands round it: left out, it was drawn over all of them, over the avatar's
// face from a cell behind her.
void FarmItems::_DisplayCopy(const Handle<PartsItemDummy>& copy) {
    const bool isKept = std::ranges::any_of(
        _listDummyItems, [&](const DummyGroup& group) { return std::ranges::find(group, copy) != group.end(); });
    if (!isKept) return;
    _AddDisplay(copy);
    OnSortOrderFlag();
}

Routine FarmItems::AddDummyItems(int gridX, int gridY, int dx, int dy, int restNum) {
    if (!_dummyItem || restNum < 1) co_return;
    const auto preview = _dummyItem;
    const bool isFlip = preview->IsFlip();
    const auto columns = FirstCells(gridX, dx, preview->GetNowSizeW());
    const auto rows = FirstCells(gridY, dy, preview->GetNowSizeH());
    const std::size_t groupNo = _listDummyItems.size();

    for (const int x : columns) {
        for (const int y : rows) {
            if (restNum < 1 || !_farmMgr->FarmMap->IsMapPut(*preview, x, y, isFlip)) continue;
            const auto copy = PartsItemDummy::CreateInstance(preview->GetFarmItemId(), true, x, y, isFlip, _farmMgr);
            if (_listDummyItems.size() == groupNo) _listDummyItems.emplace_back();
            _listDummyItems.at(groupNo).push_back(copy);
            --restNum;
            // The next cell's check has to see this copy.
            co_await _WaitUntilReady({copy});
            const bool isTakenBack = _dummyItem != preview || _listDummyItems.size() <= groupNo;
            if (isTakenBack) co_return;
            _DisplayCopy(copy);
        }
    }
    co_await NextFrame();
}

void FarmItems::DeleteDummyItems() {
    for (const auto& group : std::exchange(_listDummyItems, {})) {
        for (const auto& copy : group) {
            RemoveDisplayList(copy);
            copy->Delete();
        }
    }
}

int FarmItems::DeleteDummyItemsOne() {
    if (!_dummyItem || _listDummyItems.empty()) return 0;
    const DummyGroup group = std::move(_listDummyItems.back());
    _listDummyItems.pop_back();
    for (const auto& copy : group) {
        RemoveDisplayList(copy);
        copy->Delete();
    }
    return CountOf(group);
}

bool FarmItems::MoveDummyItemToRoom(const Footprint& copy, float footUnits) {
    if (!_dummyItem || !_dummyItem->IsValid() || !_dummyItem->Owner()->IsActive()) return false;
    PartsItemDummy& preview = *_dummyItem;
    const auto& map = *_farmMgr->FarmMap;
    const bool isFlip = preview.IsFlip();
    const auto isRoom = [&](int x, int y) {
        const Footprint cells = Footprint::Of(x, y, isFlip, preview.GetSizeW(), preview.GetSizeH());
        const bool isOnCopy =
            cells.x <= copy.LastX() && copy.x <= cells.LastX() && cells.y <= copy.LastY() && copy.y <= cells.LastY();
        return !isOnCopy && map.IsMapPut(preview, x, y, isFlip);
    };
    // The next copy's preview stands wholly between the placing's hint at the top and its bar at the foot, where a
    // cell at the view's top showed only its green square below the hint: its cell's middle keeps as far from
    // each bar as its picture reaches from there.
    Rect view = _farmMgr->FarmCamera->ClearOfBars(footUnits);
    const Vec2 from = FarmTools::GridToPos(preview.GetGridX(), preview.GetGridY());
    if (const Rect shown = Union(PreviewShown()); !shown.IsEmpty()) {
        const float above = shown.Max().y - from.y, below = from.y - shown.y;
        const float left = from.x - shown.x, right = shown.Max().x - from.x;
        view = Rect::Between({view.x + left, view.y + below}, {view.Max().x - right, view.Max().y - above});
    }
    std::vector<Footprint> copies;
    for (const auto& group : _listDummyItems) {
        for (const auto& laid : group)
            copies.push_back(
                Footprint::Of(laid->GetGridX(), laid->GetGridY(), laid->IsFlip(), laid->GetSizeW(), laid->GetSizeH()));
    }
    // The next bag stands clear of her as the first did, where the nearest room was often beside her feet or behind
    // her head.
    const auto rings = _AroundMyAvatar();
    const std::vector<Rect> her = rings ? MyAvatarShown() : std::vector<Rect>{};
    const auto isRoomOffHer = [&](int x, int y) {
        return isRoom(x, y) &&
               (!rings || IsOffHer(Footprint::Of(x, y, isFlip, preview.GetSizeW(), preview.GetSizeH()), *rings, her));
    };
    // Nor among a field's marks, nor behind a thing: behind the carrots the next chick started with a water drop over
    // it and its squares, or behind the scarecrow.
    const std::vector<Rect> marks = MarksShown();
    const auto isUnmarked = [&](int x, int y) {
        return !_IsPreviewHiddenAt(Footprint::Of(x, y, isFlip, preview.GetSizeW(), preview.GetSizeH())) &&
               !_IsPreviewMarkedAt(preview, x, y, marks);
    };
    auto nearest = NearestRoom(
        map, preview, from, view, [&](int x, int y) { return isRoomOffHer(x, y) && isUnmarked(x, y); }, copies);
    if (!nearest) nearest = NearestRoom(map, preview, from, view, isRoomOffHer, copies);
    if (!nearest) nearest = NearestRoom(map, preview, from, view, isRoom, copies);
    const auto& camera = *_farmMgr->FarmCamera;
    if (!nearest)
        nearest = NearestRoom(map, preview, from, Rect::Between(camera.CameraMin, camera.CameraMax), isRoom, copies);
    if (!nearest) return false;
    preview.SetPosGrid(nearest->x, nearest->y, true);
    return true;
}

int FarmItems::GetDummyItemsCount() const {
    int count = 0;
    for (const auto& group : _listDummyItems) count += CountOf(group);
    return count;
}

bool FarmItems::IsDummyItemLoading() const {
    // A group's copies load one after the other.
    return std::ranges::any_of(_listDummyItems, [](const DummyGroup& group) { return !group.back()->IsValid(); });
}

// ---- Dragging

bool FarmItems::OnTransformStarted(const Handle<IItemBase>& iitem) {
    // The player's own look at the farm is never undone, nor followed by the view.
    EndOpening();
    _isMyAvatarKeptInView = false;
    if (!_dummyItem || !iitem || iitem->GetHObjectType() != HObjectItemType::FarmItem) return false;
    if (iitem->GetAssetId() != _dummyItem->GetAssetId() || !HasDraggablePreview(_farmMgr->FarmMode())) return false;
    _moveKeepItem = _dummyItem;
    _moveKeepPos = _dummyItem->GetPos();
    return true;
}

bool FarmItems::SetTransformed(Vec2 deltaPosition, float deltaScale) {
    if (deltaScale != 0 || !_moveKeepItem) return false;
    _moveKeepPos += deltaPosition * DragScale;
    _moveKeepItem->SetPos(_moveKeepPos);
    return true;
}

void FarmItems::OnTransformCompleated() {
    if (const auto preview = std::exchange(_moveKeepItem, nullptr)) preview->AdjustPos();
}

}  // namespace MrlApp::Scenes::Farm
