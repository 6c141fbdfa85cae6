#pragma once

#include <map>
#include <span>

#include "pack/Element.h"
#include "platform/render/Bitmap.h"

namespace Pack {

// By their ids.
using Gradients = std::map<std::string, Element, std::less<>>;

// The gradients that the element, or anything in it, paints with. Throws DataError for an unknown one.
std::vector<const Element*> GradientsOf(const Element& element, const Gradients& gradients);

// `view` is the part of the shapes' plane that fills the pixels.
// The rasteriser skips what it does not understand, so this checks the shapes first and throws DataError.
Bitmap RasteriseSvg(std::span<const Element> shapes, const Gradients& gradients, Rect view, IVec2 pixels);

}  // namespace Pack
