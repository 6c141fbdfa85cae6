#pragma once

#include "data/enums/EventEnums.h"
#include "data/response/ProfileRecords.h"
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
        // The ids of the point rewards collected.
        std::vector<int> pointRewardsTaken;
        // The game has told what the event is, so its quest list need not tell again.
        bool isAboutShown = false;
        FIELDS(eventId, isJoin, points, pointsGuild, isRankRewardTaken, pointRewardsTaken, isAboutShown);
    };

    std::vector<Entry> entries;
    FIELDS(entries);

    // Adds an empty entry when there is none.
    static Entry& Of(Request& request, int eventId);
    // A blank entry when there is none.
    static Entry Find(Request& request, int eventId);
    // By the clock alone.
    static EventStatus StatusOf(const Master::Event& event, int now);
    // These two need the player's own clock of the event and the ranking, and are defined with them in
    // commands/Events.cpp.
    // Points earned in play count while the event runs; earning them is taking part.
    static void Earn(Request& request, int eventId, int points);
    // A joined event whose results are out, whose rank reward waits and whose place earns one.
    static bool IsRankRewardDue(Request& request, const Master::Event& event);
    // The player's standing in each raid event that is on, for the profile: the farm's raid button calls the player
    // to what waits there.
    static std::vector<Ref<Response::ResponseProfileEvent>> RaidStandings(const Player& player);
};

}  // namespace Server
