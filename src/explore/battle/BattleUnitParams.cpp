#include "explore/battle/BattleUnitParams.h"

#include "common/NotYet.h"

namespace MrlApp::Parts {

void BattleUnitParams::_UpdateBattleUnitOtomos(Battle::IExploreState&, bool, int) { NotYet("BattleUnitParams"); }
void BattleUnitParams::_UpdateBattleUnitEnemies(Battle::IExploreState&) { NotYet("BattleUnitParams"); }

}  // namespace MrlApp::Parts
