/*
 * Draws a list into a bitmap on the processor. For each area to redraw, Rasterise replays the
 * commands in order, starting at that area's first one. A TriangleFiller made for each triangle
 * command turns triangles into row spans, _FillSpan picks how the texture is read, and _Paint
 * blends the result. Blending expects premultiplied pixels. Clears and triangles keep to the area,
 * but a blur reworks the whole target.
 */
#include "platform/render/SoftwareRasteriser.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/render/Resample.h"

namespace Platform {

namespace {

using Vertex = DrawList::Vertex;
using Clip = DrawList::Clip;

// A pixel's channels with room to be multiplied by a weight of up to 256.
using Channels = std::uint16_t __attribute__((vector_size(8)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));
using Packed = std::uint32_t;

// Texel positions are stepped in fixed point.
using Fixed = std::int64_t;
constexpr int FixedBits = 16;
constexpr Fixed FixedOne = 1 << FixedBits;

constexpr Packed OpaqueWhite = 0xFFFFFFFF;

Packed Pack(Pixel pixel) { return std::bit_cast<Packed>(pixel); }
Channels Widen(Pixel pixel) { return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Channels); }
Pixel Narrow(Channels channels) { return std::bit_cast<Pixel>(__builtin_convertvector(channels, Bytes)); }

// A product of two channels, divided by 255 and rounded.
Channels Normalise(Channels product) {
    // Stays within 16 bits: 255 * 255 + 128 is 65153, and adding its own upper byte, 254, gives
    // 65407, whose upper byte is 255.
    product += 128;
    return (product + (product >> 8)) >> 8;
}

// The weight runs from 0, all `from`, to 256, all `to`. The largest sum, 255 * 256 + 128, still
// fits 16 bits.
Channels Mix(Channels from, Channels to, std::uint16_t weight) {
    return (from * static_cast<std::uint16_t>(256 - weight) + to * weight + 128) >> 8;
}

// Limits the position so that the cast cannot overflow; the comparison is written so that a NaN
// ends up at -Limit too.
Fixed ToFixed(double texels) {
    constexpr double Limit = 1e6;
    return static_cast<Fixed>((texels > -Limit ? std::min(texels, Limit) : -Limit) * FixedOne);
}

// The first pixel whose centre lies at or after the position. Neighbours agree, so they leave no seam.
int FirstPixelFrom(double position, int low, int high) {
    // Pixel 2 has its centre at 2.5, so position 2.5 gives 2 and 2.6 gives 3. The result stays
    // from low to high, and low must not exceed high.
    const int whole = static_cast<int>(std::clamp<double>(position - 0.5, low, high));
    return whole < high && whole < position - 0.5 ? whole + 1 : whole;
}

// Fills triangles with one texture, blend mode and clip.
class TriangleFiller {
public:
    TriangleFiller(Bitmap& target, Clip clip, BlendMode blend, const Bitmap* texture, bool isSmooth)
        : _target(target), _clip(clip), _blend(blend), _texture(texture), _isSmooth(isSmooth) {
        _clip.right = Clamp(clip.right, 0, target.Width());
        _clip.bottom = Clamp(clip.bottom, 0, target.Height());
    }

    void Fill(Vertex a, Vertex b, Vertex c) {
        // An empty clip must stop here, as the clamps in FirstPixelFrom need ordered bounds.
        if (_clip.left >= _clip.right || _clip.top >= _clip.bottom) return;
        // Three swaps sort the corners from top to bottom, which the edge walk below relies on.
        if (a.position.y > b.position.y) std::swap(a, b);
        if (b.position.y > c.position.y) std::swap(b, c);
        if (a.position.y > b.position.y) std::swap(a, b);
        const Point top = _Snap(a.position), middle = _Snap(b.position), bottom = _Snap(c.position);
        const Point ab = middle - top, ac = bottom - top;
        // Twice the signed area. Its sign cancels out in the gradients, so either winding is
        // drawn; a flat triangle would divide by zero.
        const double area = ab.x * ac.y - ac.x * ab.y;
        if (area == 0 || !std::isfinite(area)) return;

        const Point texels = _texture ? Point(_texture->Size()) : Point();
        const Point uvAb = Point(b.uv - a.uv) * texels, uvAc = Point(c.uv - a.uv) * texels;
        // How far the texture position moves for one pixel right and, next, one pixel down. If 10
        // pixels along the top edge span 20 texels, perColumn.x is 2.
        const Point perColumn = (uvAb * ac.y - uvAc * ab.y) / area;
        const Point perRow = (uvAc * ab.x - uvAb * ac.x) / area;
        // The texture position extended to the centre of the target's pixel (0, 0), so that any
        // other pixel is a whole number of steps away.
        const Point atOrigin = Point(a.uv) * texels + perColumn * (0.5 - top.x) + perRow * (0.5 - top.y);
        const Texel step{ToFixed(perColumn.x), ToFixed(perColumn.y)};

        const int endRow = FirstPixelFrom(bottom.y, _clip.top, _clip.bottom);
        for (int y = FirstPixelFrom(top.y, _clip.top, _clip.bottom); y < endRow; ++y) {
            const double center = y + 0.5;
            const double longEdge = _EdgeAt(top, bottom, center);
            // The row's centre lies at or below the top of the chosen edge and above its bottom,
            // so _EdgeAt never divides by zero, even when two corners share a height.
            const double shortEdge = center < middle.y ? _EdgeAt(top, middle, center) : _EdgeAt(middle, bottom, center);
            // Stepped from where the row starts whatever the clip, so that a part drawn again within an area
            // gets the very same texels.
            const int rowStart = FirstPixelFrom(std::min(longEdge, shortEdge), 0, _target.Width());
            const int left = Clamp(rowStart, _clip.left, _clip.right);
            const int right = FirstPixelFrom(std::max(longEdge, shortEdge), _clip.left, _clip.right);
            const Point start = atOrigin + perColumn * static_cast<double>(rowStart) + perRow * static_cast<double>(y);
            const Texel atStart{ToFixed(start.x), ToFixed(start.y)};
            // The whole span takes the top corner's colour. If the row starts at 10 and the clip
            // at 14, reading begins four steps on. The max keeps the span from having a negative
            // length.
            _FillSpan({_target.Row(y) + left, _target.Row(y) + std::max(left, right)}, a.color, atStart,
                      {atStart.x + (left - rowStart) * step.x, atStart.y + (left - rowStart) * step.y}, step);
        }
    }

private:
    using Point = glm::dvec2;
    struct Texel {
        Fixed x, y;
    };

