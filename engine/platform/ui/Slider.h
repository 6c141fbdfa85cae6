#pragma once

#include "platform/ui/Selectable.h"

namespace Platform {

// What sliders and scrollbars share: a handle that moves within its parent's rectangle.
class Track : public Selectable {
public:
    NAMED_MEMBER_ENUM(Direction, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    Direction direction = Direction::LeftToRight;
    Handle<SceneObject> handle;
    FIELDS_AFTER(Selectable, direction, handle);

    // Also for changes made by code.
    Listeners<float> onValueChanged;

    bool Takes(Interest interest) const override;

protected:
    // Where the screen point lies along the part's parent (or this object): 0 at the start, 1 at the end.
    float FractionAt(Vec2 screenPoint, const Handle<SceneObject>& part) const;
    // Anchors the part to that stretch of its parent.
    void Span(const Handle<SceneObject>& part, float from, float to) const;
};

// With `interactable` off it serves as a gauge.
class Slider : public Track {
public:
    Slider();

    // Stretched from the start to the value, and hidden at the minimum.
    Handle<SceneObject> fill;
    bool wholeNumbers = false;
    // A value above the minimum fills at least this part of the track: a gauge's last few points would otherwise
    // draw a sliver that reads as empty.
    float minFill = 0;
    FIELDS_AFTER(Track, fill, wholeNumbers, minFill, _minValue, _maxValue, _value);

    float Value() const { return _value; }
    // Clamped.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_minValue, _maxValue, fraction)); }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { SetValueWithoutNotify(_value); }

private:
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
};

}  // namespace Platform
