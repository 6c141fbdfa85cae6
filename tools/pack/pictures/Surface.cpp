/*
 * Turns a surface from SDL, whatever its pixel format, into an RGBA bitmap of the same size.
 */
#include "pack/pictures/Surface.h"

#include <SDL.h>

#include "platform/base/Errors.h"
#include "platform/base/ScopeExit.h"

namespace Pack {

using namespace Platform;

Bitmap TakeSurface(SDL_Surface* surface) {
    if (!surface) throw DataError(SDL_GetError());
    // Set up before the bitmap is made, so the surface is freed on a throw too.
    const ScopeExit release([surface] { SDL_FreeSurface(surface); });
    Bitmap bitmap(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.Row(0), surface->w * sizeof(Pixel)) != 0) {
        throw DataError(SDL_GetError());
    }
    return bitmap;
}

}  // namespace Pack
