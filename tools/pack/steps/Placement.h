#pragma once

#include "pack/Element.h"

namespace Pack {

// Writes the anchors, pivot, position, size, scale and angles that an <object>'s attributes describe.
void WritePlacement(const Element& object, Json& tree);

}  // namespace Pack
