// The face's grid and what the drive may ask of the farm on screen.

#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "farm/Farm.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTools.h"
#include "farm/world/FarmTouch.h"
#include "farm/world/FarmType.h"
#include "farm/world/items/DepthSort.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsFarmObj.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/items/PartsItemDummy.h"
#include "farm/world/map/FarmMap.h"
#include "farm/world/map/GridData.h"
#include "objects/HObjectItem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace MrlApp::Scenes::Farm {

namespace {

// Dereferences the farm untested, so whatever goes through here may be called only while a farm is
// up; IsFarmLive and IsFarmReady ask that without coming through here.
FarmManager& Shown() { return *GameManager::FarmMgr(); }

const IItemBase& ItemOf(const FarmFigure& figure) {
    const auto item = figure.As<IItemBase>();
    // A null figure, or a component that is no IItemBase, ends in an exception instead of a null
    // dereference. IsFarmFigureValid is the question to ask when a figure may be gone.
    if (!item) throw std::invalid_argument("that figure stands on no farm");
    return *item;
}

}  // namespace

Vec2 FarmCellPoint(int gridX, int gridY) { return FarmTools::GridToPos(gridX, gridY); }
Vec2 FarmGridStart() { return {FarmType::GridStartX, FarmType::GridStartY}; }

bool IsFarmLive() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->IsReady() && farm->IsLive();
}

bool IsFarmReady() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->IsReady();
}

Handle<Component> FarmNow() { return GameManager::FarmMgr(); }

Vec2 FarmToScreen(Vec2 point) { return Shown().FarmCamera->TargetCamera()->WorldToScreenPoint(point); }
Vec2 ScreenToFarm(Vec2 point) { return Shown().FarmCamera->TargetCamera()->ScreenToWorldPoint(point); }

IVec2 FarmCellAt(Vec2 point) {
    const PositionInt16 cell = FarmTools::PosToCell(point);
    return {cell.x, cell.y};
}

bool IsFarmCellFree(int gridX, int gridY) {
    const FarmMap& map = *Shown().FarmMap;
    const GridData* grid = map.GetGrid(gridX, gridY);
    // The null test must come first, as a cell may have no grid data. The area is asked as well
    // because land in an area not yet owned can be empty too, and would otherwise pass for free.
    return grid && grid->Items().empty() && grid->IsAttr(FarmType::AttrLand) && map.IsExtendedArea(gridX, gridY);
}

bool IsFarmAreaOwned(int areaNo) { return Shown().FarmMap->IsExtendedArea(areaNo); }

FarmView FarmViewNow() {
    const FarmCamera& camera = *Shown().FarmCamera;
    // The zoom is the camera's orthographic size, so a larger value shows more of the farm and
    // draws its figures smaller.
    return {camera.OrthographicSize(), camera.CameraMin, camera.CameraMax};
}

void LookAtFarmPoint(Vec2 point) {
    // As a player's drag would, it ends the opening view's care.
    Shown().FarmItems->EndOpening();
    Shown().FarmCamera->SetPosition(point);
}

FarmFigure FarmFigureAt(Vec2 screenPoint) { return Shown().FarmTouch->HitTest(screenPoint); }

std::vector<FarmFigure> FarmItemFigures() {
    std::vector<FarmFigure> figures;
    for (const auto& item : Shown().FarmItems->Items()) {
        // An entry may be null or not set up yet. CountFarmItems makes no such test itself, so
        // this list can be the shorter of the two while the farm is still being filled.
        if (item && item->IsValid()) figures.emplace_back(item);
    }
    return figures;
}

int CountFarmItems() { return CountOf(Shown().FarmItems->Items()); }

std::vector<FarmFigure> FarmSignedAreas() {
    std::vector<FarmFigure> figures;
    for (const auto& shown : Shown().FarmItems->DisplayList()) {
        // The display list mixes areas with items and avatars; the cast picks out the areas.
        const auto area = shown.As<PartsFarmObj>();
        if (area && area->IsValid() && area->GetSignBoard()) figures.emplace_back(area);
    }
    return figures;
}

