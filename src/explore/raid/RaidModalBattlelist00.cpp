#include "explore/raid/RaidModalBattlelist00.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

Ref<RaidListArgument> RaidModalBattlelist00::Create(const SceneArgument::Handler& actionEnd) {
    NotYet("RaidModalBattlelist00");
    auto argument = Make<RaidListArgument>(actionEnd, 903);
    actionEnd.CallIfSet(argument);
    return argument;
}

}  // namespace MrlApp::Scenes::Explore
