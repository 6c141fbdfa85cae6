#pragma once

#include <string>

#include "pack/Element.h"

namespace Pack {

// Turns the short ways of writing formulas, amounts, rewards, dates and codes into the records' own form.
// The key of a value tells what it is.
Json ExpandShorthands(const std::string& key, const Json& value);

}  // namespace Pack
