#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/Bitmap.h"

// Private to this folder.
namespace Platform {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Throws std::runtime_error with SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view failedTo);

Bitmap BitmapOf(SDL_Surface& surface);
// Pixels of 32 bits whose first and third bytes change places, as between the frame's order and the X server's.
void SwapRedAndBlue(const std::uint32_t* from, std::uint32_t* to, int count);
// Shares the bitmap's pixels.
SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& picture);

}  // namespace Platform
