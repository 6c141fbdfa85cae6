#pragma once

#include "common/Prelude.h"

namespace Common {

// Marks a call into something that is not written yet. It shows a short message; its caller must then
// end as if cancelled, so that the game never hangs on it.
void NotYet(const std::string& className);

}  // namespace Common

namespace MrlApp {
using ::Common::NotYet;
}  // namespace MrlApp
