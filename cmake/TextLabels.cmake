# Makes the header of one text file's ids: cmake -DSOURCE=farm.txt -DHEADER=Farm.h -P TextLabels.cmake
file(READ ${SOURCE} text)
string(REGEX MATCHALL "\n[0-9]+ +[A-Z][A-Z0-9_]*" entries "\n${text}")
list(TRANSFORM entries REPLACE "\n([0-9]+) +(.*)" "inline constexpr int \\2 = \\1@semicolon@\n")
list(JOIN entries "" constants)
set(semicolon ";")
get_filename_component(name ${SOURCE} NAME)

# An unchanged header keeps its date, so a new wording recompiles nothing.
file(CONFIGURE OUTPUT ${HEADER} @ONLY CONTENT "// Generated from content/texts/${name}.
#pragma once

#include \"data/TextLabel.h\"

namespace MrlApp::Types::TextLabel {

${constants}
}  // namespace MrlApp::Types::TextLabel
")
