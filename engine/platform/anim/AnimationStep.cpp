/*
 * One shared list of callbacks runs in the Animate phase, and playing clocks advance by a sum that
 * can snap to their end.
 */
#include "platform/anim/AnimationStep.h"

#include <cmath>

#include "platform/base/FrameLoop.h"
#include "platform/base/Listeners.h"

namespace Platform {

namespace {

constexpr float RoundingSeconds = 0.0002f;

Listeners<> steps;
const FrameSystem Animations(FramePhase::Animate, [] { steps(); }, [] { steps.Clear(); });

}  // namespace

Ref<Job> EveryAnimationStep(const Callback<>& step) { return steps.Add(step); }

float AdvanceTime(float time, float step, float end) {
    const float sum = time + step;
    // Only a time still before the end may snap, so one already past it goes on growing.
    return time < end && std::abs(end - sum) < RoundingSeconds ? end : sum;
}

}  // namespace Platform
