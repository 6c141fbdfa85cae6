#include "explore/raid/dialogs/RaidModalSupportRequest03.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalSupportRequest03::Create(Handle<ExploreEventManager>, int) { NotYet("RaidModalSupportRequest03"); }

}  // namespace MrlApp::Scenes::Explore
