#include "common/NotYet.h"

namespace Common {

void NotYet(const std::string& className) { Log::Warning("not built yet: " + className); }

}  // namespace Common
