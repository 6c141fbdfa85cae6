#pragma once

#include <array>

#include "platform/render/DrawList.h"
#include "platform/render/ShownFrame.h"

// Private to the layer.
namespace Platform {

// One pass of the blur, in sixteenths, from two pixels before to two after.
inline constexpr std::array BlurKernel{1, 4, 6, 4, 1};

// Draws the list over a premultiplied picture. SDL's own software renderer filters no triangles and is slower.
void Rasterise(const DrawList& list, Bitmap& target);
// Draws the list again only within the areas, each from its first command, over the picture it drew before.
void Rasterise(const DrawList& list, Bitmap& target, std::span<const ShownFrame::Redraw> redraws);

}  // namespace Platform
