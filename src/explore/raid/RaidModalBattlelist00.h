#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Parts::UI {

// The raid lobby.
class RaidModalBattlelist00 {
public:
    static void Create(const SceneArgument::Handler& actionEnd);
};

}  // namespace MrlApp::Parts::UI