    // Corners that differ only by rounding error fall together.
    static Point _Snap(Vec2 position) { return glm::floor(Point(position) * 64.0 + 0.5) / 64.0; }
    static double _EdgeAt(Point from, Point to, double y) {
        return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    }

    // `rowStart` is where the row's first pixel reads, which tells how to read it, `at` the span's.
    void _FillSpan(std::span<Pixel> span, Pixel tint, Texel rowStart, Texel at, Texel step) const {
        // Without a texture the tint itself is the sample, and white is passed as the tint so that
        // it is not multiplied twice.
        if (!_texture) return _Paint(span, std::bit_cast<Pixel>(OpaqueWhite), at, step, [tint](Texel) { return tint; });

        const Pixel* texels = _texture->Row(0);
        const Fixed width = _texture->Width(), lastX = width - 1, lastY = _texture->Height() - 1;
        // When pixels fall on texel centres, filtering would return the same texels at more cost.
        // Judging by the row's start keeps the choice the same for a row that is cut by an area.
        if (!_isSmooth || _HitsTexelCenters(rowStart, step)) {
            return _Paint(span, tint, at, step, [=](Texel texel) {
                return texels[Clamp(texel.y >> FixedBits, 0, lastY) * width + Clamp(texel.x >> FixedBits, 0, lastX)];
            });
        }
        // Texel centres lie at halves, so half a texel is taken off first: 3.5 becomes 3.0 and
        // reads texel 3 alone, while 4.0 becomes 3.5 and mixes texels 3 and 4 evenly.
        _Paint(span, tint, {at.x - FixedOne / 2, at.y - FixedOne / 2}, step, [=](Texel texel) {
            const Fixed x = Clamp(texel.x, 0, lastX * FixedOne), y = Clamp(texel.y, 0, lastY * FixedOne);
            const Pixel* upper = texels + (y >> FixedBits) * width + (x >> FixedBits);
            const Pixel* lower = (y >> FixedBits) < lastY ? upper + width : upper;
            // Zero in the last column, so the right neighbour is the texel itself and no read
            // passes the row's end.
            const int next = (x >> FixedBits) < lastX;
            // Most of a picture is flat or empty.
            const Packed first = Pack(*upper);
            if (((first ^ Pack(upper[next])) | (first ^ Pack(*lower)) | (first ^ Pack(lower[next]))) == 0)
                return *upper;
            // The top eight bits of the fraction serve as weights: half a texel, 32768, gives 128
            // of 256.
            const std::uint16_t across = (x >> 8) & 255, down = (y >> 8) & 255;
            return Narrow(Mix(Mix(Widen(*upper), Widen(upper[next]), across),
                              Mix(Widen(*lower), Widen(lower[next]), across), down));
        });
    }

    static bool _HitsTexelCenters(Texel at, Texel step) {
        // Within 1/256 of a texel. Position 3.5 is 229376, whose remainder is exactly half of
        // FixedOne.
        const auto isCentered = [](Fixed position) { return std::abs(position % FixedOne - FixedOne / 2) < 256; };
        return std::abs(step.x - FixedOne) <= 1 && step.y == 0 && isCentered(at.x) && isCentered(at.y);
    }