FarmFigure FarmItemFigure(int farmItemId) { return Shown().FarmItems->GetItemFromItemId(farmItemId); }
FarmFigure FarmAreaFigure(int areaNo) { return Shown().FarmItems->GetItemFromAreaId(areaNo); }
FarmFigure FarmPreviewFigure() { return Shown().FarmItems->GetDummyItem(); }
FarmFigure MyAvatarFigure() { return Shown().FarmItems->GetMyAvatar(); }
FarmFigure FarmOwnerFigure() { return Shown().FarmItems->GetOwner(); }

bool IsFarmPreviewRefused() {
    const auto& preview = Shown().FarmItems->GetDummyItem();
    // The map is asked anew with the preview's present cell and flip, so the answer follows each
    // move or turn of the preview.
    return preview && preview->IsValid() &&
           !Shown().FarmMap->IsMapPut(*preview, preview->GetGridX(), preview->GetGridY(), preview->IsFlip());
}

FarmFigure FarmGuestFigure() {
    for (const auto& shown : Shown().FarmItems->DisplayList()) {
        const auto avatar = shown.As<PartsAvatar>();
        if (avatar && avatar->GetAvatarType() == PartsAvatar::TypeGuest) return avatar;
    }
    return nullptr;
}

bool IsFarmFigureValid(const FarmFigure& figure) {
    const auto item = figure.As<IItemBase>();
    return item && item->IsValid();
}

FarmFigureFacts FarmFigureFactsOf(const FarmFigure& figure) {
    const IItemBase& item = ItemOf(figure);
    const bool isArea = dynamic_cast<const PartsFarmObj*>(&item);
    // Designated initialisers have to follow the order in which FarmFigureFacts declares its
    // members, so a new field goes to the same place in both.
    return {.farmItemId = item.GetFarmItemId(),
            .assetId = item.GetAssetId(),
            .isFlipped = item.IsFlip(),
            .isGround = item.IsGround(),
            .position = item.GetPos(),
            .centre = isArea ? item.GetPos() + FarmType::AreaCenterOffset : item.GetPos(),
            .sizeW = item.GetSizeW(),
            .sizeH = item.GetSizeH(),
            .footprint = item.GetFootprint()};
}

// Only works out the point: the figure is not moved, and whether the cells could take it is not
// asked. Size and flip count because the standing point depends on the whole footprint, not on its
// first cell alone.
Vec2 FarmFigurePlacedAt(const FarmFigure& figure, int gridX, int gridY) {
    const IItemBase& item = ItemOf(figure);
    return FarmTools::GridToPosItem(gridX, gridY, item.GetSizeW(), item.GetSizeH(), item.IsFlip());
}

// The priority that a copy laid out while placing gets in its depth key in
// FarmItemsDrawnAmissByMyAvatar. It has to agree with what placed items carry there, or copies
// would be judged by another rule.
constexpr int PlacedPriority = 3;

std::vector<int> FarmItemsOverPreview() {
    std::vector<int> over;
    const FarmItems& items = *Shown().FarmItems;
    const auto preview = items.GetDummyItem();
    if (!preview) return over;
    // Where it is set down: the preview itself stands at no point of the world until it is put.
    const Vec2 foot = FarmTools::GridToPosItem(preview->GetGridX(), preview->GetGridY(), preview->GetSizeW(),
                                               preview->GetSizeH(), preview->IsFlip());
    for (const auto& item : items.Items()) {
        if (!item || !item->IsValid() || item->IsGround()) continue;
        const auto box = item->GetViewBox();
        // From and to can be read as opposite corners only for this kind of box, so an item with
        // another kind is passed over.
        if (box.kind != IItemBase::ViewBox::Kind::Corners) continue;
        // The edges count as inside: with a box from (100, 40) to (180, 160), a foot at (180, 100)
        // is over and one at (181, 100) is not. The box alone decides, so blank corners of the
        // picture count too, unlike in FarmItemsCoveringPreview.
        if (box.from.x <= foot.x && foot.x <= box.to.x && box.from.y <= foot.y && foot.y <= box.to.y)
            over.push_back(item->GetFarmItemId());
    }
    return over;
}

