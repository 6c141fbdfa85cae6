#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Parts::UI {

// The player's options.
class ModalOption {
public:
    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);
};

}  // namespace MrlApp::Parts::UI
