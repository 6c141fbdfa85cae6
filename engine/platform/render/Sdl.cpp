#include "platform/render/Sdl.h"

#include <fmt/format.h>

#include <cstring>

namespace Platform {

void ThrowSdlError(std::string_view failedTo) {
    throw std::runtime_error(fmt::format("cannot {}: {}", failedTo, SDL_GetError()));
}

Bitmap BitmapOf(SDL_Surface& surface) {
    Bitmap picture(surface.w, surface.h);
    if (picture.IsEmpty()) return picture;
    // What the font library draws, and what a decoded picture comes as: read here, as the general conversion costs
    // several times the glyph itself, and a decoded picture's whole size once more for a moment.
    const std::uint32_t format = surface.format->format;
    if ((format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGBA32) && !SDL_MUSTLOCK(&surface)) {
        for (int y = 0; y < surface.h; ++y) {
            const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
            if (format == SDL_PIXELFORMAT_RGBA32) {
                std::memcpy(picture.Row(y), from, surface.w * sizeof(Pixel));
            } else {
                SwapRedAndBlue(reinterpret_cast<const std::uint32_t*>(from),
                               reinterpret_cast<std::uint32_t*>(picture.Row(y)), surface.w);
            }
        }
        return picture;
    }
    const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) ThrowSdlError("convert a picture");
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.Row(y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
    return picture;
}

// Four pixels a step, since a window's whole changed areas go through here each frame. On a little-endian machine
// a pixel's bytes are then red first.
void SwapRedAndBlue(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int count) {
    using Quad = std::uint32_t __attribute__((vector_size(16)));
    const auto swapped = [](auto pixel) { return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16; };
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Quad pixels;
        std::memcpy(&pixels, from + x, sizeof pixels);
        pixels = swapped(pixels);
        std::memcpy(to + x, &pixels, sizeof pixels);
    }
    for (; x < count; ++x) to[x] = swapped(from[x]);
}

SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& picture) {
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Row(0)), picture.Width(), picture.Height(), 32,
                                           picture.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface) ThrowSdlError("wrap a picture");
    return surface;
}

}  // namespace Platform