    template <class Sample>
    void _Paint(std::span<Pixel> span, Pixel tint, Texel at, Texel step, Sample sample) const {
        const bool isTinted = Pack(tint) != OpaqueWhite;
        const bool isAdditive = _blend == BlendMode::Additive;
        const Channels tintChannels = Widen(tint);
        for (Pixel& pixel : span) {
            Pixel source = sample(at);
            at = {at.x + step.x, at.y + step.y};
            if (source.a == 0) continue;
            // The tint scales alpha along with the colours, so it has to be premultiplied as well.
            if (isTinted) source = Narrow(Normalise(Widen(source) * tintChannels));
            if (isAdditive) {
                // Sums stop at 255, as 200 + 100 would otherwise wrap round to 44 when narrowed.
                pixel = Narrow(__builtin_elementwise_min(Widen(pixel) + Widen(source), Channels{} + 255));
            } else if (source.a == 255) {
                pixel = source;
            } else {
                // Premultiplied source over target: red 100 at alpha 128 over red 200 gives 100 +
                // 200 * 127 / 255, about 200.
                pixel = Narrow(Widen(source) + Normalise(Widen(pixel) * static_cast<std::uint16_t>(255 - source.a)));
            }
        }
    }

    Bitmap& _target;
    Clip _clip;
    BlendMode _blend;
    const Bitmap* _texture;
    bool _isSmooth;
};

Bitmap BlurPass(const Bitmap& source, IVec2 direction) {
    Bitmap result(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            // Starting at 8 makes the final shift by 4 round to nearest. That shift divides by 16,
            // so an even picture keeps its brightness only if the kernel's weights add up to 16.
            Channels sum = Channels{} + 8;
            for (int tap = 0; tap < CountOf(BlurKernel); ++tap) {
                const int offset = tap - CountOf(BlurKernel) / 2;
                // Taps beyond the border repeat the edge pixel, so edges do not darken.
                const Pixel* row = source.Row(Clamp(y + direction.y * offset, 0, source.Height() - 1));
                sum += Widen(row[Clamp(x + direction.x * offset, 0, source.Width() - 1)]) *
                       static_cast<std::uint16_t>(BlurKernel[tap]);
            }
            result.Row(y)[x] = Narrow(sum >> 4);
        }
    }
    return result;
}

// Blurring a shrunken copy makes the small kernel reach `shrink` times as far for less work. At
// least one pixel remains on each side, however small the target.
void Blur(Bitmap& target, int shrink) {
    const Bitmap small = Resample(target, glm::max(target.Size() / shrink, 1));
    target = Resample(BlurPass(BlurPass(small, {1, 0}), {0, 1}), target.Size());
}

void FillTriangles(const DrawList& list, const DrawList::Command& command, Bitmap& target, const Clip& area) {
    Texture* texture = command.texture.Get();
    // Cutting the command's clip to the area keeps a redraw from blending twice over pixels
    // outside it.
    const Clip clip{std::max(command.clip.left, area.left), std::max(command.clip.top, area.top),
                    std::min(command.clip.right, area.right), std::min(command.clip.bottom, area.bottom)};
    TriangleFiller filler(target, clip, command.blend,
                          texture ? &texture->GetLevel(command.textureLevel).pixels : nullptr,
                          texture && texture->isSmooth);
    // Indices count from the command's first vertex, not from the start of the list.
    const auto vertex = [&](int index) { return list.Vertices()[command.firstVertex + list.Indices()[index]]; };
    // Reads three indices at a time, so indexCount must be a multiple of three.
    for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 3)
        filler.Fill(vertex(i), vertex(i + 1), vertex(i + 2));
}

}  // namespace

void Rasterise(const DrawList& list, Bitmap& target) {
    Rasterise(list, target, std::array{ShownFrame::Redraw{{0, 0, target.Width(), target.Height()}}});
}

void Rasterise(const DrawList& list, Bitmap& target, std::span<const ShownFrame::Redraw> redraws) {
    using Kind = DrawList::Command::Kind;
    for (const auto& [area, firstCommand] : redraws) {
        for (const DrawList::Command& command : std::span(list.Commands()).subspan(firstCommand)) {
            switch (command.kind) {
                case Kind::Triangles: FillTriangles(list, command, target, area); break;
                case Kind::Clear:
                    for (int y = std::max(area.top, 0); y < std::min(area.bottom, target.Height()); ++y) {
                        // A clear fills the area alone and pays no heed to the command's clip.
                        std::fill(target.Row(y) + std::clamp(area.left, 0, target.Width()),
                                  target.Row(y) + std::clamp(area.right, 0, target.Width()), command.clearColor);
                    }
                    break;
                // Covers the whole target whatever the area, which fits ShownFrame::ChangedAreas:
                // it never asks for a partial redraw of a list with a blur.
                case Kind::Blur: Blur(target, command.blurShrink); break;
            }
        }
    }
}

}  // namespace Platform
