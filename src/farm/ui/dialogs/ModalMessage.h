#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Parts {
struct Message;
}

namespace MrlApp::Scenes::Farm {

// The latest messages of the farm's and the guild's boards.
class ModalMessage {
public:
    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
        Create(nullptr, actionEnd, sortOrder);
    }
    // Scrolled to that message.
    static void Create(const Ref<Message>& message, const SceneArgument::Handler& actionEnd, int sortOrder);
};

}  // namespace MrlApp::Scenes::Farm
