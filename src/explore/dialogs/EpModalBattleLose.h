#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// A lost battle: revive for gems, or give up.
class EpModalBattleLose {
public:
    static void Create(Handle<ExploreEventManager> manager);
};

}  // namespace MrlApp::Scenes::Explore
