/*
 * Holds incoming input as closures and raises it in order, once per frame. The pressed set, the
 * counts and the last position change as an event is raised, not as it is fed, so they agree with
 * what listeners have been told.
 */
#include "platform/input/Input.h"

#include <set>

#include "platform/base/FrameLoop.h"

namespace Platform::Input {

namespace {

std::vector<Callback<>> queue;
std::set<int> pressed;
std::int64_t downs = 0;
std::int64_t downsThisFrame = 0;
std::int64_t raised = 0;
Vec2 lastPosition{0, 0};

void Dispatch() {
    const std::int64_t before = downs;
    // The queue is emptied before the loop, so an event fed by a listener waits for the next
    // dispatch.
    for (const Callback<>& event : std::exchange(queue, {})) {
        ++raised;
        event();
    }
    downsThisFrame = downs - before;
}

// The running totals stay, as they count from the start of the program.
void Reset() {
    queue.clear();
    pressed.clear();
    downsThisFrame = 0;
    textArea.reset();
}

const FrameSystem Events(FramePhase::Input, Dispatch, Reset);

}  // namespace

void PointerDown(Pointer pointer) {
    queue.emplace_back([pointer] {
        lastPosition = pointer.position;
        // A second press of an id that is already down only updates the position.
        if (!pressed.insert(pointer.id).second) return;
        ++downs;
        onPointerDown(pointer);
    });
}

void PointerMove(Pointer pointer) {
    queue.emplace_back([pointer] {
        lastPosition = pointer.position;
        onPointerMove(pointer);
    });
}

void PointerUp(Pointer pointer) {
    queue.emplace_back([pointer] {
        lastPosition = pointer.position;
        // A lift without a known press, as after a Reset, raises nothing.
        if (pressed.erase(pointer.id)) onPointerUp(pointer);
    });
}

void Wheel(Vec2 position, float notches) {
    queue.emplace_back([=] { onWheel(position, notches); });
}

void PressKey(Key key, bool withShift) {
    queue.emplace_back([=] { onKey(key, withShift); });
}

void TypeText(std::string text) {
    queue.emplace_back([text] { onText(text); });
}

void Compose(std::string text) {
    queue.emplace_back([text] { onCompose(text); });
}

int PressedCount() { return CountOf(pressed); }
std::int64_t DownCount() { return downs; }
int DownsThisFrame() { return static_cast<int>(downsThisFrame); }
std::int64_t EventCount() { return raised; }
Vec2 PointerPosition() { return lastPosition; }

}  // namespace Platform::Input
