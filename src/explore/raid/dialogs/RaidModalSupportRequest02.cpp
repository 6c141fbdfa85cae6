#include "explore/raid/dialogs/RaidModalSupportRequest02.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalSupportRequest02::Create(Handle<ExploreEventManager>, int, int) { NotYet("RaidModalSupportRequest02"); }

}  // namespace MrlApp::Scenes::Explore
