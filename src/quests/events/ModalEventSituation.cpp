#include "quests/events/ModalEventSituation.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Quest {

Routine ModalEventSituation::CreateCoroutine(int, Callback<>, Callback<>, int, SceneArgument::Handler actionEnd,
                                             Callback<>) {
    NotYet("ModalEventSituation");
    actionEnd.CallIfSet(Make<SceneArgument>());
    co_return;
}

}  // namespace MrlApp::Scenes::Quest
