#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes::Farm {

struct ModalUserSearchArgument : SceneArgument {
    // The player asked to go on to the guild.
    bool IsGuild = false;
};

// Finds other players.
class ModalUserSearch {
public:
    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);
};

}  // namespace MrlApp::Scenes::Farm
