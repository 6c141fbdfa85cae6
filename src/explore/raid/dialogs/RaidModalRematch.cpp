#include "explore/raid/dialogs/RaidModalRematch.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalRematch::Create(Handle<ExploreEventManager>, int) { NotYet("RaidModalRematch"); }

}  // namespace MrlApp::Scenes::Explore
