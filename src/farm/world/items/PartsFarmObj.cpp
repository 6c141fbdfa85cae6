/*
 * Builds and shows the growth on an area the farm does not own, with its optional signboard and
 * cursor. Creation fixes the place and the ground kind at once, while a routine adds the sprites
 * later, once the background has finished changing season. Decor and markers share one list, which
 * display, fading and marker depth all work on, so a sprite has to leave the list when it is
 * deleted. The area data doubles as the life flag: Delete clears it, and the methods that add or
 * show things check it first.
 */
#include "farm/world/items/PartsFarmObj.h"

#include "common/GameExtention.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTemplates.h"
#include "farm/world/FarmTools.h"
#include "farm/world/map/FarmMap.h"
#include "objects/HObjectEffect.h"
#include "objects/HObjectSprite.h"
#include "platform/render/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Scenes::Farm {

using namespace FarmType;

namespace {

// Around the centre of the area's first cell.
constexpr Rect Extent{-GridHarfW * AreaGridW, -GridSizeH* AreaGridH, GridSizeW* AreaGridW, GridSizeH* AreaGridH};
constexpr Vec2 CursorOffset{0, -GridHarfH* AreaGridH};
// The cell that tells land from sea, from the area's first.
constexpr int GroundProbe = 3;
// A smaller depth is nearer to the viewer. Decor takes whole steps, which leaves half steps free
// for a marker to slip between two sprites.
constexpr float DepthStep = 0.1f;
constexpr float EffectDepth = 0.9f;
constexpr float FadeSeconds = 1;
constexpr float EffectLingerSeconds = 0.1f;

}  // namespace

// Returns before any sprite exists; IsReady turns true when _Build has run to its end.
Handle<PartsFarmObj> PartsFarmObj::CreateInstance(const Ref<FarmBg::AreaData>& areaData,
                                                  const Handle<FarmManager>& farmMgr, bool isSignBoard,
                                                  bool isPossibleExtend) {
    const auto decor =
        SceneObject::Create(fmt::format("area{}", areaData->areaNo), farmMgr->Owner())->AddComponent<PartsFarmObj>();
    decor->_farmMgr = farmMgr;
    decor->_areaData = areaData;
    decor->_areaNo = areaData->areaNo;
    // The grid position is derived from _areaNo, so the number has to be set before this.
    decor->_worldPos = FarmTools::GridToPos(decor->GetGridX(), decor->GetGridY());
    // Probes one cell inside the area: with the first cell at 20, 20 it asks about 23, 23.
    decor->_isGround =
        farmMgr->FarmMap->IsMoveSimple(decor->GetGridX() + GroundProbe, decor->GetGridY() + GroundProbe, AttrLand);
    decor->Owner()->SetLocalPosition(decor->_worldPos);
    StartRoutine(decor, decor->_Build(isSignBoard, isPossibleExtend));
    return decor;
}

Routine PartsFarmObj::_Build(bool isSignBoard, bool isPossibleExtend) {
    // The decor templates come from the background, so they are not asked for while it is changing
    // season.
    co_await Until([this] { return !_farmMgr->FarmBg->IsUpdateSeason(); });
    // Delete may have come during the wait, and the loop below would then read a null _areaData.
    if (IsDelete()) co_return;
    for (const FarmBg::Item& item : _areaData->items) {
        const auto prefab = _farmMgr->FarmBg->GetFarmObjPartsTemplate(item.prefab);
        // The data counts y downwards, hence the sign. The first sprite gets depth -0.1, the
        // second -0.2; an item without a template is skipped and uses up no step.
        if (prefab) _AddSprite(prefab, {item.x, -item.y, -DepthStep * (CountOf(_farmObjs) + 1)})->Flip(item.isFlip);
    }
    // The markers come after the decor because _MarkerDepth looks for their place among the
    // sprites already listed.
    if (isSignBoard) AddSignBoard();
    if (isPossibleExtend) AddPossibleExtend();
    _isSetup = true;
}

Handle<HObjectSprite> PartsFarmObj::_AddSprite(const Ref<Template>& prefab, Vec3 position) {
    const auto sprite = HObjectSprite::CreateInstance(prefab, Owner(), position, SortingOrderItem);
    sprite->SetDepth(position.z);
    // ReflectDisplayRange acts on a change of view, so a sprite added while the area is already in
    // view must be shown here.
    if (_isShow) sprite->Show();
    _farmObjs.push_back(sprite);
    return sprite;
}

Handle<HObjectSprite> PartsFarmObj::_AddMarker(const Ref<Template>& prefab, std::string name, Vec2 position) {
    const auto marker = _AddSprite(prefab, {position, _MarkerDepth(position.y)});
    marker->Owner()->name = std::move(name);
    return marker;
}

// Just behind the first sprite that stands further down, or else in front of all.
float PartsFarmObj::_MarkerDepth(float y) const {
    if (_farmObjs.empty()) return 0;
    float nearest = _farmObjs.front()->Depth();
    for (const auto& sprite : _farmObjs) {
        // With decor at y -50 and -80 and depths -0.1 and -0.2, a marker at y -60 passes the
        // first, stops at the second and gets -0.15: in front of the one, behind the other.
        if (sprite->GetPosition().y < y) return sprite->Depth() + DepthStep / 2;
        nearest = std::min(nearest, sprite->Depth());
    }
    // In the same example a marker at y -90 finds nothing further down and gets -0.25.
    return nearest - DepthStep / 2;
}

