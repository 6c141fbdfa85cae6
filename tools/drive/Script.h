#pragma once

#include "common/Prelude.h"

namespace Drive {

using namespace Platform;

struct ScriptLine {
    // "file:line: the text as written"
    std::string where;
    // The step's name comes first.
    std::vector<std::string> words;
};

using Script = std::vector<ScriptLine>;

// Reads a file, or standard input for "-", with its includes in place. Throws DataError.
Script ReadScript(const std::string& path);

}  // namespace Drive
