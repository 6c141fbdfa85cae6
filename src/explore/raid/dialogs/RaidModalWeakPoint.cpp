#include "explore/raid/dialogs/RaidModalWeakPoint.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalWeakPoint::Create(const Ref<Types::UserRaidboss>&, Callback<>, int) { NotYet("RaidModalWeakPoint"); }
void RaidModalWeakPoint::Create(Handle<ExploreEventManager>, Callback<>, int) { NotYet("RaidModalWeakPoint"); }

}  // namespace MrlApp::Scenes::Explore
