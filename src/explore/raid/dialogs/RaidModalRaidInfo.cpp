#include "explore/raid/dialogs/RaidModalRaidInfo.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalRaidInfo::Create(Handle<ExploreEventManager>, int) { NotYet("RaidModalRaidInfo"); }

}  // namespace MrlApp::Scenes::Explore
