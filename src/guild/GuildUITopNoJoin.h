#pragma once

#include "common/Prelude.h"
#include "guild/GuildUITop.h"

namespace MrlApp::Scenes::Guild {

// The way into the guild's screens. It passes a member on to the guild's top screen, at that tab.
class GuildUITopNoJoin {
public:
    static void Create(const Callback<>& actionEnd, int sortOrder, GuildUITop::GuildMode mode);
};

}  // namespace MrlApp::Scenes::Guild
