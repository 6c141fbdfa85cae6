#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Listeners.h"
#include "platform/base/Math.h"

namespace Platform {

// A finger, or the mouse. Positions are screen pixels, y up.
struct Pointer {
    int id = 0;
    Vec2 position{0, 0};
};

enum class Key { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Escape, Tab, SelectAll, Copy, Cut, Paste };

// Raw input. The window, or a test, feeds it; the events are raised at the start of the next frame.
namespace Input {

void PointerDown(Pointer pointer);
// Also while nothing is pressed.
void PointerMove(Pointer pointer);
void PointerUp(Pointer pointer);
// Positive notches are away from the user.
void Wheel(Vec2 position, float notches);
void PressKey(Key key, bool withShift = false);
void TypeText(std::string text);
// What an input method is composing, before it is typed.
void Compose(std::string text);

// Every event, whatever lies under the pointer.
inline Listeners<Pointer> onPointerDown;
inline Listeners<Pointer> onPointerMove;
inline Listeners<Pointer> onPointerUp;
inline Listeners<Vec2, float> onWheel;
inline Listeners<Key, bool> onKey;
inline Listeners<std::string> onText;
inline Listeners<std::string> onCompose;

// How many pointers are down.
int PressedCount();
// How many have come down since the start.
std::int64_t DownCount();
// How many came down at the start of this frame, whether or not they have been lifted since: a click's press and
// release may land in one frame, and then no pointer is down when the frame looks.
int DownsThisFrame();
// How many events of any kind have been raised since the start.
std::int64_t EventCount();
// Of the latest pointer event.
Vec2 PointerPosition();

// Where on the screen text is being edited, if anywhere: the window places the input method there.
inline std::optional<Rect> textArea;

}  // namespace Input

}  // namespace Platform
