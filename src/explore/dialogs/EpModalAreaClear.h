#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The question after an area: on to the next, or home.
class EpModalAreaClear {
public:
    static void Create(Handle<ExploreEventManager> manager);
};

}  // namespace MrlApp::Scenes::Explore
