/*
 * Routes pointer events to the enabled gestures and lets each kind decide what they mean. Press,
 * Move, Release and Wheel update a gesture's own record first and then call its virtual hook. A
 * hook may call Recognise, which fails the rivals that share a touch, or Fail, which empties the
 * gesture's own touches so that later moves and lifts of those pointers pass it by. OnEnable and
 * OnDisable keep the shared list that all of this walks.
 */
#include "platform/input/Gestures.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Screen.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"

namespace Platform {

REGISTER_COMPONENT(TapGesture);
REGISTER_COMPONENT(LongPressGesture);
REGISTER_COMPONENT(FlickGesture);
REGISTER_COMPONENT(TransformGesture);

namespace {

constexpr float StrayCentimetres = 0.3f;
constexpr double MultiTapSeconds = 0.4;
constexpr float ScalePerNotch = 1.25f;

std::vector<Handle<Gesture>> liveGestures;

// Handlers may enable and disable gestures.
template <class Action>
void ForEachLive(Action action) {
    // Walks a copy, so that handlers can change the list. Each gesture is checked again when its
    // turn comes, because an earlier one may have disabled or destroyed it; one enabled meanwhile
    // waits for the next event.
    for (const Ref<Gesture> gesture : std::vector(liveGestures)) {
        if (gesture && gesture->IsLive()) action(*gesture);
    }
}

}  // namespace

void Gesture::OnEnable() { liveGestures.emplace_back(this); }

void Gesture::OnDisable() {
    std::erase(liveGestures, this);
    // Lets a running transform report its end and a pending long press stop its timer.
    Fail();
}

// Stored on both sides, so that Recognise needs to look only at its own list.
void Gesture::AddFriendlyGesture(const Handle<Gesture>& other) {
    _friends.push_back(other);
    other->_friends.emplace_back(this);
}

Gesture::Touch* Gesture::_FindTouch(int id) {
    const auto found = std::ranges::find(_touches, id, &Touch::id);
    return found == _touches.end() ? nullptr : &*found;
}

// Measured straight from the start, not along the path. At 40 dots per centimetre the limit is 12
// pixels.
bool Gesture::HasStrayed(const Touch& touch) {
    return glm::distance(touch.start, touch.position) > StrayCentimetres * Screen::DotsPerCm();
}

void Gesture::Recognise() {
    ForEachLive([this](Gesture& other) {
        if (&other == this || std::count(_friends.begin(), _friends.end(), &other) > 0) return;
        // On a lift the touch has already left this gesture's list, while a rival whose turn is
        // still to come holds it; _lastId is what finds it there.
        const bool shares = std::ranges::any_of(
            other._touches, [this](const Touch& touch) { return touch.id == _lastId || _FindTouch(touch.id); });
        if (shares) other.Fail();
    });
}

void Gesture::Fail() {
    _touches.clear();
    OnFail();
}

void Gesture::Press(Pointer pointer, const Handle<SceneObject>& target) {
    ForEachLive([&](Gesture& gesture) {
        if (gesture.isScreenWide ? target != nullptr : !target || !target->IsWithin(gesture.Owner())) return;
        gesture._touches.push_back({pointer.id, pointer.position, pointer.position});
        gesture._lastId = pointer.id;
        gesture._screenPosition = pointer.position;
        gesture.OnTouchDown();
    });
}

void Gesture::Move(Pointer pointer) {
    ForEachLive([&](Gesture& gesture) {
        Touch* touch = gesture._FindTouch(pointer.id);
        // No touch is found when the gesture never took this pointer or has failed since.
        if (!touch || touch->position == pointer.position) return;
        gesture._screenPosition = touch->position = pointer.position;
        gesture._lastId = pointer.id;
        // Hands over a copy, because a hook that calls Fail clears the vector that `touch` points
        // into.
        gesture.OnTouchMove(Touch(*touch));
    });
}

void Gesture::Release(Pointer pointer) {
    ForEachLive([&](Gesture& gesture) {
        const Touch* touch = gesture._FindTouch(pointer.id);
        if (!touch) return;
        const Touch lifted = *touch;
        std::erase_if(gesture._touches, [&](const Touch& other) { return other.id == lifted.id; });
        gesture._lastId = pointer.id;
        gesture.OnTouchUp(lifted);
    });
}

void Gesture::Wheel(Vec2 position, float notches) {
    ForEachLive([&](Gesture& gesture) {
        if (!gesture.isScreenWide || !gesture._touches.empty()) return;
        gesture._screenPosition = position;
        gesture.OnWheel(notches);
    });
}

// A second finger fails the tap and clears both touches, so neither lift counts.
void TapGesture::OnTouchDown() {
    const bool isPinch = Touches().size() > 1;
    if (isPinch) Fail();
    // Counted from the last lift to this press: after a lift at 1.0 s, a press at 1.3 s continues
    // the series and one at 1.5 s starts over.
    if (Time::UnscaledNow() - _lastTapTime > MultiTapSeconds) _taps = 0;
    if (!isPinch) onTouchedDown();
}

void TapGesture::OnTouchMove(const Touch& touch) {
    if (HasStrayed(touch)) Fail();
}

void TapGesture::OnTouchUp(const Touch&) {
    _lastTapTime = Time::UnscaledNow();
    if (++_taps < numberOfTapsRequired) return;
    _taps = 0;
    Recognise();
    onTapped();
}

void LongPressGesture::OnTouchDown() {
    if (Touches().size() > 1) return Fail();
    _timer = After(this, timeToPress, Bind(this, [this] {
                       // Dropped first, so that a later OnFail finds no job to stop.
                       _timer = nullptr;
                       Recognise();
                       onLongPressed();
                   }));
}

void LongPressGesture::OnTouchMove(const Touch& touch) {
    if (HasStrayed(touch)) Fail();
}

void FlickGesture::OnTouchDown() {
    if (Touches().size() > 1) return Fail();
    _steps.clear();
    _previous = ScreenPosition();
}

void FlickGesture::OnTouchMove(const Touch& touch) {
    // The exchange gives the position before this move and stores the new one for the next.
    _steps.push_back({Time::UnscaledNow(), touch.position - std::exchange(_previous, touch.position)});
}

void FlickGesture::OnTouchUp(const Touch&) {
    _vector = {0, 0};
    for (const Step& step : _steps) {
        // With flickTime at 0.1 and a lift at 1.0 s, a step from 0.95 s counts and one from 0.85 s
        // does not.
        if (Time::UnscaledNow() - step.time <= flickTime) _vector += step.delta;
    }
    // The other axis goes before the length is taken: at 40 dots per centimetre, (30, 80) is too
    // short for a horizontal flick of 1 cm.
    if (direction == Direction::Horizontal) _vector.y = 0;
    if (direction == Direction::Vertical) _vector.x = 0;
    if (glm::length(_vector) < minDistance * Screen::DotsPerCm()) return;
    Recognise();
    onFlicked();
}

// Needs at least one touch. A spread of 0 stands for a single finger.
Vec2 TransformGesture::_Center() const {
    return _Spread() > 0 ? (Touches()[0].position + Touches()[1].position) / 2.f : Touches()[0].position;
}

float TransformGesture::_Spread() const {
    return allowsPinch && Touches().size() > 1 ? glm::distance(Touches()[0].position, Touches()[1].position) : 0;
}

// Called whenever a finger comes or goes, so that the jump of the center between one finger and
// the middle of two is not reported as movement.
void TransformGesture::_Rebase() {
    _center = _Center();
    _spread = _Spread();
}

void TransformGesture::OnTouchMove(const Touch& touch) {
    // The base stays put until the touch has strayed, so the first step covers the whole way from
    // it.
    if (!_isTransforming && !HasStrayed(touch)) return;
    const Vec2 center = _center;
    const float spread = _spread;
    _Rebase();
    // It starts where the finger came down, so that what was grabbed there is what moves.
    if (!_isTransforming) {
        _screenPosition = center;
        _isTransforming = true;
        Recognise();
        onTransformStarted();
    }
    _screenPosition = _center;
    // A spread going from 100 to 125 pixels gives 1.25.
    _Step(_center - center, spread > 0 && _spread > 0 ? _spread / spread : 1);
}

void TransformGesture::_Step(Vec2 deltaPosition, float deltaScale) {
    _deltaPosition = deltaPosition;
    _deltaScale = deltaScale;
    // A handler of the start may have disabled the gesture, and then the step is not raised.
    if (_isTransforming) onTransformed();
}

// After a pinch the finger that remains goes on panning from a new base.
void TransformGesture::OnTouchUp(const Touch&) { Touches().empty() ? OnFail() : _Rebase(); }

void TransformGesture::OnFail() {
    // Cleared before the event, so that an end is raised once, and only after a start.
    if (std::exchange(_isTransforming, false)) onTransformCompleted();
}

void TransformGesture::OnWheel(float notches) {
    if (!allowsPinch) return;
    // A step on its own: a start and an end would grab and drop whatever lies under the mouse.
    _deltaPosition = {0, 0};
    // Two notches give 1.5625, and one notch back gives 0.8.
    _deltaScale = std::pow(ScalePerNotch, notches);
    onTransformed();
}

}  // namespace Platform
