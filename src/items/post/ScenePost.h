#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes::Post {

struct ScenePostArgument : SceneArgument {
    // The player asked to go on to the warehouse.
    bool IsWarehouse = false;
};

class ScenePost {
public:
    static void Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd);
};

}  // namespace MrlApp::Scenes::Post
