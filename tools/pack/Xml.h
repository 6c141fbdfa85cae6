#pragma once

#include <string_view>

#include "pack/Element.h"

namespace Pack {

// The root element of a source. Throws DataError.
Element ParseXml(std::string_view text, Location file);

}  // namespace Pack
