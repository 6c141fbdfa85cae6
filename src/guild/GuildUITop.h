#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Guild {

// A member's view of the guild.
class GuildUITop {
public:
    // Its tabs.
    NAMED_MEMBER_ENUM(GuildMode, int, BaseInfo, BBS, News, Privilege, Invitation, MemberList);
};

}  // namespace MrlApp::Scenes::Guild
