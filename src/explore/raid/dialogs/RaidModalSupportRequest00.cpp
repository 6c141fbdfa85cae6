#include "explore/raid/dialogs/RaidModalSupportRequest00.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalSupportRequest00::Create(Handle<ExploreEventManager>, int) { NotYet("RaidModalSupportRequest00"); }

}  // namespace MrlApp::Scenes::Explore
