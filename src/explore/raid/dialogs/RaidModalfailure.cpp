#include "explore/raid/dialogs/RaidModalfailure.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalfailure::Create(Handle<RaidModalBattlelist00>, Callback<>, int) { NotYet("RaidModalfailure"); }

}  // namespace MrlApp::Scenes::Explore
