// Turns raw pointer events into presses, clicks, drags and hovers of the user interface, and feeds the gestures.

#include <algorithm>
#include <map>

#include "platform/base/FrameLoop.h"
#include "platform/input/Gestures.h"
#include "platform/ui/UiQuery.h"

namespace Platform {

REGISTER_COMPONENT(PointerEvents);

// An object takes an interest as soon as one listener of that group is set: with onClick alone it
// already takes presses.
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

// Measured from where the press began, not from the last move. A press at (100, 100) moved to
// (106, 108) has gone exactly 10 and starts a drag.
constexpr float DragThresholdPixels = 10;

// Kept for each pointer id, and not removed on release, so hovering goes on between presses.
struct PointerState {
    PointerEvent event;
    bool isDown = false;
    bool isDragging = false;
    // Null when nothing took the press, or when a drag has taken it away; the release then sends
    // neither up nor click.
    Handle<SceneObject> pressHandler;
    // From the object under the pointer upwards.
    std::vector<Handle<SceneObject>> hovered;
};

std::map<int, PointerState> pointers;

template <class Parameter, class Argument>
void Send(const Handle<SceneObject>& object, void (PointerTarget::*handler)(Parameter), const Argument& argument) {
    if (!object) return;
    for (const Handle<PointerTarget>& target : object->GetComponents<PointerTarget>()) {
        // Asked just before each call, since a handler may have ended a later target.
        if (target->IsLive()) Guarded([&] { ((*target).*handler)(argument); });
    }
}

// Only the difference between the old and new chains is told, exits first. Going from a button to
// a label in the same panel, the button gets an exit and the label an enter, while the panel hears
// nothing.
void Hover(PointerState& state, const Handle<SceneObject>& hit) {
    std::vector<Handle<SceneObject>> chain;
    for (auto object = hit; object; object = object->Parent()) chain.push_back(object);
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
    // The drag handler is settled here and stays the same until the next press, wherever the
    // pointer goes.
    state.event = {
        pointer.id, pointer.position, pointer.position, {0, 0}, hit, UiQuery::HandlerOf(hit, Interest::Drag)};
    state.isDown = true;
    state.isDragging = false;
    state.pressHandler = UiQuery::HandlerOf(hit, Interest::Press);
    Hover(state, hit);
    Send(state.pressHandler, &PointerTarget::OnPointerDown, state.event);
    Gesture::Press(pointer, hit);
}

void BeginDrag(PointerState& state) {
    state.isDragging = true;
    // Dragging a list by one of its buttons does not press that button.
    if (state.pressHandler != state.event.dragged) {
        // The handler is cleared with the up, so no click follows. An object that takes both press
        // and drag keeps its press, and can still be clicked after a drag.
        Send(std::exchange(state.pressHandler, nullptr), &PointerTarget::OnPointerUp, state.event);
    }
    Send(state.event.dragged, &PointerTarget::OnBeginDrag, state.event);
}

void OnMove(Pointer pointer) {
    PointerState& state = pointers[pointer.id];
    PointerEvent& event = state.event;
    if (event.position == pointer.position) return;
    event.id = pointer.id;
    // The exchange stores the new position and yields the old one: from (10, 10) to (13, 8) the
    // delta is (3, -2).
    event.delta = pointer.position - std::exchange(event.position, pointer.position);
    Hover(state, UiQuery::Raycast(pointer.position));
    if (!state.isDown) return;

    const bool isFar = glm::distance(event.position, event.pressPosition) >= DragThresholdPixels;
    // The move that crosses the threshold sends OnBeginDrag and then, on the next line, its own
    // OnDrag.
    if (!state.isDragging && event.dragged && isFar) BeginDrag(state);
    if (state.isDragging) Send(event.dragged, &PointerTarget::OnDrag, event);
    Gesture::Move(pointer);
}

void OnUp(Pointer pointer) {
    // Brings hover and drag up to the point of release first; at an unchanged position it does
    // nothing.
    OnMove(pointer);
    PointerState& state = pointers[pointer.id];
    state.isDown = false;
    const Handle<SceneObject> handler = std::exchange(state.pressHandler, nullptr);
    Send(handler, &PointerTarget::OnPointerUp, state.event);
    // A click needs the release over the same handler as the press, so sliding off a button
    // cancels it. Two nulls also match, but Send skips a null object.
    if (handler == UiQuery::HandlerOf(UiQuery::Raycast(pointer.position), Interest::Press)) {
        Send(handler, &PointerTarget::OnPointerClick, state.event);
    }
    if (std::exchange(state.isDragging, false)) Send(state.event.dragged, &PointerTarget::OnEndDrag, state.event);
    Gesture::Release(pointer);
}

void OnWheel(Vec2 position, float notches) {
    // Anything hit keeps the wheel from the gestures, even when no object there takes it.
    if (const Handle<SceneObject> hit = UiQuery::Raycast(position)) {
        Send(UiQuery::HandlerOf(hit, Interest::Wheel), &PointerTarget::OnWheel, notches);
    } else {
        Gesture::Wheel(position, notches);
    }
}

[[maybe_unused]] const Ref<Job> Routes[] = {Input::onPointerDown.Add(&OnDown), Input::onPointerMove.Add(&OnMove),
                                            Input::onPointerUp.Add(&OnUp), Input::onWheel.Add(&OnWheel)};
const FrameSystem Router(FramePhase::Input, nullptr, [] { pointers.clear(); });

}  // namespace

}  // namespace Platform
