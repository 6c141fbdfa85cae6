// Turns raw pointer events into presses, clicks, drags and hovers of the user interface, and feeds the gestures.

#include <algorithm>
#include <map>

#include "platform/base/FrameLoop.h"
#include "platform/base/Time.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HeldPress.h"
#include "platform/ui/PressCover.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiQuery.h"

namespace Platform {

REGISTER_COMPONENT(PointerEvents);
REGISTER_COMPONENT(PressCover);

// Without listeners for a kind of event the object does not take it, so the search for a handler
// goes on to its parents. One list of a kind is enough: with only onUp filled, the object still
// takes the whole press.
bool PointerEvents::Takes(Interest interest) const {
    switch (interest) {
        case Interest::Press: return !onDown.IsEmpty() || !onUp.IsEmpty() || !onClick.IsEmpty();
        case Interest::Drag: return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty();
        case Interest::Wheel: return !onWheel.IsEmpty();
    }
    return false;
}

namespace {

using Interest = PointerTarget::Interest;

constexpr float DragThresholdPixels = 10;

struct PointerState {
    PointerEvent event;
    bool isDown = false;
    bool isDragging = false;
    // Null when nothing took the press, after the release, and once a drag of another object has
    // cancelled it.
    Handle<SceneObject> pressHandler;
    // The press came down on a cover (`PressCover`).
    bool isOnCover = false;
    // Rows that were filled with other items while it was down there.
    std::vector<Handle<SceneObject>> refilled;
    // From the object under the pointer upwards.
    std::vector<Handle<SceneObject>> hovered;
};

// By pointer id. An entry outlives the release, so that hovering goes on, and adding another id
// leaves references to existing entries valid.
std::map<int, PointerState> pointers;

// A tap that a cover took, kept for the control beneath it.
struct CoveredTap {
    PointerEvent event;
    Handle<SceneObject> handler;
    double at = 0;
    // The count of presses when the tap was kept; a different count later means that another
    // finger has come down.
    std::int64_t downs = 0;
};
std::optional<CoveredTap> covered;
// The handler of the last click.
Handle<SceneObject> clicked;

// Parameter and Argument are deduced apart, so that handlers taking a reference and the wheel's
// plain float both fit. Each target is checked just before its call, since the handler before it
// may have changed it.
template <class Parameter, class Argument>
void Send(const Handle<SceneObject>& object, void (PointerTarget::*handler)(Parameter), const Argument& argument) {
    if (!object) return;
    for (const Handle<PointerTarget>& target : object->GetComponents<PointerTarget>()) {
        if (target->IsLive()) Guarded([&] { ((*target).*handler)(argument); });
    }
}

// Looks up through the parents, so the graphics below a marked object count as cover too.
bool IsCover(const Handle<SceneObject>& hit) { return hit && hit->GetComponentInParent<PressCover>(); }

// A handler without a Selectable has nothing to disable it.
bool IsEnabled(const Handle<SceneObject>& handler) {
    const auto control = handler->GetComponent<Selectable>();
    return !control || control->IsInteractable();
}

void KeepCovered(const PointerEvent& press, const std::vector<Handle<SceneObject>>& refilled) {
    const auto [through, beneath] = PressCover::Beneath(press.pressPosition);
    const Handle<SceneObject> handler = UiQuery::HandlerOf(beneath, Interest::Press);
    // The control must be enabled already at the tap; RunCovered asks again when the tap lands.
    if (through < PressCover::LeastShown || !handler || handler == clicked || !IsEnabled(handler)) return;
    if (std::ranges::any_of(refilled, [&](const Handle<SceneObject>& row) { return handler->IsWithin(row); })) return;
    // Uses the point of the press, not of the release, with no movement, so the tap lands where
    // the finger first came down. A tap kept earlier is replaced.
    covered = CoveredTap{.event = {press.id,
                                   press.pressPosition,
                                   press.pressPosition,
                                   {0, 0},
                                   beneath,
                                   UiQuery::HandlerOf(beneath, Interest::Drag)},
                         .handler = handler,
                         .at = Time::UnscaledNow(),
                         .downs = Input::DownCount()};
}

// Once nothing covers its control, on a frame after the one that took it.
void RunCovered() {
    if (!covered) return;
    const bool isStale = Input::DownCount() != covered->downs ||
                         Time::UnscaledNow() - covered->at > HeldPress::MostSeconds || !covered->handler;
    if (isStale) return covered.reset();
    const Handle<SceneObject> hit = UiQuery::Raycast(covered->event.position);
    // Still covered: the tap stays and is tried again next frame, until it goes stale.
    if (IsCover(hit)) return;
    // Taken out before any handler runs, so it cannot run twice, and a tap kept by one of those
    // handlers is not lost. A tap that fails the check below is dropped for good.
    const CoveredTap tap = *std::exchange(covered, std::nullopt);
    const Handle<SceneObject>& handler = tap.handler;
    if (UiQuery::HandlerOf(hit, Interest::Press) != handler || !UiQuery::IsVisible(*handler) || !IsEnabled(handler))
        return;
    // Set before the handlers run, as in OnUp, so that a second tap on a cover they raise is not
    // kept for the same control.
    clicked = handler;
    Send(handler, &PointerTarget::OnPointerDown, tap.event);
    Send(handler, &PointerTarget::OnPointerUp, tap.event);
    Send(handler, &PointerTarget::OnPointerClick, tap.event);
}

void Hover(PointerState& state, const Handle<SceneObject>& hit) {
    std::vector<Handle<SceneObject>> chain;
    for (auto object = hit; object; object = object->Parent()) chain.push_back(object);
    // The new chain is stored before any handler is called, and both loops use local copies.
    // Objects in both chains hear nothing: moving between two buttons of one panel sends an exit
    // and an enter to the buttons only. A null hit gives an empty chain, so everything is exited.
    const auto before = std::exchange(state.hovered, chain);
    for (const auto& object : before) {
        if (std::count(chain.begin(), chain.end(), object) == 0)
            Send(object, &PointerTarget::OnPointerExit, state.event);
    }
    for (const auto& object : chain) {
        if (std::count(before.begin(), before.end(), object) == 0)
            Send(object, &PointerTarget::OnPointerEnter, state.event);
    }
}

void OnDown(Pointer pointer) {
    PointerState& state = pointers[pointer.id];
    const Handle<SceneObject> hit = UiQuery::Raycast(pointer.position);
    state.event = {
        pointer.id, pointer.position, pointer.position, {0, 0}, hit, UiQuery::HandlerOf(hit, Interest::Drag)};
    state.isDown = true;
    state.isDragging = false;
    state.pressHandler = UiQuery::HandlerOf(hit, Interest::Press);
    // A control on the cover itself takes its own press, and then there is no tap to keep.
    state.isOnCover = !state.pressHandler && IsCover(hit);
    state.refilled.clear();
    Hover(state, hit);
    Send(state.pressHandler, &PointerTarget::OnPointerDown, state.event);
    Gesture::Press(pointer, hit);
}

void BeginDrag(PointerState& state) {
    state.isDragging = true;
    // Dragging a list by one of its buttons does not press that button.
    if (state.pressHandler != state.event.dragged) {
        // The button gets its up without a click, and the cleared handler keeps OnUp from sending
        // either. An object that takes both press and drag stays pressed, and can still be clicked
        // after its own drag.
        Send(std::exchange(state.pressHandler, nullptr), &PointerTarget::OnPointerUp, state.event);
    }
    Send(state.event.dragged, &PointerTarget::OnBeginDrag, state.event);
}

void OnMove(Pointer pointer) {
    PointerState& state = pointers[pointer.id];
    PointerEvent& event = state.event;
    // OnUp passes through here as well, so a release in place sends no empty move and leaves the
    // last delta as it was.
    if (event.position == pointer.position) return;
    event.id = pointer.id;
    event.delta = pointer.position - std::exchange(event.position, pointer.position);
    Hover(state, UiQuery::Raycast(pointer.position));
    if (!state.isDown) return;

    // Measured from the press, so slow moves add up: two of 6 pixels in one direction make 12 and
    // start a drag. Once started, the drag goes on even if the pointer returns to where it began.
    const bool isFar = glm::distance(event.position, event.pressPosition) >= DragThresholdPixels;
    if (!state.isDragging && event.dragged && isFar) BeginDrag(state);
    if (state.isDragging) Send(event.dragged, &PointerTarget::OnDrag, event);
    Gesture::Move(pointer);
}

void OnUp(Pointer pointer) {
    // Brings the position up to date first. A last jump past the threshold may begin a drag here,
    // which cancels the press before the click is decided.
    OnMove(pointer);
    PointerState& state = pointers[pointer.id];
    state.isDown = false;
    const Handle<SceneObject> handler = std::exchange(state.pressHandler, nullptr);
    Send(handler, &PointerTarget::OnPointerUp, state.event);
    // The ray is cast after the up handlers, so a control that they have hidden or covered gets no
    // click.
    if (handler && handler == UiQuery::HandlerOf(UiQuery::Raycast(pointer.position), Interest::Press)) {
        clicked = handler;
        Send(handler, &PointerTarget::OnPointerClick, state.event);
    }
    // The distance alone would accept a drag that came back to its start, so isDragging is asked
    // too, and must not be cleared before that.
    const bool isTap = glm::distance(state.event.position, state.event.pressPosition) < DragThresholdPixels;
    if (std::exchange(state.isOnCover, false) && isTap && !state.isDragging) KeepCovered(state.event, state.refilled);
    state.refilled.clear();
    if (std::exchange(state.isDragging, false)) Send(state.event.dragged, &PointerTarget::OnEndDrag, state.event);
    Gesture::Release(pointer);
}

void OnWheel(Vec2 position, float notches) {
    // Any hit keeps the wheel from the gestures, even when no object there takes it.
    if (const Handle<SceneObject> hit = UiQuery::Raycast(position)) {
        Send(UiQuery::HandlerOf(hit, Interest::Wheel), &PointerTarget::OnWheel, notches);
    } else {
        Gesture::Wheel(position, notches);
    }
}

[[maybe_unused]] const Ref<Job> Routes[] = {Input::onPointerDown.Add(&OnDown), Input::onPointerMove.Add(&OnMove),
                                            Input::onPointerUp.Add(&OnUp), Input::onWheel.Add(&OnWheel)};
const FrameSystem Router(FramePhase::Input, nullptr, [] {
    pointers.clear();
    covered.reset();
    clicked = nullptr;
});
// After the frame's own events, which may have brought another finger down.
const FrameSystem Covered(FramePhase::Input, RunCovered, nullptr, 1);

}  // namespace

void PressCover::Forget(const Handle<SceneObject>& row) {
    if (!row) return;
    // The row may be the control itself or any of its parents.
    if (covered && covered->handler && covered->handler->IsWithin(row)) covered.reset();
    // A finger still down on a cover has its tap kept only when it lifts.
    for (auto& [id, state] : pointers) {
        if (state.isDown && state.isOnCover) state.refilled.push_back(row);
    }
}

// KeepCovered finds the object at the point by itself, so the event needs only its position. There
// is no press in progress here, hence no refilled rows.
void PressCover::Keep(Vec2 screenPoint) { KeepCovered({0, screenPoint, screenPoint, {0, 0}, nullptr, nullptr}, {}); }

std::pair<float, Handle<SceneObject>> PressCover::Beneath(Vec2 screenPoint) {
    // Each cover lets through its share of what the ones before it left: alphas of 0.5 and 0.6
    // leave 0.5 * 0.4 = 0.2. A cover without a live graphic takes nothing away.
    float through = 1;
    for (const Handle<SceneObject>& hit : UiQuery::RaycastAll(screenPoint)) {
        if (!IsCover(hit)) return {through, hit};
        const auto graphic = hit->GetComponent<Graphic>();
        if (graphic && graphic->IsLive()) through *= 1 - graphic->color.a * CanvasGroup::AlphaAt(*hit);
    }
    return {through, nullptr};
}

}  // namespace Platform
