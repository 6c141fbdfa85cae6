#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes::Quest {

// Plays a story comic.
class ModalComic {
public:
    // `callback` runs, without an argument, when it closes.
    static void Create(int groupId, const std::string& title, const SceneArgument::Handler& callback, int sortOrder,
                       bool isAuto);
};

}  // namespace MrlApp::Scenes::Quest
