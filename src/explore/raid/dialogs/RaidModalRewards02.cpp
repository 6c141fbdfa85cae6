#include "explore/raid/dialogs/RaidModalRewards02.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalRewards02::Create(Handle<ExploreEventManager>, Callback<>, int) { NotYet("RaidModalRewards02"); }
void RaidModalRewards02::Create(Handle<RaidModalBattlelist00>, Callback<>, int) { NotYet("RaidModalRewards02"); }

}  // namespace MrlApp::Scenes::Explore
