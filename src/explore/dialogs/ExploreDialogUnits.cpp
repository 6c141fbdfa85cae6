/*
 * Finds a unit's battle data in the manager's lists, either by walking the party and then the
 * enemies for an object id, or by indexing one side.
 */
#include "explore/dialogs/ExploreDialogUnits.h"

#include "data/user/UserBattleOtomo.h"
#include "explore/scene/ExploreEventManager.h"

namespace MrlApp::Scenes::Explore {

Ref<UserBattleOtomo> FindBattleUnit(ExploreEventManager& manager, int objectId) {
    for (const auto& side : {manager.GetOtomoList(), manager.GetEnemyList()}) {
        for (const auto& unit : side) {
            if (unit && unit->objectId == objectId) return unit;
        }
    }
    return {};
}

Ref<UserBattleOtomo> FindBattleUnitInSlot(ExploreEventManager& manager, int no, bool isOtomo) {
    const auto side = isOtomo ? manager.GetOtomoList() : manager.GetEnemyList();
    // With three units, slots 0 to 2 are valid; others give null.
    return no >= 0 && no < static_cast<int>(side.size()) ? side[no] : Ref<UserBattleOtomo>();
}

}  // namespace MrlApp::Scenes::Explore
