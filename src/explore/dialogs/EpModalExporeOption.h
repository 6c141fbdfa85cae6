#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The options of a voyage: the game's options, or give up.
class EpModalExporeOption {
public:
    static void Create(Handle<ExploreEventManager> manager);
};

}  // namespace MrlApp::Scenes::Explore
