/*
 * Keeps a list of callbacks, each in a Job that its caller, its owner or the callback's target can
 * end. Ended entries stay in the list, skipped by Count and _Remove, until _Add prunes them.
 */
#include "platform/base/Listeners.h"

#include <algorithm>

namespace Platform {

namespace {

constexpr std::size_t MinPruneAt = 16;

}  // namespace

void AnyListeners::Entry::OnStop() { callback = {}; }

AnyListeners::~AnyListeners() { Clear(); }

int AnyListeners::Count() const {
    return static_cast<int>(std::ranges::count_if(_entries, [](const Ref<Entry>& entry) { return !entry->IsDone(); }));
}

void AnyListeners::Clear() {
    for (const Ref<Entry>& entry : std::exchange(_entries, {})) entry->Stop();
}

Ref<Job> AnyListeners::_Add(const Handle<Object>& owner, const AnyCallback& callback) {
    if (_entries.size() >= _pruneAt) {
        std::erase_if(_entries, [](const Ref<Entry>& entry) { return entry->IsDone(); });
        // With 40 left the next prune waits for 80 entries, so its cost spreads over the adds
        // between.
        _pruneAt = std::max<std::size_t>(MinPruneAt, 2 * _entries.size());
    }
    const auto entry = Make<Entry>();
    entry->callback = callback;
    _entries.push_back(entry);
    if (!callback) entry->Stop();
    entry->BindTo(owner);
    entry->BindTo(callback.Target());
    return entry;
}

void AnyListeners::_Remove(const AnyCallback& callback) {
    // Newest first, and only one: a callback added twice takes two removals.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (!_entries[i]->IsDone() && _entries[i]->callback == callback) return _entries[i]->Stop();
    }
}

}  // namespace Platform
