/*
 * Walks the exploration data from an id to its row. Patterns are found by a plain search, parties
 * through an index and the order of the rows, and check points through a side table that names the
 * ocean and island to search.
 */
#include "data/master/Explore.h"

namespace MrlApp::Types::Master {

std::vector<Ref<EnemyPartyTable::Party>> EnemyPartyTable::GetParties(int groupId) const {
    // The index gives the group's first row, and the run goes on from there while the group id
    // stays the same. Parties of one group must therefore lie next to each other.
    return Lookup::Run(Parties, Lookup::PositionOf(gidIndexes, groupId, 1), &Party::partyGroupId, groupId);
}

Ref<EventPattern> ExploreTable::GetEventPattern(int patternId) const {
    return Lookup::First(Events, &EventPattern::patternId, patternId);
}

Ref<EventPattern::EventData> ExploreTable::GetEventData(int eventId) const {
    for (const auto& pattern : Events) {
        // The caller doesn't know the pattern, so they are searched in order, and the first match
        // ends the search.
        if (auto event = Lookup::First(pattern->Events, &EventPattern::EventData::eventId, eventId)) return event;
    }
    return nullptr;
}

Ref<CheckPoint> ExploreTable::GetCheckPoint(int checkpointId) const {
    const auto place = CheckPointLookups.GetItem(checkpointId);
    // A missing place leaves ocean null as well, so the one test below covers both before place is
    // read again.
    const auto ocean = place ? GetOcean(place->oceanId) : nullptr;
    if (!ocean) return nullptr;
    for (const auto& island : ocean->Islands) {
        if (island->islandId != place->islandId) continue;
        // An island with the right id but without the point doesn't end the search; the loop goes
        // on and null comes last.
        if (auto point = Lookup::First(island->CheckPoints, &CheckPoint::checkpointId, checkpointId)) return point;
    }
    return nullptr;
}

}  // namespace MrlApp::Types::Master
