#include "explore/raid/dialogs/RaidModalPass.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalPass::Create(const Ref<Types::UserRaidboss>&, const Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass>&, Callback<void(bool)>, int) { NotYet("RaidModalPass"); }

}  // namespace MrlApp::Scenes::Explore
