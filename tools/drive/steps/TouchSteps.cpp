// What a player does.

#include <algorithm>
#include <cmath>
#include <map>

#include "drive/Touch.h"
#include "drive/View.h"
#include "platform/base/Screen.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"

namespace Drive {

namespace {

constexpr int DragFrames = 30;

void Tap(Journey& journey, Arguments& arguments) { Touch::Tap(journey, Touch::AwaitPlace(journey, arguments)); }

// As soon as it shows, as a player taps what the screen shows without knowing what still turns touches away.
void TapShown(Journey& journey, Arguments& arguments) {
    Touch::Tap(journey, Touch::AwaitShown(journey, arguments.Word()));
}

void DoubleTap(Journey& journey, Arguments& arguments) {
    const Vec2 point = Touch::AwaitPlace(journey, arguments);
    Touch::Tap(journey, point);
    Touch::Tap(journey, point);
}

// Two fingers down in the same frame, and up in the next.
void TapBoth(Journey& journey, Arguments& arguments) {
    const Vec2 first = Touch::AwaitPlace(journey, arguments);
    const Vec2 second = Touch::AwaitPlace(journey, arguments);
    Input::PointerDown({0, first});
    Input::PointerDown({1, second});
    journey.Step();
    Input::PointerUp({0, first});
    Input::PointerUp({1, second});
    journey.Step();
}

void TapUntil(Journey& journey, Arguments& arguments) {
    constexpr int FramesBetweenTaps = 20;
    const Vec2 point = Touch::AwaitPlace(journey, arguments);
    const std::string goal = arguments.Word();
    int frame = 0;
    journey.Await([&]() -> std::string {
        if (!View::Find(goal).empty()) return {};
        if (frame++ % FramesBetweenTaps == 0) {
            Input::PointerDown({0, point});
            Input::PointerUp({0, point});
        }
        return goal + " is not visible";
    });
}

void Hold(Journey& journey, Arguments& arguments) {
    const Vec2 point = Touch::AwaitPlace(journey, arguments);
    Touch::Tap(journey, point, RoundToInt(arguments.Number(1) * Time::FramesPerSecond));
}

void Drag(Journey& journey, Arguments& arguments) {
    const Vec2 from = Touch::AwaitPlace(journey, arguments);
    const float right = arguments.Number();
    const float down = arguments.Number();
    const bool rests = arguments.IsEmpty();
    Touch::Drag(journey, from, from + Vec2(right, -down), RoundToInt(arguments.Number(DragFrames)), rests);
}

void Pinch(Journey& journey, Arguments& arguments) {
    constexpr float StartReach = 120;
    const float factor = arguments.Number();
    const auto feed = [](void (*event)(Pointer), float reach) {
        event({0, Screen::Size() / 2.f - Vec2(reach, 0)});
        event({1, Screen::Size() / 2.f + Vec2(reach, 0)});
    };
    feed(Input::PointerDown, StartReach);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        feed(Input::PointerMove, StartReach * Lerp(1.f, factor, static_cast<float>(frame) / DragFrames));
        journey.Step();
    }
    feed(Input::PointerUp, StartReach * factor);
    journey.Step();
}

// The mouse wheel turned by so many notches, away from the player where positive, one a frame, over the middle of the
// screen or a place, as a desktop player zooms the farm.
void Wheel(Journey& journey, Arguments& arguments) {
    const float notches = arguments.Number();
    const Vec2 point = arguments.IsEmpty() ? Screen::Size() / 2.f : Touch::AwaitPlace(journey, arguments);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(notches))));
    for (int i = 0; i < steps; ++i) {
        Input::Wheel(point, notches / static_cast<float>(steps));
        journey.Step();
    }
}

void Type(Journey& journey, Arguments& arguments) {
    Touch::Tap(journey, Touch::AwaitPlace(journey, arguments));
    Input::PressKey(Key::SelectAll);
    Input::PressKey(Key::Backspace);
    Input::TypeText(arguments.Rest());
    Input::PressKey(Key::Escape);
    journey.Step();
}

// A letter a frame, as a desktop keyboard types them into the field that has it, which goes on being typed in.
void Letters(Journey& journey, Arguments& arguments) {
    for (const char32_t letter : Utf8::Decode(arguments.Rest())) {
        Input::TypeText(Utf8::Encode(std::u32string(1, letter)));
        journey.Step();
    }
}

// As the keyboard of a desktop sends them, to whatever listens.
void PressKey(Journey& journey, Arguments& arguments) {
    static const std::map<std::string, Key, std::less<>> Keys = {
        {"enter", Key::Enter}, {"escape", Key::Escape}, {"tab", Key::Tab},      {"backspace", Key::Backspace},
        {"left", Key::Left},   {"right", Key::Right},   {"up", Key::Up},        {"down", Key::Down},
        {"home", Key::Home},   {"end", Key::End},       {"delete", Key::Delete}};
    const bool withShift = arguments.Take("shift");
    const std::string name = arguments.Word();
    const auto key = Keys.find(name);
    if (key == Keys.end()) throw std::invalid_argument("no key is called " + name);
    Input::PressKey(key->second, withShift);
    journey.Step();
}

const StepDefinition Steps[] = {
    {"tap PLACE", Tap},
    {"tap-shown PATH", TapShown},
    {"doubletap PLACE", DoubleTap},
    {"tap-both PLACE PLACE", TapBoth},
    {"tap-until PLACE PATH", TapUntil},
    {"hold PLACE [SECONDS]", Hold},
    {"drag PLACE DX DY [FRAMES]", Drag},
    {"pinch FACTOR", Pinch},
    {"wheel NOTCHES [PLACE]", Wheel},
    {"type PLACE TEXT", Type},
    {"letters TEXT", Letters},
    {"key [shift] NAME", PressKey},
};

}  // namespace

}  // namespace Drive
