#include "explore/raid/dialogs/RaidModalBattleLog.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalBattleLog::Create(Handle<ExploreEventManager>, Callback<>, int) { NotYet("RaidModalBattleLog"); }
void RaidModalBattleLog::Create(const Ref<Types::UserRaidboss>&, Callback<>, int) { NotYet("RaidModalBattleLog"); }

}  // namespace MrlApp::Scenes::Explore
