#pragma once

#include "platform/render/Bitmap.h"

// Work on premultiplied pictures. Private to the layer.
namespace Platform {

void Premultiply(Bitmap& picture);
void Straighten(Bitmap& picture);
// Averages when it shrinks, interpolates when it enlarges.
Bitmap Resample(const Bitmap& premultiplied, IVec2 size);
// The same into a picture of the size wanted, over what it held: `into` is not `premultiplied`.
void ResampleInto(const Bitmap& premultiplied, Bitmap& into);

}  // namespace Platform
