/*
 * Carries four numbers from one end to the other and hands them to the subclass through Write.
 * OnBegin either starts the tween or shows its start value, unless someone has started it already;
 * Restart does the whole sequence again at any time.
 */
#include "common/tween/TweenValue.h"

namespace Common::Utility::Tween {

void TweenValue::Initialize(Vector4 from, Vector4 to, const Ref<Tween::Param>& newParam) {
    fromValue = from;
    toValue = to;
    param = newParam;
    SetEasingFunction();
    Apply();
}

void TweenValue::Apply() {
    const float eased = Eased(easing, Rate());
    for (std::size_t i = 0; i < resultValue.size(); ++i) {
        // The end value is copied rather than computed, so rounding cannot leave the tween just
        // short of it.
        resultValue[i] = eased == 1 ? toValue[i] : Lerp(fromValue[i], toValue[i], eased);
    }
}

void TweenValue::OnBegin() {
    Prepare();
    // Whoever started it before its first frame has chosen its direction.
    if (isReady || std::ranges::any_of(_pendingStarts, [](const Ref<Job>& start) { return !start->IsDone(); })) return;
    if (startSoon) {
        Initialize(StartValue(), EndValue(), param);
        Write(resultValue);
        _StartAfterDelay();
    } else {
        resultValue = StartValue();
        if (ShowsStartWhileIdle()) Write(resultValue);
    }
}

void TweenValue::OnFrame() {
    TweenBase::OnFrame();
    if (isReady) Write(resultValue);
}

void TweenValue::Prepare() {
    if (!std::exchange(_isPrepared, true)) FindTargets();
}

void TweenValue::Restart(Vector4 from, Vector4 to) {
    Prepare();
    // The clock is reset before Initialize, whose Apply reads the progress; otherwise the first
    // value would come from the old position.
    ParamInitialized();
    Initialize(from, to, param);
    OnRestart();
    _StartAfterDelay();
}

void TweenValue::CancelPendingStarts() {
    for (const Ref<Job>& start : _pendingStarts) start->Stop();
}

void TweenValue::_StartAfterDelay() {
    std::erase_if(_pendingStarts, [](const Ref<Job>& start) { return start->IsDone(); });
    _pendingStarts.push_back(StartRoutineWhileActive(StartBase()));
}

}  // namespace Common::Utility::Tween
