/*
 * Turns SDL failures into exceptions and carries pictures between SDL surfaces and bitmaps.
 * BitmapOf copies the pixels out, by a quick path for one layout and by SDL's conversion for the
 * rest, while SurfaceOver merely wraps memory that the bitmap owns.
 */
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
    // What the font library draws: read here, as the general conversion costs several times the glyph itself.
    if (surface.format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(&surface)) {
        for (int y = 0; y < surface.h; ++y) {
            const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
            auto* to = reinterpret_cast<std::uint8_t*>(picture.Row(y));
            for (int x = 0; x < surface.w; ++x) {
                std::uint32_t word = 0;
                // With alpha 0x80, the word 0x80112233 becomes 0x80332211, stored as bytes 11 22
                // 33 80.
                std::memcpy(&word, from + x * sizeof(word), sizeof(word));
                // Red and blue change places; on a little-endian machine a pixel's bytes are then red first.
                word = (word & 0xFF00FF00) | (word >> 16 & 0xFF) | (word & 0xFF) << 16;
                std::memcpy(to + x * sizeof(word), &word, sizeof(word));
            }
        }
        return picture;
    }
    const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) ThrowSdlError("convert a picture");
    // Copied row by row, as the surface's pitch may be more than its width in bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.Row(y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
    return picture;
}

// The surface borrows the pixels, so the picture must outlive it and not reallocate; writing to
// the surface would change the picture despite its const.
SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& picture) {
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Row(0)), picture.Width(), picture.Height(), 32,
                                           picture.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface) ThrowSdlError("wrap a picture");
    return surface;
}

}  // namespace Platform
