#include "farm/world/FarmTouch.h"

#include "core/Screens.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/IItemBase.h"
#include "farm/world/items/PartsGrid.h"
#include "farm/world/items/PartsItemDummy.h"
#include "objects/HObjectFarmItem.h"
#include "platform/base/Screen.h"
#include "platform/input/Gestures.h"
#include "platform/render/Collider.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(FarmTouch);

namespace {

constexpr float LongPressSeconds = 0.65f;
// How long a mark answers where it stood: a click lands some frames after the picture it aimed at was shown, half
// a second and more for a hen that the player follows with the pointer.
constexpr std::size_t MarkFramesKept = 40;
constexpr std::string_view StateIconPrefix = "IS_";

// The grid object that a state icon, or another attachment, belongs to.
Handle<IItemBase> HolderOf(const SceneObject& object) {
    const auto parent = object.Parent();
    const auto grandparent = parent ? parent->Parent() : nullptr;
    return grandparent ? grandparent->GetComponent<IItemBase>() : nullptr;
}

PositionInt16 CellUnder(const Gesture& gesture, const FarmCamera& camera) {
    return FarmTools::PosToCell(camera.ScreenToWorldPoint(gesture.ScreenPosition()));
}

}  // namespace

void FarmTouch::OnEnable() {
    _gestureTap = GetComponent<TapGesture>();
    _gestureLongPress = GetComponent<LongPressGesture>();
    _gestureLongPress->timeToPress = LongPressSeconds;
    _gestureTransform = GetComponent<TransformGesture>();

    _Listen(_gestureTap->onTouchedDown, &FarmTouch::_OnTouchedDown);
    _Listen(_gestureTap->onTapped, &FarmTouch::_OnTapped);
    _Listen(_gestureLongPress->onLongPressed, &FarmTouch::_OnLongPressed);
    _Listen(_gestureTransform->onTransformStarted, &FarmTouch::_OnTransformStarted);
    _Listen(_gestureTransform->onTransformed, &FarmTouch::_OnTransformed);
    _Listen(_gestureTransform->onTransformCompleted, &FarmTouch::_OnTransformCompleted);
}

void FarmTouch::OnDisable() {
    for (Ref<Job>& subscription : std::exchange(_subscriptions, {})) StopAndClear(subscription);
    _markedBefore.clear();
}

void FarmTouch::OnFrame() {
    if (!_farmMgr || !_farmMgr->IsReady()) return;
    std::vector<MarkedAt> marked;
    for (const auto& item : _farmMgr->FarmItems->DisplayList()) {
        if (!item || !item->IsValid() || item->GetHObjectType() != HObjectItemType::FarmItem) continue;
        const auto drawn = item->GetHObject().As<HObjectFarmItem>();
        if (drawn && !drawn->StateIcons().empty()) marked.push_back({item, item->GetPos()});
    }
    _markedBefore.push_front(std::move(marked));
    if (_markedBefore.size() > MarkFramesKept) _markedBefore.pop_back();
}

void FarmTouch::_Listen(Listeners<>& gestureEvent, void (FarmTouch::*handler)()) {
    _subscriptions.push_back(gestureEvent.Add(Bind(this, [this, handler] {
        if (_farmMgr && _farmMgr->IsReady()) (this->*handler)();
    })));
}

Handle<IItemBase> FarmTouch::HitTest(Vec2 screenPosition) const {
    const Vec2 point = _farmMgr->FarmCamera->ScreenToWorldPoint(screenPosition);
    // The colliders come nearest first, so what is drawn on top answers: a visited farm's owner drawn over her bench
    // says whose farm it is, and a crop drawn over her still takes the help.
    for (const auto& collider : Collider::PickAll(point)) {
        // One object that cannot answer, say one half taken apart, must not cost the player the whole touch.
        try {
            if (const auto found = _Examine(*collider, point)) return *found;
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("touch skipped a collider: {}", error.what()));
        }
    }
    return nullptr;
}

std::optional<Handle<IItemBase>> FarmTouch::_Examine(const Collider& collider, Vec2 point) const {
    const SceneObject& object = *collider.Owner();
    const auto item = object.GetComponent<IItemBase>();
    if (!item && object.name == PartsGrid::ObjectName) return _farmMgr->FarmItems->GetDummyItem();
    if (item && item->IsValid()) {
        const Vec2 offset = item->GetPos() - point;
        if (item->IsHit(offset.x, offset.y)) return item;
    }
    if (!item && !object.name.starts_with(StateIconPrefix)) return {};
    if (auto holder = HolderOf(object)) return holder;
    return {};
}

