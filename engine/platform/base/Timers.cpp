/*
 * Builds timers out of routines: each public function starts a coroutine that waits and then calls
 * back, once or in an endless loop, and returns its job. The coroutines take their parameters by
 * value, because they go on using them after the function that started them has returned.
 */
#include "platform/base/Timers.h"

#include <cmath>

#include "platform/base/Routine.h"
#include "platform/base/Time.h"

namespace Platform {

namespace {

Routine CallAfterSeconds(double seconds, Callback<> callback) {
    co_await Seconds(seconds);
    callback.CallIfSet();
}

Routine CallAfterFrames(int frames, Callback<> callback) {
    co_await Frames(frames);
    callback.CallIfSet();
}

Routine Repeat(double period, Callback<> callback) {
    double next = Time::Now() + period;
    while (true) {
        co_await Seconds(next - Time::Now());
        // The guard keeps an exception from ending the loop, and with it the timer.
        Guarded([&] { callback.CallIfSet(); });
        next += period;
        // Beats missed in a long gap are skipped in whole periods. With period 1, next 3 and now
        // 5.5, ceil(2.5) adds 3, and the next call is due at 6.
        if (period > 0 && next < Time::Now()) next += std::ceil((Time::Now() - next) / period) * period;
    }
}

Routine RepeatEachFrame(Callback<> callback) {
    while (true) {
        co_await NextFrame();
        Guarded([&] { callback.CallIfSet(); });
    }
}

}  // namespace

Ref<Job> After(const Handle<Object>& owner, double seconds, Callback<> callback) {
    return StartRoutine(owner, CallAfterSeconds(seconds, std::move(callback)));
}

Ref<Job> AfterFrames(const Handle<Object>& owner, int frames, Callback<> callback) {
    return StartRoutine(owner, CallAfterFrames(frames, std::move(callback)));
}

Ref<Job> Every(const Handle<Object>& owner, double seconds, Callback<> callback) {
    return StartRoutine(owner, Repeat(seconds, std::move(callback)));
}

Ref<Job> EveryFrame(const Handle<Object>& owner, Callback<> callback) {
    return StartRoutine(owner, RepeatEachFrame(std::move(callback)));
}

}  // namespace Platform
