#pragma once

#include "server/game/Player.h"

// The rows in which the client reports what it has already done. The stand-in takes their values as they are, but
// for a balance or a count below 0 or beyond its field.
namespace Server::ChangeLog {

// What the log has made and not removed again: the client's temporary id by the real one.
struct Result {
    OrderedMap<int, int> newItems;
    OrderedMap<int, int> newCompanions;
};

// Applies the rows in order. A malformed one refuses the command; one about something that is gone is skipped.
// A log that repeats the one before is answered alike, but not applied again.
Result Apply(const Player& player, const Json& log);

}  // namespace Server::ChangeLog
