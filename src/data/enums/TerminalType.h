/*
 * Names the kinds of terminal in one byte, with Unknown first.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

NAMED_ENUM(TerminalType, std::uint8_t, Unknown, PC, Smart, WebGL);

}  // namespace MrlApp::Types
