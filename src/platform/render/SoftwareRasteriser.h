#pragma once

#include <array>
#include <span>

#include "platform/render/DrawList.h"
#include "platform/render/ShownFrame.h"

// Private to the layer.
namespace Platform {

// One pass of the blur, in sixteenths, from two pixels before to two after.
inline constexpr std::array BlurKernel{1, 4, 6, 4, 1};

// Draws the list over a premultiplied picture. SDL's own software renderer filters no triangles and is slower.
void Rasterise(const DrawList& list, Bitmap& target);
// Draws the list again within each area, from the area's first command, over the picture that the list drew last:
// the same pixels, to the bit, as drawing all of it. Up to `threads` threads, the caller's among them, share a large
// area by bands of rows. An area that is all of the target draws everything; only such an area may hold a blur.
void Rasterise(const DrawList& list, Bitmap& target, std::span<const ShownFrame::Redraw> redraws, int threads = 1);

}  // namespace Platform
