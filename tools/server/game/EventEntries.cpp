/*
 * Keeps the player's entries for events and tells which phase an event is in. Of and Find look an
 * entry up by event id, while StatusOf needs nothing but the event's times and the clock.
 */
#include "server/game/EventEntries.h"

#include "data/master/Event.h"

namespace Server {

// Adds a blank entry when there is none; changes through the reference are stored.
EventEntries::Entry& EventEntries::Of(Request& request, int eventId) {
    auto& entries = request.Part<EventEntries>().entries;
    const auto entry = std::ranges::find(entries, eventId, &Entry::eventId);
    return entry != entries.end() ? *entry : entries.emplace_back(Entry{.eventId = eventId});
}

// Returns a copy and stores nothing, so it suits mere reading.
EventEntries::Entry EventEntries::Find(Request& request, int eventId) {
    const auto& entries = request.Part<EventEntries>().entries;
    const auto entry = std::ranges::find(entries, eventId, &Entry::eventId);
    return entry != entries.end() ? *entry : Entry{.eventId = eventId};
}

EventStatus EventEntries::StatusOf(const Master::Event& event, int now) {
    using Type = Master::Event::EventType;
    if (now < event.announceTime) return EventStatus::Invisible;
    // Has neither a start nor a result phase, so only eTime matters.
    if (event.eventType == Type::NoQuest) return now < event.eTime ? EventStatus::Open : EventStatus::Over;
    if (now < event.sTime) return EventStatus::Open;
    if (now < event.eTime) return EventStatus::Started;
    if (now < event.resultSTime) return EventStatus::End;
    if (now < event.resultETime) return EventStatus::Result;
    return EventStatus::Over;
}

}  // namespace Server
