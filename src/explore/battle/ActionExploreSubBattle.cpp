#include "explore/battle/ActionExploreSubBattle.h"

#include "common/NotYet.h"

namespace MrlApp::Parts {

ActionExploreSubBattle::ActionExploreSubBattle(CommandType command, int targetObjectId, int coveringObjectId, int useId,
                                               bool isExploreMode)
    : Command(command),
      _targetObjectId(targetObjectId),
      _coveringObjectId(coveringObjectId),
      _useId(useId),
      _isExploreMode(isExploreMode) {}

void ActionExploreSubBattle::Execute(const Ref<Battle::IExploreState>& /*explore*/) { NotYet("ActionExploreSubBattle"); }

Routine ActionExploreSubBattle::UpdateAction(Ref<Battle::IExploreState> explore) {
    Execute(explore);
    co_await NextFrame();
}

}  // namespace MrlApp::Parts