// Goes from the cheap tests to the dear one: the footprint drops what does not stand in front, the
// box drops points that the picture cannot reach, and the hit test decides on the rest.
std::vector<int> FarmItemsCoveringPreview() {
    // Points a side of each square's diamond, and how many of one square a thing may cover: the tip of a corner, as
    // a neighbouring field's ears over it, leaves the square in sight.
    constexpr int Samples = 5, CornerTip = 2;
    std::vector<int> over;
    const FarmItems& items = *Shown().FarmItems;
    const auto preview = items.GetDummyItem();
    if (!preview) return over;
    const Footprint cells = Footprint::Of(preview->GetGridX(), preview->GetGridY(), preview->IsFlip(),
                                          preview->GetSizeW(), preview->GetSizeH());
    for (const auto& item : items.Items()) {
        if (!item || !item->IsValid() || item->IsGround()) continue;
        const Footprint its = item->GetFootprint();
        // An item stays only if it begins beyond the preview's last cell on at least one axis.
        // With the preview on cells 4 to 5 both ways, an item that begins at (6, 2) is looked at,
        // while one at (3, 4) is passed over.
        if (its.x <= cells.LastX() && its.y <= cells.LastY()) continue;
        // Its hit test answers about its picture wherever the point lies: only points within its box count.
        const auto box = item->GetViewBox();
        if (box.kind != IItemBase::ViewBox::Kind::Corners) continue;
        const auto isCovering = [&](int x, int y) {
            const Vec2 middle = FarmTools::GridToPos(x, y);
            int covered = 0;
            for (int i = 0; i < Samples; ++i) {
                for (int j = 0; j < Samples; ++j) {
                    // Across the diamond, from its left corner to its right and its bottom to its top, a little inside.
                    const float u = (i + 0.5f) / Samples - 0.5f, v = (j + 0.5f) / Samples - 0.5f;
                    // With five samples, u and v run from -0.4 to 0.4. Both at 0.4 give a point
                    // 0.8 of the half width to the right of the middle; u at -0.4 with v at 0.4
                    // gives one 0.8 of the half height above it. No sample thus falls on the
                    // border shared with a neighbouring square.
                    const Vec2 point = middle + Vec2((u + v) * FarmType::GridHarfW, (v - u) * FarmType::GridHarfH);
                    const bool isWithin =
                        box.from.x <= point.x && point.x <= box.to.x && box.from.y <= point.y && point.y <= box.to.y;
                    // The hit test is given the item's position less the point. The other way
                    // round it would ask about the spot mirrored through the item's position.
                    const Vec2 offset = item->GetPos() - point;
                    if (isWithin && item->IsHit(offset.x, offset.y)) ++covered;
                }
            }
            // Of the 25 points of a square, two covered ones still pass as a corner's tip; the
            // third makes the square count as covered.
            return covered > CornerTip;
        };
        bool isOver = false;
        // One covered square settles it, so both loops stop there and the item is listed once. An
        // id can still come twice when two items share it.
        for (int y = cells.y; y <= cells.LastY() && !isOver; ++y) {
            for (int x = cells.x; x <= cells.LastX() && !isOver; ++x) isOver = isCovering(x, y);
        }
        if (isOver) over.push_back(item->GetFarmItemId());
    }
    return over;
}

