#pragma once

#include <vector>

#include "platform/base/Record.h"

namespace Platform {

// A smooth curve through keys, each with the slopes at which the curve arrives and leaves.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
        FIELDS(time, value, inTangent, outTangent);
    };

    static Curve Line(float startTime, float startValue, float endTime, float endValue);

    // Level before the first key and after the last; 0 without keys.
    float Evaluate(float time) const;

    // By rising time.
    std::vector<Key> keys;
    FIELDS(keys);
};

}  // namespace Platform
