#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace Platform {

// Recognises one kind of touch. It sees the touches that land on the user interface at or below its
// object; or, when it is screen-wide, those that land on no user interface at all. The first gesture to
// recognise a touch takes it from all others that are not its friends.
class Gesture : public Component {
public:
    bool isScreenWide = false;
    FIELDS(isScreenWide);

    // Both may recognise the same touch.
    void AddFriendlyGesture(const Handle<Gesture>& other);
    // Of the touch, or between the two of a pinch.
    Vec2 ScreenPosition() const { return _screenPosition; }

    // ---- For the pointer router. `target` is the user-interface object that was hit, if any.

    static void Press(Pointer pointer, const Handle<SceneObject>& target);
    static void Move(Pointer pointer);
    static void Release(Pointer pointer);
    static void Wheel(Vec2 position, float notches);

protected:
    struct Touch {
        int id;
        Vec2 start;
        Vec2 position;
    };

    void OnEnable() override;
    void OnDisable() override;

    // In the order they came. A lifted one is gone by the time of OnTouchUp.
    const std::vector<Touch>& Touches() const { return _touches; }
    // Too far to still be a tap.
    static bool HasStrayed(const Touch& touch);
    void Recognise();
    // Ignores the present touches from here on.
    void Fail();

    Vec2 _screenPosition{0, 0};

private:
    virtual void OnTouchDown() {}
    virtual void OnTouchMove(const Touch&) {}
    virtual void OnTouchUp(const Touch&) {}
    virtual void OnFail() {}
    virtual void OnWheel(float) {}

    Touch* _FindTouch(int id);

    std::vector<Touch> _touches;
    int _lastId = 0;
    std::vector<Handle<Gesture>> _friends;
};

class TapGesture : public Gesture {
public:
    int numberOfTapsRequired = 1;
    FIELDS_AFTER(Gesture, numberOfTapsRequired);

    Listeners<> onTapped;
    // As the finger comes down, at ScreenPosition: what it lands on may have moved by the time it lifts.
    Listeners<> onTouchedDown;

private:
    void OnTouchDown() override;
    void OnTouchMove(const Touch& touch) override;
    void OnTouchUp(const Touch& touch) override;

    int _taps = 0;
    double _lastTapTime = 0;
};

class LongPressGesture : public Gesture {
public:
    float timeToPress = 0.65f;
    FIELDS_AFTER(Gesture, timeToPress);

    // While the finger is still down.
    Listeners<> onLongPressed;

private:
    void OnTouchDown() override;
    void OnTouchMove(const Touch& touch) override;
    void OnTouchUp(const Touch&) override { OnFail(); }
    void OnFail() override { StopAndClear(_timer); }

    Ref<Job> _timer;
};

// A touch that is lifted while it moves fast. It is reported after the end of the same touch's drag.
class FlickGesture : public Gesture {
public:
    NAMED_MEMBER_ENUM(Direction, int, Any, Horizontal, Vertical);

    Direction direction = Direction::Any;
    // The last `flickTime` seconds must cover `minDistance` centimetres.
    float flickTime = 0.1f;
    float minDistance = 1;
    FIELDS_AFTER(Gesture, direction, flickTime, minDistance);

    Listeners<> onFlicked;
    // In pixels.
    Vec2 ScreenFlickVector() const { return _vector; }

private:
    struct Step {
        double time;
        Vec2 delta;
    };

    void OnTouchDown() override;
    void OnTouchMove(const Touch& touch) override;
    void OnTouchUp(const Touch& touch) override;

    std::vector<Step> _steps;
    Vec2 _previous{0, 0};
    Vec2 _vector{0, 0};
};

// A pan with one finger, a pinch with two. The mouse wheel pinches a screen-wide one, in steps
// without a start or an end.
class TransformGesture : public Gesture {
public:
    bool allowsPinch = true;
    FIELDS_AFTER(Gesture, allowsPinch);

    Listeners<> onTransformStarted;
    Listeners<> onTransformed;
    Listeners<> onTransformCompleted;
    // Of the latest step, in pixels.
    Vec2 DeltaPosition() const { return _deltaPosition; }
    // Of the latest step; exactly 1 in a pan.
    float DeltaScale() const { return _deltaScale; }

private:
    void OnTouchDown() override { _Rebase(); }
    void OnTouchMove(const Touch& touch) override;
    void OnTouchUp(const Touch& touch) override;
    void OnFail() override;
    void OnWheel(float notches) override;

    Vec2 _Center() const;
    float _Spread() const;
    void _Rebase();
    void _Step(Vec2 deltaPosition, float deltaScale);

    Vec2 _center{0, 0};
    float _spread = 0;
    Vec2 _deltaPosition{0, 0};
    float _deltaScale = 1;
    bool _isTransforming = false;
};

}  // namespace Platform
