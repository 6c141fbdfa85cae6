#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::MyHome {

// The tabs that a visit offers: all of them, or only one.
NAMED_ENUM(Mode, int, Normal, Avatar, Equip, Functions);
NAMED_ENUM(TabType, int, None = -1, Avatar, Equip, Functions);

}  // namespace MrlApp::Scenes::MyHome
