/*
 * Ends jobs once and ties them to an owner's life. BindTo enters a job with its owner, and Stop
 * withdraws it before running OnStop.
 */
#include "platform/base/Job.h"

#include "platform/base/Log.h"

namespace Platform {

namespace {

class DestroyHook final : public Job {
public:
    explicit DestroyHook(Callback<> callback) : _callback(std::move(callback)) {}

private:
    void OnStop() override { _callback = nullptr; }

    void OnOwnerEnd() override {
        // Stop empties _callback through OnStop, so the call needs its own copy.
        const Callback<> callback = _callback;
        Stop();
        Guarded([&] { callback.CallIfSet(); });
    }

    Callback<> _callback;
};

}  // namespace

void Job::Stop() {
    // Marks the job done before anything else runs, so a nested Stop returns here.
    if (std::exchange(_isDone, true)) return;
    // Keeps the job alive if _Forget or OnStop drops its last other Ref.
    const Ref<Job> pinned = this;
    // Before OnStop, which may let go of the owner's last Ref.
    if (Object* const owner = std::exchange(_owner, nullptr)) owner->_Forget(*this);
    OnStop();
}

void Job::BindTo(const Handle<Object>& owner) {
    if (_isDone) return;
    if (owner) {
        owner->_Adopt(*this);
    } else if (owner.IsExpired()) {
        OnOwnerEnd();
    }
}

void StopAndClear(Ref<Job>& job) {
    if (const Ref<Job> taken = std::exchange(job, nullptr)) taken->Stop();
}

Ref<Job> WhenDestroyed(const Handle<Object>& owner, Callback<> callback) {
    const Ref<Job> hook = Make<DestroyHook>(std::move(callback));
    hook->BindTo(owner);
    return hook;
}

}  // namespace Platform
