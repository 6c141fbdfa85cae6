#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Title {

// A legal text keeps the lines that its author gave it: its spaces become no-break spaces.
inline std::string AsLegalText(std::string_view text) { return Strings::Replace(text, " ", "\u00a0"); }

}  // namespace MrlApp::Scenes::Title
