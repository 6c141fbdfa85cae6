#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes::Quest {

// How an event stands.
class ModalEventSituation {
public:
    // Ends once the dialog has been asked for. All actions are optional.
    static Routine CreateCoroutine(int eventId, Callback<> actionCloseQuestList, Callback<> actionScene, int sortOrder,
                                   SceneArgument::Handler actionEnd, Callback<> actionRemoveRaidList);
};

}  // namespace MrlApp::Scenes::Quest