void PartsFarmObj::Delete() {
    // Clearing the data marks the area as deleted, and a second call ends here.
    if (!std::exchange(_areaData, nullptr)) return;
    GameExtention::ClearChildAll(Owner());
    _farmObjs.clear();
    // The collider sits on the object itself, so clearing the children does not remove it.
    if (const auto tapArea = GetComponent<PolygonCollider>()) tapArea->DestroyComponent();
}

void PartsFarmObj::AddSignBoard() {
    // A second call adds nothing, so the board and its collider are made once.
    if (_signBoard || IsDelete()) return;
    const TemplateNo board = _isGround ? TemplateNo::MapExtendBoardGround : TemplateNo::MapExtendBoardSea;
    _signBoard = _AddMarker(_farmMgr->FarmTemplates->GetTemplate(board), "sign_board", AreaCenterOffset);

    const auto tapArea = Owner()->AddComponent<PolygonCollider>();
    // A diamond 288 wide and 144 high around the area's centre.
    tapArea->points = {{0, 72}, {-144, 0}, {0, -72}, {144, 0}};
    tapArea->offset = AreaCenterOffset;
}

void PartsFarmObj::AddPossibleExtend() {
    if (_cursor || IsDelete()) return;
    _cursor = _AddMarker(_farmMgr->FarmTemplates->GetTemplate(TemplateNo::MapExtendCur), "cursor", CursorOffset);
}

// The arrow over a sign at the view's top peeked out from under the hint of the Chick House's From the farm.
void PartsFarmObj::KeepCursorOff(const Rect& hint) {
    // As far as it bobs above and below where it stands now.
    constexpr float BobUnits = 10;
    // Out of view the whole area is hidden, and the cursor with it, so there is nothing to decide.
    if (!_cursor || !_isShow || IsDelete()) return;
    if (_cursorBox.IsEmpty() && _cursor->Owner()->IsActive()) {
        const auto picture = _cursor->Owner()->GetComponentInChildren<Renderer>();
        const Rect bounds = picture ? picture->WorldBounds() : Rect{};
        // A picture from y 100 to 140 gives a box from 90 to 150. While the bounds are still empty
        // the box stays empty, and the next call measures again.
        if (!bounds.IsEmpty()) _cursorBox = {bounds.x, bounds.y - BobUnits, bounds.width, bounds.height + 2 * BobUnits};
    }
    if (_cursorBox.IsEmpty()) return;
    // An empty hint covers nothing and brings the cursor back.
    const bool isShown = hint.IsEmpty() || !_cursorBox.Overlaps(hint);
    if (isShown == _cursor->Owner()->IsActiveSelf()) return;
    isShown ? _cursor->Show() : _cursor->Hide();
}

void PartsFarmObj::RemovePossibleExtend() {
    if (!_cursor) return;
    // A cursor added later is measured afresh.
    _cursorBox = {};
    // It must leave the list before it is deleted, or later showing, hiding and fading would still
    // reach it. The erase also needs _cursor, which the next line empties.
    std::erase(_farmObjs, _cursor);
    std::exchange(_cursor, nullptr)->Delete();
}

Routine PartsFarmObj::PlayExtendEffect() {
    const auto effect = HObjectEffect::CreateInstance(_isGround ? "fm0151" : "fm0152", Owner(), SortingOrderItem, false,
                                                      {AreaCenterOffset, EffectDepth});
    // A farm hidden under a screen runs no frames of the effect, which would then never be ready nor end.
    const auto isHidden = [this] { return !Owner()->IsActive(); };
    co_await Until([&] { return effect->IsReady || isHidden(); });
    if (effect->IsReady) effect->PlayDefAnimation(false);
    // The fade runs even if the effect never became ready, and stops early when the farm is
    // hidden.
    for (float elapsed = 0; elapsed < FadeSeconds && !isHidden();) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // After a quarter of a second the alpha is 0.75; the clamp keeps a long last frame from
        // taking it below 0.
        for (const auto& sprite : _farmObjs) sprite->SetAlpha(Clamp01(1 - elapsed / FadeSeconds));
    }
    co_await Until([&] { return !effect->IsPlay() || isHidden(); });
    effect->Owner()->Destroy(EffectLingerSeconds);
}

void PartsFarmObj::SetSortingOrder(int order) {
    // The order becomes the depth of the whole object, so the sprites keep their order among
    // themselves.
    if (IsValid()) GameExtention::SetLocalPositionZ(Owner(), static_cast<float>(order));
}

void PartsFarmObj::ReflectDisplayRange(Vec2 min, Vec2 max) {
    if (!IsValid()) return;
    // Extent is relative to the area's first cell, so the view is shifted to match: for an area at
    // x 1500, a view from 1000 to 2000 becomes -500 to 500.
    const bool isInside = Extent.Overlaps(Rect::Between(min - _worldPos, max - _worldPos));
    if (std::exchange(_isShow, isInside) == isInside) return;
    // Coming into view shows the cursor too, whatever KeepCursorOff decided before; its next call
    // hides it again if the hint still covers it.
    for (const auto& sprite : _farmObjs) isInside ? sprite->Show() : sprite->Hide();
}

HObjectItemType PartsFarmObj::GetHObjectType() const { return HObjectItemType::FarmObject; }
// The first sprite stands for the area. There is none before the build adds one, nor after Delete.
Handle<HObjectItem> PartsFarmObj::GetHObject() const { return _farmObjs.empty() ? nullptr : _farmObjs.front(); }
int PartsFarmObj::GetGridX() const { return FarmTools::AreaNoToGridX(_areaNo); }
int PartsFarmObj::GetGridY() const { return FarmTools::AreaNoToGridY(_areaNo); }

}  // namespace MrlApp::Scenes::Farm
