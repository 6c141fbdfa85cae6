#include "explore/raid/dialogs/RaidModalRaidInfoListEntry.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Explore {

void RaidModalRaidInfoListEntry::Create(const Ref<Types::UserRaidboss>&, const Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass>&, Callback<void(bool)>, Handle<SceneModal>) { NotYet("RaidModalRaidInfoListEntry"); }

}  // namespace MrlApp::Scenes::Explore
