/*
 * Runs tweens: each turns the time since its start into a rate, and a write function turns the
 * rate into a value, position or scale. Start puts a RunningTween into `running`, which keeps it
 * alive until ForgetEnded drops it once done, and lets Stop find it by its object. Every ending
 * goes through Stop and OnStop, which clears the callbacks, so nothing is called afterwards.
 */
#include "platform/anim/Tween.h"

#include <vector>

#include "platform/anim/AnimationStep.h"
#include "platform/base/FrameLoop.h"
#include "platform/base/Time.h"

namespace Platform::Tweens {

namespace {

// Drives a rate from 0 to exactly 1.
class RunningTween final : public Job {
public:
    RunningTween(Handle<SceneObject> object, const Timing& timing, Callback<void(float)> onRate, Callback<> onEnd)
        : _object(std::move(object)), _timing(timing), _onRate(std::move(onRate)), _onEnd(std::move(onEnd)) {}

    bool Moves(const Handle<SceneObject>& object) const { return _object == object; }

    void Start() {
        _steps = EveryAnimationStep(Bind(this, &RunningTween::_Step));
        BindTo(_object);
    }

private:
    void OnStop() override {
        StopAndClear(_steps);
        _onRate = nullptr;
        _onEnd = nullptr;
    }

    void _Step() {
        const float end = _timing.delay + _timing.seconds;
        _elapsed = AdvanceTime(_elapsed, Time::Delta(), end);
        if (_elapsed < _timing.delay) return;

        const bool isLast = _elapsed >= end;
        try {
            // The last step passes 1 without easing, so a `seconds` of 0 never divides. With a
            // delay of 0.5 and 1 second, 0.75 elapsed gives 0.25 to the easing.
            _onRate(isLast ? 1 : Eased(_timing.ease, (_elapsed - _timing.delay) / _timing.seconds));
        } catch (...) {
            // Otherwise a failing write would run and throw again on the next frame.
            Stop();
            throw;
        }
        if (!isLast) return;
        // Stop clears _onEnd, so a copy is called. If _onRate stopped the tween itself, the copy
        // is empty and nothing runs.
        const Callback<> onEnd = _onEnd;
        Stop();
        onEnd.CallIfSet();
    }

    Handle<SceneObject> _object;
    Timing _timing;
    Callback<void(float)> _onRate;
    Callback<> _onEnd;
    Ref<Job> _steps;
    float _elapsed = 0;
};

std::vector<Ref<RunningTween>> running;

void ForgetEnded() {
    std::erase_if(running, [](const Ref<RunningTween>& tween) { return tween->IsDone(); });
}

void StopAll() {
    // The list is emptied first, so that stopping a tween cannot disturb the loop.
    for (const auto& tween : std::exchange(running, {})) tween->Stop();
}

const FrameSystem Bookkeeping(FramePhase::Animate, ForgetEnded, StopAll);

template <class T, class Write>
Ref<Job> Start(const Handle<SceneObject>& object, T from, T to, const Timing& timing, Write write, Callback<> onEnd) {
    // Lerp may round, so a rate of 1 hands out `to` itself.
    const auto onRate = [=](float rate) { write(rate == 1 ? to : Lerp(from, to, rate)); };
    const auto tween = Make<RunningTween>(object, timing, onRate, std::move(onEnd));
    running.push_back(tween);
    tween->Start();
    return tween;
}

}  // namespace

Ref<Job> Value(const Handle<SceneObject>& object, float from, float to, const Timing& timing,
               Callback<void(float)> onStep, Callback<> onEnd) {
    const auto write = [onStep](float value) { onStep.CallIfSet(value); };
    return Start(object, from, to, timing, write, std::move(onEnd));
}

Ref<Job> MoveLocal(const Handle<SceneObject>& object, Vec2 to, const Timing& timing, Callback<> onEnd) {
    const auto write = [object](Vec2 position) { object->SetLocalPosition(position); };
    return Start(object, Vec2(object->LocalPosition()), to, timing, write, std::move(onEnd));
}

Ref<Job> Scale(const Handle<SceneObject>& object, Vec3 to, const Timing& timing, Callback<> onEnd) {
    const auto write = [object](Vec3 scale) { object->SetLocalScale(scale); };
    return Start(object, object->LocalScale(), to, timing, write, std::move(onEnd));
}

void Stop(const Handle<SceneObject>& object) {
    // Loops over a copy, as what a stopped tween lets go of may change `running`.
    for (const auto& tween : std::vector(running)) {
        if (tween->Moves(object)) tween->Stop();
    }
}

}  // namespace Platform::Tweens
