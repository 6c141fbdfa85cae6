#include "common/Localize.h"

namespace MrlApp {

// Until the catalogue is loaded every literal shows as it stands.
std::string Localize(std::string_view literal) { return std::string(literal); }

}  // namespace MrlApp
