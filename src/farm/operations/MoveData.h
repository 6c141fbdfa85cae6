#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// Where an item has gone without a farm action. It rides along with the next one.
struct MoveData {
    int AssetId = 0;
    std::int16_t GridX = 0;
    std::int16_t GridY = 0;
    // Flipped.
    bool Dir = false;

    bool operator==(const MoveData&) const = default;
};

}  // namespace MrlApp::Scenes::Farm
