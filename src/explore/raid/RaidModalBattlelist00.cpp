#include "explore/raid/RaidModalBattlelist00.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void RaidModalBattlelist00::Create(const SceneArgument::Handler& actionEnd) {
    NotYet("RaidModalBattlelist00");
    actionEnd.CallIfSet(Make<SceneArgument>());
}

}  // namespace MrlApp::Parts::UI