std::vector<int> FarmItemsOver(const FarmFigure& figure) {
    // Points a side that each of her pictures is looked at.
    constexpr int Samples = 8;
    std::vector<int> over;
    FarmItems& items = *Shown().FarmItems;
    const auto owner = figure.As<PartsAvatar>();
    if (!owner || !owner->IsValid() || !owner->GetHObject()) return over;
    const float herDepth = owner->GetHObject()->Depth();
    const std::vector<Rect> her = items.AvatarShown(*owner);
    for (const auto& item : items.Items()) {
        // A smaller depth is nearer to the viewer, so an item at her own depth or beyond it is not
        // in front of her and is skipped before its pictures are gathered.
        if (!item || !item->IsValid() || !item->GetHObject() || item->GetHObject()->Depth() >= herDepth) continue;
        // Its hit test answers about its picture, wherever the point lies: only points within what it draws count.
        std::vector<Rect> drawn;
        for (const auto& picture : item->Owner()->GetComponentsInChildren<MeshRenderer>()) {
            if (const Rect bounds = picture->WorldBounds(); !bounds.IsEmpty()) drawn.push_back(bounds);
        }
        // Each of her pictures is looked at in the middles of 8 by 8 equal parts: one 80 wide that
        // starts at x 200 is sampled at 205, 215 and so on up to 275. A single point is enough
        // here, with no allowance for a corner's tip.
        const bool isAcross = std::ranges::any_of(her, [&](const Rect& picture) {
            for (int i = 0; i < Samples; ++i) {
                for (int j = 0; j < Samples; ++j) {
                    const Vec2 point{picture.x + (i + 0.5f) / Samples * picture.width,
                                     picture.y + (j + 0.5f) / Samples * picture.height};
                    const bool isDrawn =
                        std::ranges::any_of(drawn, [&](const Rect& bounds) { return bounds.Contains(point); });
                    const Vec2 offset = item->GetPos() - point;
                    if (isDrawn && item->IsHit(offset.x, offset.y)) return true;
                }
            }
            return false;
        });
        if (isAcross) over.push_back(item->GetFarmItemId());
    }
    return over;
}

// Asks for one item what FarmItemsOver asks for all, but takes the item's boxes from ItemShown
// instead of its mesh renderers. A missing or unready figure on either side answers false, not an
// error.
bool IsFarmItemDrawnAcross(int farmItemId, const FarmFigure& figure) {
    // Points a side that each of her pictures is looked at.
    constexpr int Samples = 8;
    FarmItems& items = *Shown().FarmItems;
    const auto avatar = figure.As<PartsAvatar>();
    const auto item = items.GetItemFromItemId(farmItemId);
    if (!avatar || !avatar->IsValid() || !avatar->GetHObject() || !item || !item->IsValid() || !item->GetHObject())
        return false;
    // At equal depth neither is in front, which counts as not drawn across.
    if (item->GetHObject()->Depth() >= avatar->GetHObject()->Depth()) return false;
    // Its boxes hold blank corners, and its hit test answers about its body wherever the point lies: a point of hers
    // counts where both say it is there.
    const std::vector<Rect> its = items.ItemShown(*item);
    return std::ranges::any_of(items.AvatarShown(*avatar), [&](const Rect& picture) {
        for (int i = 0; i < Samples; ++i) {
            for (int j = 0; j < Samples; ++j) {
                const Vec2 point{picture.x + (i + 0.5f) / Samples * picture.width,
                                 picture.y + (j + 0.5f) / Samples * picture.height};
                const bool isWithin = std::ranges::any_of(its, [&](const Rect& box) { return box.Contains(point); });
                const Vec2 offset = item->GetPos() - point;
                if (isWithin && item->IsHit(offset.x, offset.y)) return true;
            }
        }
        return false;
    });
}

bool IsFarmPreviewUnderMarks() {
    const FarmItems& items = *Shown().FarmItems;
    // Gathered once, before the preview's pictures are gone through. Boxes are compared here, not
    // points, so a mark counts as soon as its box crosses a picture's.
    const std::vector<Rect> marks = items.MarksShown();
    return std::ranges::any_of(items.PreviewShown(), [&](const Rect& picture) {
        return std::ranges::any_of(marks, [&](const Rect& mark) { return mark.Overlaps(picture); });
    });
}

