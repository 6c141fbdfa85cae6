/*
 * Converts colours to bytes, and builds, pastes and resizes pictures. Pixels lie row after row in
 * one vector, so a place is y * width + x.
 */
#include "platform/render/Bitmap.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/render/Resample.h"

namespace Platform {

namespace {

// Not-a-number gives 0.
std::uint8_t ToByte(float channel) {
    // Clamped before the cast, which is undefined for a float out of range. The half rounds: 0.5
    // gives 128.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Pixel Pixel::Premultiplied() const {
    // Adding 127 rounds to nearest: 201 at alpha 128 gives 101, not 100.
    const auto scale = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
    return {scale(r), scale(g), scale(b), a};
}

Pixel Pixel::Straightened() const {
    if (a == 0) return {};
    const auto scale = [this](int channel) {
        // A colour above its alpha would overflow the byte: 10 at alpha 5 comes to 510, so 255.
        return static_cast<std::uint8_t>(std::min((channel * 255 + a / 2) / a, 255));
    };
    return {scale(r), scale(g), scale(b), a};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide)
        throw DataError(fmt::format("a picture cannot be {} x {} pixels", width, height));
    _pixels.assign(width * height, fill);
}

std::size_t Bitmap::_IndexOf(int x, int y) const {
    // An x past the right edge could otherwise land in the next row.
    if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("pixel outside the picture");
    return y * _width + x;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // With x = -3 and a source 10 wide, columns 3 to 9 land on 0 to 6.
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row)
        std::copy_n(source.Row(row - y) + (left - x), right - left, Row(row) + left);
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap picture = *this;
    // Weighted by alpha, the colour of clear pixels does not bleed into their neighbours.
    Premultiply(picture);
    picture = Resample(picture, {width, height});
    Straighten(picture);
    return picture;
}

}  // namespace Platform
