#pragma once

#include "data/response/MirrelException.h"

namespace MrlApp::Parts {

// For a reply that no server could have meant: logs what was wrong, and gives the failure that ends the action
// with a plain sentence for the player.
ActionException BrokenReply(const std::string& detail);

}  // namespace MrlApp::Parts
