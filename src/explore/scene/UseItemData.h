#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

// The state of an item being used during a voyage.
struct UseItemData : Object {};

}  // namespace MrlApp::Scenes::Explore
