/*
 * Numbers the kinds of craft view and the craft opening states.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

NAMED_ENUM(CraftViewType, int, Unknown, Normal, Limited, Special, Special2, Special3);

// Unknown is -1, so a zeroed value reads as None.
NAMED_ENUM(CraftOpenType, int, Unknown = -1, None, Open, Open2, Open3);

}  // namespace MrlApp::Types
