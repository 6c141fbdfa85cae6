#pragma once

#include "platform/render/Bitmap.h"

struct SDL_Surface;

namespace Pack {

// Copies the surface and frees it. A null one throws DataError with the library's reason.
Platform::Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace Pack
