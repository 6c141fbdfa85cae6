#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes::Quest {

// Tells the player that an event is over.
class ModalEventEnd {
public:
    static void Create(int eventId, const SceneArgument::Handler& actionEnd);
};

}  // namespace MrlApp::Scenes::Quest
