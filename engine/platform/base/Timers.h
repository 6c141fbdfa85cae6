#pragma once

#include <optional>
#include <type_traits>

#include "platform/base/Job.h"
#include "platform/base/Log.h"

// Each of these ends with its owner's life (pass nullptr for no owner) or when its job is stopped.
// Seconds are scaled game time. An exception ends one call, not the timer.
namespace Platform {

Ref<Job> After(const Handle<Object>& owner, double seconds, Callback<> callback);
Ref<Job> AfterFrames(const Handle<Object>& owner, int frames, Callback<> callback);

// First after one period, and at most once a frame. It keeps its beat, but does not make up for a long gap.
Ref<Job> Every(const Handle<Object>& owner, double seconds, Callback<> callback);
// From the next frame on.
Ref<Job> EveryFrame(const Handle<Object>& owner, Callback<> callback);

// Reports the value at once, then looks once a frame and reports each change.
// Both functions may capture `this` when `this` is the owner.
template <class Read, class Value = std::decay_t<std::invoke_result_t<Read&>>>
Ref<Job> Watch(const Handle<Object>& owner, Read read, std::type_identity_t<Callback<void(Value)>> report) {
    if (owner.IsExpired()) return EveryFrame(owner, {});
    Callback<> look = [read, report, last = std::optional<Value>()]() mutable {
        Value value = read();
        if (last && *last == value) return;
        last = value;
        report(value);
    };
    Guarded(look);
    return EveryFrame(owner, look);
}

}  // namespace Platform
