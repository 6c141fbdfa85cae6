/*
 * Runs tweens as jobs on the animation steps. The public functions note where the value starts,
 * wrap the write in a callback that takes a rate, and hand it to a RunningTween. The `running`
 * list holds a reference to each tween, so a caller need not keep the returned job. Stop searches
 * that list by object, and ForgetEnded clears the finished ones out of it.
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
    // Lets go of the callbacks, and so of whatever they captured, even if someone still holds the
    // job.
    void OnStop() override {
        StopAndClear(_steps);
        _onRate = nullptr;
        _onEnd = nullptr;
    }

    void _Step() {
        const float end = _timing.delay + _timing.seconds;
        _elapsed = AdvanceTime(_elapsed, Time::Delta(), end);
        if (_elapsed < _timing.delay) return;

        // With no seconds to run, the first step past the delay is already the last, so the
        // division below never meets a zero.
        const bool isLast = _elapsed >= end;
        try {
            // With a delay of 1 and 2 seconds to run, an elapsed time of 2 gives 0.5 before
            // easing. The last step bypasses the easing to give exactly 1.
            _onRate(isLast ? 1 : Eased(_timing.ease, (_elapsed - _timing.delay) / _timing.seconds));
        } catch (...) {
            // Stopped first, so that a callback that throws is not called again on the next step.
            Stop();
            throw;
        }
        if (!isLast) return;
        // Copied because Stop clears the member. The tween has ended by the time the callback
        // runs, so that may start another on the same object.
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
    // The list is emptied before the first stop, so nothing that a stop sets off can disturb the
    // loop.
    for (const auto& tween : std::exchange(running, {})) tween->Stop();
}

const FrameSystem Bookkeeping(FramePhase::Animate, ForgetEnded, StopAll);

template <class T, class Write>
Ref<Job> Start(const Handle<SceneObject>& object, T from, T to, const Timing& timing, Write write, Callback<> onEnd) {
    // Lerp may round, so a rate of 1 hands out the target itself.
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
    // The start is read here, at the call, so a move during the delay is undone by the first
    // write.
    return Start(object, Vec2(object->LocalPosition()), to, timing, write, std::move(onEnd));
}

Ref<Job> Scale(const Handle<SceneObject>& object, Vec3 to, const Timing& timing, Callback<> onEnd) {
    const auto write = [object](Vec3 scale) { object->SetLocalScale(scale); };
    return Start(object, object->LocalScale(), to, timing, write, std::move(onEnd));
}

Ref<Job> Move(const Handle<SceneObject>& object, Vec3 to, const Timing& timing, Callback<> onEnd) {
    const auto write = [object](Vec3 position) { object->SetPosition(position); };
    return Start(object, object->Position(), to, timing, write, std::move(onEnd));
}

namespace {

// Catmull-Rom through every point, with a mirrored point beyond each end so that the ends are passed too.
// A rate beyond 0 to 1, from an easing that overshoots, carries on along the end pieces.
Vec3 PointOnPath(const std::vector<Vec3>& points, float rate) {
    const int pieces = CountOf(points) - 1;
    if (pieces < 1) return points.front();
    const float along = rate * static_cast<float>(pieces);
    // Clamped so that the end belongs to the last piece: with 3 pieces, rate 1 gives piece 2 and u
    // = 1, and rate 1.1 gives piece 2 and u = 1.3.
    const int piece = Clamp(FloorToInt(along), 0, pieces - 1);
    const float u = along - static_cast<float>(piece);
    const auto at = [&](int i) {
        if (i < 0) return points[0] * 2.f - points[1];
        if (i > pieces) return points[pieces] * 2.f - points[pieces - 1];
        return points[i];
    };
    const Vec3 a = at(piece - 1), b = at(piece), c = at(piece + 1), d = at(piece + 2);
    // At u = 0 this comes to b and at u = 1 to c, so neighbouring pieces meet at their shared
    // point.
    return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) + (2.f * a - 5.f * b + 4.f * c - d) * (u * u) +
                   (-a + c) * u + 2.f * b);
}

}  // namespace

Ref<Job> MovePath(const Handle<SceneObject>& object, std::vector<Vec3> path, const Timing& timing, Callback<> onEnd) {
    // The curve begins where the object is. This also leaves at least one point for back() when
    // the path is empty.
    path.insert(path.begin(), object->Position());
    const Vec3 end = path.back();
    const auto onRate = [object, path = std::move(path), end](float rate) {
        object->SetPosition(rate == 1 ? end : PointOnPath(path, rate));
    };
    const auto tween = Make<RunningTween>(object, timing, onRate, std::move(onEnd));
    running.push_back(tween);
    tween->Start();
    return tween;
}

void Stop(const Handle<SceneObject>& object) {
    // Goes through a copy, so that a change to the list during a stop cannot upset the loop.
    // Stopped tweens stay listed until ForgetEnded runs.
    for (const auto& tween : std::vector(running)) {
        if (tween->Moves(object)) tween->Stop();
    }
}

}  // namespace Platform::Tweens
