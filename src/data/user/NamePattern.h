#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// A master name marks the part that the player may rename: "#Pip# the Brave". This puts the given name
// in place of each marked part; a mark without a partner stays.
std::string FillNamePattern(std::string_view pattern, std::string_view givenName);

std::string RemoveNameMarks(std::string_view pattern);

}  // namespace MrlApp::Types
