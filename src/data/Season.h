/*
 * Numbers the four seasons 1 to 4, with 0 for Unknown.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

NAMED_ENUM(Season, std::uint8_t, Unknown, Spring, Summer, Autumn, Winter);

}  // namespace MrlApp::Types
