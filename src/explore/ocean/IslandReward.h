#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/master/Explore.h"

namespace MrlApp::Parts::UI {

// The words behind an island's reward disc: what its three treasures earn, and how far the player has come.
// `text` reads a text of the island file.
std::string IslandRewardText(const Master::Island& island, int found, const std::function<std::string(int)>& text);

// An item's picture stays a shadow until the three are found; money, gems and the like show as they are, since the
// shadow of a coin is a bare disc that tells nothing.
inline bool IsRewardShadowed(DataType type, bool allFound) {
    switch (type) {
        case DataType::Farm:
        case DataType::Costume:
        case DataType::ShopUnlock:
        case DataType::CraftUnlock: return !allFound;
        default: return false;
    }
}

}  // namespace MrlApp::Parts::UI
