#pragma once

#include "data/enums/EventEnums.h"
#include "server/game/Player.h"

namespace MrlApp::Types::Master {
struct Event;
}  // namespace MrlApp::Types::Master

namespace Server {

// A player's part in the events, as far as quests and notices need it.
struct EventEntries : Object {
    static constexpr auto PartName = "event_entries";

    struct Entry {
        int eventId = 0;
        bool isJoin = false;
        int points = 0;
        int pointsGuild = 0;
        bool isRankRewardTaken = false;
        FIELDS(eventId, isJoin, points, pointsGuild, isRankRewardTaken);
    };

    std::vector<Entry> entries;
    FIELDS(entries);

    // Adds an empty entry when there is none.
    static Entry& Of(Request& request, int eventId);
    // A blank entry when there is none.
    static Entry Find(Request& request, int eventId);
    // By the clock alone.
    static EventStatus StatusOf(const Master::Event& event, int now);
    // A joined event whose results are out and whose rank reward waits.
    static bool IsRankRewardDue(Request& request, const Master::Event& event);
};

}  // namespace Server
