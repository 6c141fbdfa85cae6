#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes::Quest {

// What an event is about, shown when its quests are first opened.
class ModalEventInfo {
public:
    static void Create(int eventId, int sortOrder, const SceneArgument::Handler& actionEnd);
};

}  // namespace MrlApp::Scenes::Quest
