#pragma once

#include "platform/render/Bitmap.h"

// Work on premultiplied pictures. Private to the layer.
namespace Platform {

void Premultiply(Bitmap& picture);
void Straighten(Bitmap& picture);
// Averages when it shrinks, interpolates when it enlarges.
Bitmap Resample(const Bitmap& premultiplied, IVec2 size);

}  // namespace Platform
