// The raid lobby, as the farm opens it on the way back from a raid, until the event's raid button leads there.

#include "drive/Journey.h"
#include "explore/raid/RaidModalBattlelist00.h"

namespace Drive {

namespace {

void RaidLobby(Journey&, Arguments&) { MrlApp::Scenes::Explore::RaidModalBattlelist00::Create({}); }

const StepDefinition Steps[] = {
    {"raid-lobby", RaidLobby},
};

}  // namespace

}  // namespace Drive
