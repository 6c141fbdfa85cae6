#pragma once

#include "server/game/Player.h"

namespace Server {

// What one player has found at sea. The first island of every ocean is known from the start.
struct Charts : Object {
    static constexpr auto PartName = "charts";

    std::vector<int> discoveredIslands;
    std::vector<int> clearedCheckPoints;
    FIELDS(discoveredIslands, clearedCheckPoints);
};

// The player's charts, with the check point of the last voyage among the cleared ones once that voyage has cleared it.
Charts& ChartsOf(const Player& player);

}  // namespace Server
