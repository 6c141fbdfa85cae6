#include "server/game/Charts.h"

#include "server/game/Voyage.h"

namespace Server {

// A voyage that reached its end clears its check point for good, unless it left a raid boss standing there.
Charts& ChartsOf(const Player& player) {
    auto& charts = player.Part<Charts>();
    const auto& voyage = player.Part<VoyageLog>();
    if (voyage.IsCheckPointCleared() && std::ranges::count(charts.clearedCheckPoints, voyage.checkpointId) == 0)
        charts.clearedCheckPoints.push_back(voyage.checkpointId);
    return charts;
}

}  // namespace Server
