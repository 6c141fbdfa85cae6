#pragma once

#include "platform/base/Job.h"

namespace Platform {

// Calls back in the Animate phase of every frame, until the job is stopped or the life of the
// callback's Bind target ends.
Ref<Job> EveryAnimationStep(const Callback<>& step);

// Adds a step to a playing time. A sum that misses `end` only by rounding lands on it, so that
// half a second is always thirty frames.
float AdvanceTime(float time, float step, float end);

}  // namespace Platform
