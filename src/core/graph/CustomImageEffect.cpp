/*
 * Moves an effect's strength linearly to 0 or 1, one fade at a time: a new fade stops the running
 * one and goes on from the value reached.
 */
#include "core/graph/CustomImageEffect.h"

#include "platform/anim/Tween.h"

namespace Common::Graph::Effects {

void CustomImageEffect::On(float time) { _FadeTo(1, time); }

void CustomImageEffect::Off(float time) { _FadeTo(0, time); }

void CustomImageEffect::_FadeTo(float target, float time) {
    StopAndClear(_fade);
    if (time == 0) {
        fadeValue = target;
        isOn = target == 1;
        return;
    }
    const float from = Clamp01(fadeValue);
    // The time shrinks with the distance left: On(2) from 0.25 takes 2 * 0.75 = 1.5 seconds.
    _fade = Tweens::Value(Owner(), from, target, {.seconds = time * std::abs(target - from), .ease = Ease::Linear},
                          Bind(this, [this](float value) { fadeValue = value; }),
                          Bind(this, [this, target] { isOn = target == 1; }));
    _fade->BindTo(this);
}

}  // namespace Common::Graph::Effects
