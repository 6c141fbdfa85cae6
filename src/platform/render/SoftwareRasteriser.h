#pragma once

#include <array>

#include "platform/render/DrawList.h"

// Private to the layer.
namespace Platform {

// One pass of the blur, in sixteenths, from two pixels before to two after.
inline constexpr std::array BlurKernel{1, 4, 6, 4, 1};

// Draws the list over a premultiplied picture. SDL's own software renderer filters no triangles and is slower.
void Rasterise(const DrawList& list, Bitmap& target);

}  // namespace Platform
