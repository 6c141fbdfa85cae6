#pragma once

#include "common/Prelude.h"

namespace Common::Debug {

class Logs {
public:
    // The debug log also writes to the console.
    static inline bool IsConsoleLog = true;
};

}  // namespace Common::Debug
