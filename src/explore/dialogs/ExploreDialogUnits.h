#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The battle data of a unit of the voyage, by its object id; null when neither side holds it.
Ref<UserBattleOtomo> FindBattleUnit(ExploreEventManager& manager, int objectId);
// By its slot on one side: the party's for `isOtomo`, else the enemies'.
Ref<UserBattleOtomo> FindBattleUnitInSlot(ExploreEventManager& manager, int no, bool isOtomo);

}  // namespace MrlApp::Scenes::Explore