Handle<IItemBase> FarmTouch::_MarkJustPassed(Vec2 screenPosition) const {
    const Vec2 point = _farmMgr->FarmCamera->ScreenToWorldPoint(screenPosition);
    for (const auto& frame : _markedBefore) {
        for (const auto& [item, position] : frame) {
            if (!item || !item->IsValid()) continue;
            const auto drawn = item->GetHObject().As<HObjectFarmItem>();
            if (!drawn) continue;
            // The marks ride with the item: where one stood then lies as far behind it now as the item has walked.
            const Vec2 then = point + (item->GetPos() - position);
            for (const auto& icon : drawn->StateIcons()) {
                if (!icon || !icon->Owner()->IsActive()) continue;
                for (const auto& collider : icon->Owner()->GetComponentsInChildren<Collider>()) {
                    if (collider->Owner()->name.starts_with(StateIconPrefix) && collider->Contains(then)) return item;
                }
            }
            // So does her own figure: a click on the hen herself came too late for her as much as for her balloon.
            const Vec2 offset = position - point;
            const auto figure = item->Owner()->GetComponent<Collider>();
            if (figure && figure->Contains(then) && item->IsHit(offset.x, offset.y)) return item;
        }
    }
    return nullptr;
}

void FarmTouch::_OnTouchedDown() {
    const Vec2 position = _gestureTap->ScreenPosition();
    if (std::isnan(position.x) || std::isnan(position.y)) {
        _touchedDown = nullptr;
        return;
    }
    // Bare ground where a mark stood a moment ago is the mark the player aimed at; whatever stands there now, drawn
    // behind the mark as it passed, keeps its own tap.
    _touchedDown = HitTest(position);
    // A balloon that stood moved aside off her, over a fence say, and went back onto its crop as she walked off,
    // or one that the view took on as she walked towards the edge, is still the one aimed at; a mark standing there
    // now answers for itself.
    if (!_IsOnMark(_farmMgr->FarmCamera->ScreenToWorldPoint(position))) {
        if (const auto seen = _farmMgr->FarmItems->MarkSeenAt(position)) _touchedDown = seen;
    }
    if (!_touchedDown) _touchedDown = _MarkJustPassed(position);
}

bool FarmTouch::_IsOnMark(Vec2 point) const {
    return std::ranges::any_of(Collider::PickAll(point), [](const auto& collider) {
        return collider->Owner()->name.starts_with(StateIconPrefix) && collider->Owner()->IsActive();
    });
}

void FarmTouch::_OnTapped() {
    const Vec2 position = _gestureTap->ScreenPosition();
    if (std::isnan(position.x) || std::isnan(position.y)) return;
    const auto [gridX, gridY] = CellUnder(*_gestureTap, *_farmMgr->FarmCamera);
    // The tap goes to what the player saw under the finger as it came down, a hen's egg that she has walked on
    // with since; to what lies there now only when that has gone.
    Handle<IItemBase> target = std::exchange(_touchedDown, nullptr);
    if (!target || !target->IsValid()) target = HitTest(position);
    if (!_farmMgr->FarmItems->OnTapped(target, gridX, gridY)) _farmMgr->FarmFunction->OnTapped(gridX, gridY);
}

void FarmTouch::_OnLongPressed() { _farmMgr->FarmItems->OnLongPressed(HitTest(_gestureLongPress->ScreenPosition())); }

void FarmTouch::_OnTransformStarted() {
    if (_farmMgr->FarmItems->OnTransformStarted(HitTest(_gestureTransform->ScreenPosition()))) return;
    const auto [gridX, gridY] = CellUnder(*_gestureTransform, *_farmMgr->FarmCamera);
    _farmMgr->FarmFunction->OnTransformStarted(gridX, gridY);
}

void FarmTouch::_OnTransformed() {
    FarmCamera& camera = *_farmMgr->FarmCamera;
    const float deltaScale = _gestureTransform->DeltaScale() - 1;
    const Vec2 delta = deltaScale == 0 ? _gestureTransform->DeltaPosition() : Vec2(0);
    const float unitsPerPixel = 2 * camera.OrthographicSize() / Screen::Height();
    // The item set expects twice the world distance.
    const Vec2 scaled = delta * (2 * unitsPerPixel);

    if (_farmMgr->FarmItems->SetTransformed(scaled, deltaScale)) return;
    const auto [gridX, gridY] = CellUnder(*_gestureTransform, camera);
    if (_farmMgr->FarmFunction->SetTransformed(deltaScale, gridX, gridY)) return;
    // A zoom is about the view's middle: in close, one near the top or the foot took her under the Level box and the
    // AP bar or the Menu's row, so the view follows her where it would.
    const Rect her = deltaScale != 0 ? _farmMgr->FarmItems->MyAvatarShownBox() : Rect{};
    const bool wasOpen = !her.IsEmpty() && camera.IsClearOfBars(her);
    camera.SetTransformed(delta, deltaScale, unitsPerPixel);
    if (deltaScale != 0) _farmMgr->FarmItems->KeepMyAvatarOpenAfterZoom(her, wasOpen);
    // The player moved the view himself, and aims from what it shows now.
    _farmMgr->FarmItems->ForgetSeenMarks();
    _isPanned = _isPanned || deltaScale == 0;
}

void FarmTouch::_OnTransformCompleted() {
    // The tour holds the view on what it frames, so a pan there moved nothing and said nothing.
    if (std::exchange(_isPanned, false) && Registry::Get(Keys::TutorialFramedTarget)())
        Registry::Get(Keys::TourDraggedOnFarm)();
    _farmMgr->FarmItems->OnTransformCompleated();
    _farmMgr->FarmFunction->OnTransformCompleated();
}

}  // namespace MrlApp::Scenes::Farm
