#pragma once

#include <vector>

#include "platform/base/Job.h"
#include "platform/base/Log.h"

namespace Platform {

// The untyped half of Listeners.
class AnyListeners {
public:
    AnyListeners() = default;
    AnyListeners(const AnyListeners&) = delete;
    AnyListeners& operator=(const AnyListeners&) = delete;
    ~AnyListeners();

    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    void Clear();

protected:
    struct Entry : Job {
        void OnStop() override;

        AnyCallback callback;
        // Told when it stops, while it is in the list.
        AnyListeners* list = nullptr;
    };

    Ref<Job> _Add(const Handle<Object>& owner, const AnyCallback& callback);
    void _Remove(const AnyCallback& callback);

    std::vector<Ref<Entry>> _entries;
    // Entries stopped since the stopped ones were last dropped: while there are none, adding need not look for them,
    // which a long list, such as the animation steps of a large farm, would make slow.
    int _stopped = 0;
};

// A list of callbacks that may change, or be destroyed, while it runs: a listener added meanwhile
// waits for the next call, and one removed meanwhile is skipped. An exception ends only its listener.
template <class... Args>
class Listeners : public AnyListeners {
public:
    using Listener = Callback<void(Args...)>;

    // Stays until it is removed, its job is stopped, or the life of its Bind target ends.
    Ref<Job> Add(const Listener& listener) { return _Add(nullptr, listener); }
    // Also ends with the owner's life.
    Ref<Job> Add(const Handle<Object>& owner, const Listener& listener) { return _Add(owner, listener); }
    // Removes the newest equal listener.
    void Remove(const Listener& listener) { _Remove(listener); }

    void operator()(Args... args) const {
        if (_entries.empty()) return;
        for (const Ref<Entry>& entry : std::vector(_entries)) {
            if (entry->IsDone()) continue;
            Listener listener;
            static_cast<AnyCallback&>(listener) = entry->callback;
            Guarded([&] { listener(args...); });
        }
    }
};

}  // namespace Platform
