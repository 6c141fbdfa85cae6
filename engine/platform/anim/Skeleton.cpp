/*
 * Keeps one current entry with a queue behind it, and moves them on a step at a time. Advance adds
 * time to the current entry, raises the events it passed, reports a finished pass and then may
 * hand over to the queue. Listeners run in the middle of this and may call SetAnimation, so the
 * code checks again that the entry is still the current one before it goes on.
 */
#include "platform/anim/Skeleton.h"

#include <cmath>

#include "platform/anim/AnimationStep.h"
#include "platform/base/Time.h"
#include "platform/render/Sprite.h"

namespace Platform {

TrackEntry::TrackEntry(Ref<Rig> rig, const Rig::Animation& animation, std::string name, bool loop)
    : loop(loop), _rig(std::move(rig)), _animation(animation), _name(std::move(name)) {}

float TrackEntry::_PoseTime() const {
    // A loop wraps, so 5 seconds into a 2-second animation poses it at 1; otherwise the last pose
    // is held.
    return loop ? std::fmod(trackTime, AnimationEnd()) : std::min(trackTime, AnimationEnd());
}

int TrackEntry::_Passes() const { return loop ? FloorToInt(trackTime / AnimationEnd()) : IsComplete(); }

Ref<TrackEntry> Skeleton::SetAnimation(std::string_view animationName, bool isLooping) {
    const Ref<TrackEntry> entry = _MakeEntry(animationName, isLooping);
    if (!entry) return nullptr;
    _queue.clear();
    _current = entry;
    return entry;
}

Ref<TrackEntry> Skeleton::AddAnimation(std::string_view animationName, bool isLooping, float delay) {
    if (!_current) return SetAnimation(animationName, isLooping);
    const Ref<TrackEntry> entry = _MakeEntry(animationName, isLooping);
    if (!entry) return nullptr;
    entry->_delay = delay;
    _queue.push_back(entry);
    return entry;
}

void Skeleton::PlayStartAnimation() {
    if (!_current) SetAnimation(animation, loop);
}

void Skeleton::DropListeners() {
    onComplete.Clear();
    onEvent.Clear();
}

void Skeleton::Advance() {
    // Listeners may replace the entry at any point below.
    const Ref<TrackEntry> entry = _current;
    if (!entry) return;

    const float length = entry->AnimationEnd();
    const float from = entry->trackTime;
    // Setting trackTime back lowers this count, so that passes played again are reported again.
    entry->_reportedPasses = std::min(entry->_reportedPasses, entry->_Passes());
    entry->trackTime = AdvanceTime(from, Time::Delta() * entry->timeScale, length);
    // Settled before the listeners run: an entry that one of them adds to an empty queue waits for
    // a later step.
    const bool isDueToEnd = !_queue.empty() && entry->trackTime >= length + _queue.front()->_delay;

    _RaiseEvents(entry, from, entry->trackTime);
    if (_current == entry && entry->_Passes() > entry->_reportedPasses) {
        entry->_reportedPasses = entry->_Passes();
        onComplete(entry);
    }
    if (isDueToEnd && _current == entry) {
        _current = _queue.front();
        _queue.erase(_queue.begin());
    }
}

Ref<TrackEntry> Skeleton::_MakeEntry(std::string_view animationName, bool isLooping) const {
    const Rig::Animation* found = rig ? rig->FindAnimation(animationName) : nullptr;
    return found ? Make<TrackEntry>(rig, *found, std::string(animationName), isLooping) : nullptr;
}

void Skeleton::_RaiseEvents(const Ref<TrackEntry>& entry, float from, float to) {
    const float length = entry->AnimationEnd();
    for (const auto& event : entry->_animation.events.keys) {
        // An event at the very start belongs to the first step, any other to the step that reaches it.
        const auto timesReached = [&](float time) {
            if (time <= 0 || time < event.time) return 0;
            // With a length of 2 and an event at 0.5, a step from 2.4 to 2.6 takes the count from
            // 1 to 2, so the event is due.
            return entry->loop ? 1 + FloorToInt((time - event.time) / length) : 1;
        };
        if (_current != entry) return;
        if (timesReached(to) <= timesReached(from)) continue;
        const std::string text = labels.Get(event.value, event.value);
        if (!text.empty()) onEvent(text, event.time);
    }
}

}  // namespace Platform
