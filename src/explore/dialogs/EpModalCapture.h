#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The notice of a captured enemy.
class EpModalCapture {
public:
    static void Create(Handle<ExploreEventManager> manager, int objectId, bool backOn);
};

}  // namespace MrlApp::Scenes::Explore
