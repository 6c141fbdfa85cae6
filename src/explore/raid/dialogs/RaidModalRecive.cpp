#include "explore/raid/dialogs/RaidModalRecive.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalRecive::Create(Handle<RaidModalBattlelist00>, int) { NotYet("RaidModalRecive"); }

}  // namespace MrlApp::Scenes::Explore
