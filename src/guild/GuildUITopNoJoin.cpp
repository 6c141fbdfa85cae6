#include "guild/GuildUITopNoJoin.h"

#include "common/NotYet.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Guild {

void GuildUITopNoJoin::Create(const Callback<>& actionEnd, int, GuildUITop::GuildMode) {
    NotYet("GuildUITopNoJoin");
    Farm::FarmManager::FarmFadeIn();
    actionEnd.CallIfSet();
}

}  // namespace MrlApp::Scenes::Guild
