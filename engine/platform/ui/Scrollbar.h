#pragma once

#include "platform/ui/Slider.h"

namespace Platform {

class Scrollbar : public Track {
public:
    FIELDS_AFTER(Track, _value, _size);

    // From 0 to 1.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The handle's share of the track.
    void SetSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { SetValueWithoutNotify(_value); }

private:
    float _value = 0;
    float _size = 0.2f;
    // From the handle's start to where it is held, as a share of the track.
    float _grip = 0;
};

}  // namespace Platform
