#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace Platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    // To and from the form in which the colours are multiplied by alpha.
    Pixel Premultiplied() const;
    Pixel Straightened() const;
    bool operator==(const Pixel&) const = default;
};

// A picture in memory. As in picture files, row 0 is the top one and alpha is straight.
class Bitmap {
public:
    static constexpr int MaxSide = 8192;
    // Enough for any picture that a screen shows whole. A small file can claim far more pixels than it holds,
    // and each takes four bytes once decoded.
    static constexpr std::int64_t MaxDownloadedPixels = 2048 * 2048;

    Bitmap() = default;
    // A side below zero or above MaxSide throws DataError.
    Bitmap(int width, int height, Pixel fill = {});

    // PNG, JPEG or the first frame of a GIF. Anything corrupt, unknown or too large throws DataError, and so
    // does a picture of more than `maxPixels`, before anything is decoded.
    static Bitmap Decode(std::string_view bytes, std::int64_t maxPixels = std::int64_t{MaxSide} * MaxSide);
    // The size that Decode would give, from the header alone.
    static IVec2 MeasureEncoded(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    IVec2 Size() const { return {_width, _height}; }
    bool IsEmpty() const { return _pixels.empty(); }

    // Throws std::out_of_range outside the picture.
    Pixel& At(int x, int y) { return _pixels[_IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[_IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    Pixel* Row(int y) { return _pixels.data() + y * _width; }
    const Pixel* Row(int y) const { return _pixels.data() + y * _width; }

    // Replaces the pixels under `source`, whose upper left corner goes to x, y. What sticks out is dropped.
    void Paste(const Bitmap& source, int x, int y);
    // Smooth in both directions, without dark fringes.
    Bitmap Resized(int width, int height) const;

private:
    std::size_t _IndexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Platform