bool IsFarmCrop(int farmItemId) {
    for (const auto& item : Shown().FarmItems->Items()) {
        // The first item of that id that is set up decides, and later ones are not looked at. An
        // id that no such item carries gives false, so the answer holds only for what stands on
        // this farm.
        if (!item || !item->IsValid() || item->GetFarmItemId() != farmItemId) continue;
        const auto master = item->GetFarmItem();
        if (!master || master->Info.itemCategory != Types::Master::FarmItemType::ItemCategoryPlant) return false;
        // As tall as a fruit tree's, no field's.
        constexpr float FieldCropHeight = 100;
        const auto box = item->GetViewBox();
        // A plant without a box of corners has no height to measure and passes for a field's crop.
        // Otherwise a height of exactly 100 still counts, and anything above it does not.
        return box.kind != IItemBase::ViewBox::Kind::Corners || box.to.y - box.from.y <= FieldCropHeight;
    }
    return false;
}

std::vector<int> FarmItemsDrawnAmissByMyAvatar(int reach) {
    std::vector<int> amiss;
    const FarmItems& items = *Shown().FarmItems;
    const auto avatar = items.GetMyAvatar();
    if (!avatar || !avatar->IsValid()) return amiss;
    const DepthKey her = DepthKey::Of(*avatar, 0);
    const float herDepth = avatar->GetHObject()->Depth();
    const Footprint near = avatar->GetFootprint();
    std::vector<Handle<IItemBase>> placed;
    for (const auto& shown : items.DisplayList()) {
        // Avatars and areas are in the display list too; only placed items are to be compared with
        // her.
        if (shown.As<PartsItem>()) placed.push_back(shown);
    }
    // The copies laid out while placing, which stand for items to be.
    for (const auto& group : items.GetDummyItems()) placed.insert(placed.end(), group.begin(), group.end());
    for (const auto& item : placed) {
        if (!item || !item->IsValid()) continue;
        const Footprint at = item->GetFootprint();
        // Drops an item as soon as one axis leaves a gap wider than reach. With her on column 10
        // and a reach of 2, an item that ends on column 7 or begins on column 13 is out, while one
        // that ends on 8 or begins on 12 stays.
        if (at.LastX() < near.x - reach || near.LastX() + reach < at.x || at.LastY() < near.y - reach ||
            near.LastY() + reach < at.y)
            continue;
        // A hop under way has taken its new cell already; its sort comes at its end.
        if (item->GetPos() != FarmTools::GridToPosItem(item->GetGridX(), item->GetGridY(), item->GetSizeW(),
                                                       item->GetSizeH(), item->IsFlip()))
            continue;
        // Side by side on the screen, each is in front of the other by the rule, and either order is right.
        DepthKey key = DepthKey::Of(*item, 1);
        // A copy is judged as the placed item it stands for.
        if (item.As<PartsItemDummy>()) key.priority = static_cast<std::int8_t>(PlacedPriority);
        // A result below zero puts the first key in front. The rule is asked both ways, and only
        // when exactly one way says so does it give an order that the drawing can be held against.
        const bool isInFront = DepthSort::Compare(key, her) < 0;
        if (isInFront == (DepthSort::Compare(her, key) < 0)) continue;
        // Listed when rule and drawing disagree: an item that the rule puts in front but that has
        // depth 5 against her 3 is drawn behind her, and so is amiss.
        if (isInFront != (item->GetHObject()->Depth() < herDepth)) amiss.push_back(item->GetFarmItemId());
    }
    return amiss;
}

// The menu is found through its own class, not through the farm, so this may be asked while no
// farm is up.
bool HasFarmMenu() { return static_cast<bool>(Parts::UI::MenuUIFarm::GetComponent()); }

void SetFarmMenuActive(bool isActive) {
    if (const auto menu = Parts::UI::MenuUIFarm::GetComponent()) menu->SetActiveMenu(isActive);
}

}  // namespace MrlApp::Scenes::Farm
