#include "explore/raid/dialogs/RaidModalNotOver.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalNotOver::Create(Handle<ExploreEventManager>, int) { NotYet("RaidModalNotOver"); }

}  // namespace MrlApp::Scenes::Explore
