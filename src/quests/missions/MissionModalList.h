#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes::Mission {

class MissionModalList {
public:
    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);
};

}  // namespace MrlApp::Scenes::Mission
