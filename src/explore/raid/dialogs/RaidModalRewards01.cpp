#include "explore/raid/dialogs/RaidModalRewards01.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalRewards01::Create(Handle<ExploreEventManager>, Callback<>, int) { NotYet("RaidModalRewards01"); }
void RaidModalRewards01::Create(Handle<RaidModalBattlelist00>, Callback<>, int) { NotYet("RaidModalRewards01"); }

}  // namespace MrlApp::Scenes::Explore
