#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Enum.h"

namespace Platform {

NAMED_ENUM(Ease, int, Linear, Spring, EaseInSine, EaseOutSine, EaseInOutSine, EaseInQuad, EaseOutQuad, EaseInOutQuad,
           EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint,
           EaseOutQuint, EaseInOutQuint, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc,
           EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseInBounce,
           EaseOutBounce, EaseInOutBounce);

// How far along the way the curve is at `t`, from 0 to 1. Some curves overshoot, and the exponential
// ones miss an end by 1/1024. A value that is no member counts as Linear.
float Eased(Ease ease, float t);
// By name, in any case: "easeOutSine", "EaseInSine", "linear". Nothing for a name that is no curve.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace Platform
