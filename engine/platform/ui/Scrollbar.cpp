/*
 * Turns a value and a handle size into the stretch that the handle covers, and a pointer's place
 * back into the value.
 */
#include "platform/ui/Scrollbar.h"

namespace Platform {

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::SetValueWithoutNotify(float value) {
    _value = Clamp01(value);
    // The start travels only over what the handle leaves free: value 0.5 and size 0.2 cover 0.4 to
    // 0.6.
    const float start = _value * (1 - _size);
    Span(handle, start, start + _size);
}

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged(_value);
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    SetValueWithoutNotify(_value);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Track::OnPointerDown(event);
    _grip = FractionAt(event.position, handle) - _value * (1 - _size);
    if (_grip >= 0 && _grip <= _size) return;
    // Beside the handle: it jumps under the pointer.
    _grip = _size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle that fills the track has no travel to divide by.
    if (IsInteractable() && _size < 1) SetValue((FractionAt(event.position, handle) - _grip) / (1 - _size));
}

}  // namespace Platform
