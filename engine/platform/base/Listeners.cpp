/*
 * Keeps callbacks as jobs in a list, where a stopped one stays, emptied and uncounted, until a
 * later _Add sweeps it out.
 */
#include "platform/base/Listeners.h"

#include <algorithm>

namespace Platform {

void AnyListeners::Entry::OnStop() {
    callback = {};
    if (list) ++list->_stopped;
}

AnyListeners::~AnyListeners() { Clear(); }

int AnyListeners::Count() const {
    return static_cast<int>(std::ranges::count_if(_entries, [](const Ref<Entry>& entry) { return !entry->IsDone(); }));
}

void AnyListeners::Clear() {
    // The list is emptied first, so whatever stopping sets off cannot disturb this loop.
    for (const Ref<Entry>& entry : std::exchange(_entries, {})) {
        entry->list = nullptr;
        entry->Stop();
    }
    _stopped = 0;
}

Ref<Job> AnyListeners::_Add(const Handle<Object>& owner, const AnyCallback& callback) {
    if (_stopped > 0) {
        std::erase_if(_entries, [](const Ref<Entry>& entry) {
            if (!entry->IsDone()) return false;
            // A job still held elsewhere must not point to a list that may be gone.
            entry->list = nullptr;
            return true;
        });
        _stopped = 0;
    }
    const auto entry = Make<Entry>();
    entry->callback = callback;
    entry->list = this;
    _entries.push_back(entry);
    // An empty callback gives a job that is already stopped.
    if (!callback) entry->Stop();
    entry->BindTo(owner);
    entry->BindTo(callback.Target());
    return entry;
}

void AnyListeners::_Remove(const AnyCallback& callback) {
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (!_entries[i]->IsDone() && _entries[i]->callback == callback) return _entries[i]->Stop();
    }
}

}  // namespace Platform
