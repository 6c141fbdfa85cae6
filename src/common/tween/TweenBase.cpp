/*
 * Drives a tween's clock. StartBase waits for the delay and sets the tween playing; OnFrame then
 * turns elapsed time into a percentage, has the subclass apply it, and closes the pass. Finishing
 * waits one more frame, so that the end value can still be written.
 */
#include "common/tween/TweenBase.h"

#include "platform/anim/AnimationStep.h"

namespace Common::Utility::Tween {

// From 350 to 10 the difference is -340, so the angle runs over 20 degrees, from 350 up to 370;
// the result is not wrapped.
float TweenBase::clerp(float start, float end, float value) {
    if (end - start < -180) return start + (360 - start + end) * value;
    if (end - start > 180) return start - (360 - end + start) * value;
    return Lerp(start, end, value);
}

void TweenBase::ParamInitialized() {
    SpendTime = 0;
    isForward = true;
    isReady = false;
    percentage = 0;
    completeCount = 0;
    finished = false;
    isPlay = false;
}

Routine TweenBase::StartBase() {
    if (Delay() > 0) co_await tweenDelay();
    isPlay = true;
    TweenStart();
}

Routine TweenBase::tweenDelay() { co_await Seconds(Delay()); }

void TweenBase::TweenStart() {
    isReady = true;
    beforeTime = Time::Now();
}

void TweenBase::SetEasingFunction() {
    if (EnumInfo::Of<Ease>().Find(ToInt(param->easeType))) easing = param->easeType;
}

void TweenBase::OnFrame() {
    // Taken before the early returns, so paused time is not counted after Resume.
    const double previous = std::exchange(beforeTime, Time::Now());
    if (!isReady) return;
    if (finished) return _Finish();
    if (!isPlay) return;

    SpendTime = AdvanceTime(SpendTime, static_cast<float>(beforeTime - previous), TweenTime());
    const bool hasPassEnded = SpendTime >= TweenTime();
    percentage = hasPassEnded ? 1 : SpendTime / TweenTime();
    Apply();
    if (hasPassEnded) _EndPass();
}

void TweenBase::_EndPass() {
    SpendTime = 0;
    if (param->loopType == Tween::LoopType::PingPong) isForward = !isForward;
    const int wanted = param->loopType == Tween::LoopType::None ? 1 : param->repeatCount;
    if (wanted >= 1 && isForward) finished = ++completeCount >= wanted;
}

void TweenBase::_Finish() {
    isReady = false;
    if (!forceDeleteBlock && completeDelete) DestroyComponent();
    param->finishedCallback();
}

}  // namespace Common::Utility::Tween
