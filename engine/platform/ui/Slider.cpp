#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/UiQuery.h"

namespace Platform {

REGISTER_COMPONENT(Slider);

namespace {

int AxisOf(Track::Direction direction) {
    return direction == Track::Direction::BottomToTop || direction == Track::Direction::TopToBottom;
}

bool IsReversed(Track::Direction direction) {
    return direction == Track::Direction::RightToLeft || direction == Track::Direction::TopToBottom;
}

}  // namespace

// A gauge inside a button or a list leaves the touch to those.
bool Track::Takes(Interest interest) const { return interest != Interest::Wheel && IsInteractable(); }

float Track::FractionAt(Vec2 screenPoint, const Handle<SceneObject>& part) const {
    const SceneObject& area = part && part->Parent() ? *part->Parent() : *Owner();
    const int axis = AxisOf(direction);
    const Rect rect = area.LocalRect();
    const float length = std::max(rect.Size()[axis], 1.f);
    const float fraction = (UiQuery::ScreenToLocal(area, screenPoint) - rect.Min())[axis] / length;
    return IsReversed(direction) ? 1 - fraction : fraction;
}

void Track::Span(const Handle<SceneObject>& part, float from, float to) const {
    if (!part) return;
    const int axis = AxisOf(direction);
    Vec2 min = part->AnchorMin();
    Vec2 max = part->AnchorMax();
    min[axis] = IsReversed(direction) ? 1 - to : from;
    max[axis] = IsReversed(direction) ? 1 - from : to;
    part->SetAnchors(min, max);
}

Slider::Slider() { disabledColor = pressedColor = Color::White(); }

float Slider::NormalizedValue() const {
    return _maxValue > _minValue ? Clamp01((_value - _minValue) / (_maxValue - _minValue)) : 0;
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) value = _minValue;
    _value = Clamp(wholeNumbers ? std::nearbyint(value) : value, _minValue, _maxValue);
    const float fraction = NormalizedValue();
    Span(handle, fraction, fraction);
    Span(fill, 0, fraction > 0 ? std::max(fraction, minFill) : 0);
    if (fill) fill->SetActive(fraction > 0);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Track::OnPointerDown(event);
    if (!IsInteractable()) return;
    // The handle's travel stops half a handle short of the track's ends, so that a press on the track's first
    // pixels lies before it and read as none: read by the whole track there, it gives the least values.
    float fraction = FractionAt(event.position, handle ? handle : fill);
    if (fraction <= 0) fraction = std::max(FractionAt(event.position, nullptr), 0.f);
    SetNormalizedValue(fraction);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetNormalizedValue(FractionAt(event.position, handle ? handle : fill));
}

}  // namespace Platform
