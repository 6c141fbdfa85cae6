/*
 * Finds the two keys around a time and blends their values and slopes into one smooth value.
 */
#include "platform/anim/Curve.h"

#include <algorithm>

namespace Platform {

Curve Curve::Line(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at the same time would divide by zero; Evaluate never blends between such a pair.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so the key before it is at or before the time, and span is above 0.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment.
    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    // Vanishes at both ends, so the curve meets each key's value exactly.
    const float bend = t * (1 - t) * ((1 - t) * previous.outTangent - t * next->inTangent);
    return Lerp(previous.value, next->value, t * t * (3 - 2 * t)) + span * bend;
}

}  // namespace Platform
