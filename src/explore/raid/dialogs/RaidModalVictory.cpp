#include "explore/raid/dialogs/RaidModalVictory.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalVictory::Create(Handle<ExploreEventManager>, Callback<>, int) { NotYet("RaidModalVictory"); }
void RaidModalVictory::Create(Handle<RaidModalBattlelist00>, Callback<>, int) { NotYet("RaidModalVictory"); }

}  // namespace MrlApp::Scenes::Explore
