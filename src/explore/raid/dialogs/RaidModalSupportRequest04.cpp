#include "explore/raid/dialogs/RaidModalSupportRequest04.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalSupportRequest04::Create(Handle<ExploreEventManager>, int) { NotYet("RaidModalSupportRequest04"); }

}  // namespace MrlApp::Scenes::Explore
