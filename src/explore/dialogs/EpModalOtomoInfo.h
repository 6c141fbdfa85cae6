#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// A battle unit's status.
class EpModalOtomoInfo {
public:
    static void Create(Handle<ExploreEventManager> manager, int no, bool side);
};

}  // namespace MrlApp::Scenes::Explore
