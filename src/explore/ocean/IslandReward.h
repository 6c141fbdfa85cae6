#pragma once

#include "common/Prelude.h"
#include "data/master/Explore.h"

namespace MrlApp::Parts::UI {

// The words behind an island's reward disc: what its three treasures earn, and how far the player has come.
// `text` reads a text of the island file.
std::string IslandRewardText(const Master::Island& island, int found, const std::function<std::string(int)>& text);

}  // namespace MrlApp::Parts::UI
