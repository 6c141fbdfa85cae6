#include "platform/render/SoftwareRasteriser.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "platform/base/Crew.h"
#include "platform/render/Resample.h"

namespace Platform {

namespace {

using Vertex = DrawList::Vertex;
using Clip = DrawList::Clip;

// A pixel's channels with room to be multiplied by a weight of up to 256.
using Channels = std::uint16_t __attribute__((vector_size(8)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));
// Two pixels' channels side by side.
using Pair = std::uint16_t __attribute__((vector_size(16)));
using PairBytes = std::uint8_t __attribute__((vector_size(8)));
using Packed = std::uint32_t;

// Texel positions are stepped in fixed point.
using Fixed = std::int64_t;
constexpr int FixedBits = 16;
constexpr Fixed FixedOne = 1 << FixedBits;

constexpr Packed OpaqueWhite = 0xFFFFFFFF;

Packed Pack(Pixel pixel) { return std::bit_cast<Packed>(pixel); }
Channels Widen(Pixel pixel) { return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Channels); }
Pixel Narrow(Channels channels) { return std::bit_cast<Pixel>(__builtin_convertvector(channels, Bytes)); }

Pair Join(Channels low, Channels high) { return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7); }

// A product of two channels, divided by 255 and rounded.
Channels Normalise(Channels product) {
    product += 128;
    return (product + (product >> 8)) >> 8;
}

// Mixes across two rows of texels at once, the upper in the low half, and then down between them, each as
// (from * (256 - weight) + to * weight + 128) / 256. That is taken as from * 256 + 128 + (to - from) * weight,
// given `base`, the first two, and `toward`, to - from: the sum wraps in sixteen bits, but only on its way to the
// same exact value.
Pixel MixRows(Pair base, Pair toward, std::uint16_t across, std::uint16_t down) {
    const Pair rows = (base + toward * across) >> 8;
    const Channels above = __builtin_shufflevector(rows, rows, 0, 1, 2, 3);
    const Channels below = __builtin_shufflevector(rows, rows, 4, 5, 6, 7);
    return Narrow((above * 256 + 128 + (below - above) * down) >> 8);
}

Fixed ToFixed(double texels) {
    constexpr double Limit = 1e6;
    return static_cast<Fixed>((texels > -Limit ? std::min(texels, Limit) : -Limit) * FixedOne);
}

// The first pixel whose centre lies at or after the position. Neighbours agree, so they leave no seam.
int FirstPixelFrom(double position, int low, int high) {
    const int whole = static_cast<int>(std::clamp<double>(position - 0.5, low, high));
    return whole < high && whole < position - 0.5 ? whole + 1 : whole;
}

// Four pixels' channels, and their bytes.
using Four = std::uint16_t __attribute__((vector_size(32)));
using FourBytes = std::uint8_t __attribute__((vector_size(16)));

// Draws four sources over four pixels at once, as PaintWith draws each: the same sums in sixteen bits, and a source
// whose alpha is zero leaves its pixel as it is.
template <bool isTinted, bool isAdditive>
void PaintFour(Pixel* pixel, const Pixel (&sources)[4], Channels tint) {
    Packed packed[4];
    std::memcpy(packed, sources, sizeof packed);
    if (((packed[0] | packed[1] | packed[2] | packed[3]) >> 24) == 0) return;
    if (!isTinted && !isAdditive && (packed[0] & packed[1] & packed[2] & packed[3]) >= 0xFF000000) {
        std::memcpy(pixel, sources, sizeof sources);
        return;
    }
    FourBytes bytes, shown;
    std::memcpy(&bytes, sources, sizeof bytes);
    std::memcpy(&shown, pixel, sizeof shown);
    Four source = __builtin_convertvector(bytes, Four);
    // Each pixel's alpha in all of its channels.
    Four alphas = __builtin_shufflevector(source, source, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const Four blank = reinterpret_cast<Four>(alphas == 0);
    const Four before = __builtin_convertvector(shown, Four);
    if constexpr (isTinted) {
        const Four tints = __builtin_shufflevector(tint, tint, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3);
        const Four product = source * tints + 128;
        source = (product + (product >> 8)) >> 8;
        alphas = __builtin_shufflevector(source, source, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    }
    Four after;
    if constexpr (isAdditive) {
        after = __builtin_elementwise_min(before + source, Four{} + 255);
    } else {
        const Four product = before * (255 - alphas) + 128;
        after = source + ((product + (product >> 8)) >> 8);
    }
    after = (after & ~blank) | (before & blank);
    shown = __builtin_convertvector(after, FourBytes);
    std::memcpy(pixel, &shown, sizeof shown);
}

// Draws a span's sources over it. A template, so that the common cases lose their tests in the loop.
template <bool isTinted, bool isAdditive, class Sample>
void PaintWith(Pixel* pixel, Pixel* end, Channels tint, Sample sample) {
    // Four at a time: a sprite's inside is opaque and its margins blank, and a blend costs four pixels what it
    // costs one.
    for (; end - pixel >= 4; pixel += 4) {
        // In order: a sample steps on.
        const Pixel sources[4] = {sample(), sample(), sample(), sample()};
        PaintFour<isTinted, isAdditive>(pixel, sources, tint);
    }
    for (; pixel != end; ++pixel) {
        Pixel source = sample();
        if (source.a == 0) continue;
        if constexpr (isTinted) source = Narrow(Normalise(Widen(source) * tint));
        if constexpr (isAdditive) {
            *pixel = Narrow(__builtin_elementwise_min(Widen(*pixel) + Widen(source), Channels{} + 255));
        } else if (source.a == 255) {
            *pixel = source;
        } else {
            *pixel = Narrow(Widen(source) + Normalise(Widen(*pixel) * static_cast<std::uint16_t>(255 - source.a)));
        }
    }
}

// The same source over every pixel of a span, as PaintWith would draw it once tinted.
void PaintConstant(Pixel* pixel, Pixel* end, Pixel source, bool isAdditive) {
    if (isAdditive) {
        for (; pixel != end; ++pixel)
            *pixel = Narrow(__builtin_elementwise_min(Widen(*pixel) + Widen(source), Channels{} + 255));
        return;
    }
    if (source.a == 255) return std::fill(pixel, end, source);
    // Two pixels at a time.
    const Pair kept = Pair{} + static_cast<std::uint16_t>(255 - source.a);
    const Pair added = Join(Widen(source), Widen(source));
    for (; end - pixel >= 2; pixel += 2) {
        std::uint64_t both;
        std::memcpy(&both, pixel, sizeof both);
        Pair product = __builtin_convertvector(std::bit_cast<PairBytes>(both), Pair) * kept + 128;
        product = added + ((product + (product >> 8)) >> 8);
        both = std::bit_cast<std::uint64_t>(__builtin_convertvector(product, PairBytes));
        std::memcpy(pixel, &both, sizeof both);
    }
    if (pixel != end)
        *pixel = Narrow(Widen(source) + Normalise(Widen(*pixel) * static_cast<std::uint16_t>(255 - source.a)));
}

// Fills triangles with one texture, blend mode and clip, within an area.
class TriangleFiller {
public:
    // `shown`: where the texture's texels are not zero, if known.
    TriangleFiller(Bitmap& target, Clip clip, Clip area, BlendMode blend, const Bitmap* texture, bool isSmooth,
                   const OpaqueTexels* shown)
        : _target(target),
          _clip(clip),
          _blend(blend),
          _texture(texture),
          _isSmooth(isSmooth),
          _blocks(shown && texture && shown->Size() == texture->Size() ? shown : nullptr),
          _shown(_blocks && shown->KeepsShownRuns() ? shown : nullptr) {
        _clip.right = Clamp(clip.right, 0, target.Width());
        _clip.bottom = Clamp(clip.bottom, 0, target.Height());
        _area = {std::max(area.left, _clip.left), std::max(area.top, _clip.top), std::min(area.right, _clip.right),
                 std::min(area.bottom, _clip.bottom)};
    }

    // Whether the triangle may draw a pixel of the area: a pixel and a half from its box, nothing of it is drawn,
    // however its corners round.
    bool Reaches(const Vertex& a, const Vertex& b, const Vertex& c) const {
        if (_area.left >= _area.right || _area.top >= _area.bottom) return false;
        const auto isOutside = [](float low, float high, float x, float y, float z) {
            return !(std::max({x, y, z}) >= low - 1.5f && std::min({x, y, z}) <= high + 1.5f);
        };
        return !isOutside(_area.top, _area.bottom, a.position.y, b.position.y, c.position.y) &&
               !isOutside(_area.left, _area.right, a.position.x, b.position.x, c.position.x);
    }

    void Fill(Vertex a, Vertex b, Vertex c) {
        if (!Reaches(a, b, c)) return;
        if (a.position.y > b.position.y) std::swap(a, b);
        if (b.position.y > c.position.y) std::swap(b, c);
        if (a.position.y > b.position.y) std::swap(a, b);
        const Point top = _Snap(a.position), middle = _Snap(b.position), bottom = _Snap(c.position);
        const Point ab = middle - top, ac = bottom - top;
        const double area = ab.x * ac.y - ac.x * ab.y;
        if (area == 0 || !std::isfinite(area)) return;
        // A clamped first pixel is the first pixel clamped, so rows outside the area are the same rows left out.
        const int endRow = FirstPixelFrom(bottom.y, _area.top, _area.bottom);
        const int firstRow = FirstPixelFrom(top.y, _area.top, _area.bottom);
        if (firstRow >= endRow) return;

        const Point texels = _texture ? Point(_texture->Size()) : Point();
        const Point uvAb = Point(b.uv - a.uv) * texels, uvAc = Point(c.uv - a.uv) * texels;
        const Point perColumn = (uvAb * ac.y - uvAc * ab.y) / area;
        const Point perRow = (uvAc * ab.x - uvAb * ac.x) / area;
        const Point atOrigin = Point(a.uv) * texels + perColumn * (0.5 - top.x) + perRow * (0.5 - top.y);
        const Texel step{ToFixed(perColumn.x), ToFixed(perColumn.y)};

        for (int y = firstRow; y < endRow; ++y) {
            const double center = y + 0.5;
            const double longEdge = _EdgeAt(top, bottom, center);
            const double shortEdge = center < middle.y ? _EdgeAt(top, middle, center) : _EdgeAt(middle, bottom, center);
            // The span as the whole target would have it, for its first texel, then cut to the area.
            const int left = FirstPixelFrom(std::min(longEdge, shortEdge), _clip.left, _clip.right);
            const int right = FirstPixelFrom(std::max(longEdge, shortEdge), _clip.left, _clip.right);
            const int from = std::max(left, _area.left), to = std::min(right, _area.right);
            if (from >= to) continue;
            const Point start = atOrigin + perColumn * static_cast<double>(left) + perRow * static_cast<double>(y);
            _FillSpan(_target.Row(y), from, to, a.color, {ToFixed(start.x), ToFixed(start.y)}, step, from - left);
            if (_texture && step.y == 0 && y + FetchAhead < endRow)
                _Fetch(start + perRow * double{FetchAhead} + perColumn * static_cast<double>(from - left),
                       perColumn.x * (to - from));
        }
    }

private:
    using Point = glm::dvec2;
    struct Texel {
        Fixed x, y;
    };

    // Each span of an upright picture reads a row of texels of its own, which a screen of many pictures does not
    // keep in the cache from one frame to the next: the texels of the row so many rows on are fetched while this
    // one is drawn, from `at` on for `across` texels (two rows of them where they are filtered).
    static constexpr int FetchAhead = 2;
    void _Fetch(Point at, double across) const {
        constexpr int TexelsALine = 64 / sizeof(Pixel);
        const int lastX = _texture->Width() - 1, lastY = _texture->Height() - 1;
        const auto column = [&](double x) { return static_cast<int>(std::clamp(std::floor(x), 0.0, double(lastX))); };
        // The filter reads the column after each pixel's, and the row below.
        const int from = column(std::min(at.x, at.x + across));
        const int to = std::min(column(std::max(at.x, at.x + across)) + 1, lastX);
        const int row = static_cast<int>(std::clamp(std::floor(at.y - (_isSmooth ? 0.5 : 0)), 0.0, double(lastY)));
        for (int y = row; y <= std::min(row + (_isSmooth ? 1 : 0), lastY); ++y) {
            const Pixel* texels = _texture->Row(y);
            for (int x = from; x < to; x += TexelsALine) __builtin_prefetch(texels + x);
            __builtin_prefetch(texels + to);
        }
    }

    // Corners that differ only by rounding error fall together.
    static Point _Snap(Vec2 position) { return glm::floor(Point(position) * 64.0 + 0.5) / 64.0; }
    static double _EdgeAt(Point from, Point to, double y) {
        return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    }

    // Pixels `from` to `to` of a row, the first of which is `skipped` steps past the span's first texel `at`.
    void _FillSpan(Pixel* row, int from, int to, Pixel tint, Texel at, Texel step, int skipped) const {
        Pixel* const first = row + from;
        Pixel* const end = row + to;
        if (!_texture) {
            if (tint.a == 0) return;
            return PaintConstant(first, end, tint, _blend == BlendMode::Additive);
        }

        const Pixel* texels = _texture->Row(0);
        const Fixed width = _texture->Width(), lastX = width - 1, lastY = _texture->Height() - 1;
        const bool isNearest = !_isSmooth || _HitsTexelCenters(at, step);
        at = {at.x + step.x * skipped, at.y + step.y * skipped};
        const int count = to - from;
        if (isNearest) {
            if (_IsOneTexelAPixel(at, step, count)) {
                // Texel by texel along one row; beyond its ends the edge texels repeat.
                const Pixel* line = texels + Clamp(at.y >> FixedBits, 0, lastY) * width;
                const Fixed x = at.x >> FixedBits;
                Pixel* const before = first + Clamp<Fixed>(-x, 0, count);
                Pixel* const within = first + Clamp<Fixed>(width - x, 0, count);
                _PaintConstant(first, before, line[0], tint);
                _Paint(before, within, tint, [texel = line + (x + (before - first))]() mutable { return *texel++; });
                _PaintConstant(within, end, line[lastX], tint);
                return;
            }
            const auto paint = [&](Pixel* from, Pixel* to, Texel at) {
                _Paint(from, to, tint, [=]() mutable {
                    const Pixel texel =
                        texels[Clamp(at.y >> FixedBits, 0, lastY) * width + Clamp(at.x >> FixedBits, 0, lastX)];
                    at = {at.x + step.x, at.y + step.y};
                    return texel;
                });
            };
            if (step.y == 0 && step.x != 0) {
                // Upright, as a picture resampled to its scale is drawn: along one row, between the edges without
                // clamping, and only where the row shows.
                const Fixed y = at.y;
                const Pixel* line = texels + Clamp(y >> FixedBits, 0, lastY) * width;
                const auto upright = [&](Pixel* from, Pixel* to, Fixed x) {
                    const auto [begin, end] = _Unclamped(x, step.x, to - from, width * FixedOne);
                    paint(from, from + begin, {x, y});
                    _Paint(from + begin, from + end, tint, [=, x = x + step.x * begin]() mutable {
                        const Pixel texel = line[x >> FixedBits];
                        x += step.x;
                        return texel;
                    });
                    paint(from + end, to, {x + step.x * end, y});
                };
                if (!_shown) return upright(first, end, at.x);
                const int row = static_cast<int>(Clamp(y >> FixedBits, 0, lastY));
                return _PaintWhereShown(first, end, at.x, step.x, {row, row}, upright);
            }
            if (!_blocks) return paint(first, end, at);
            return _PaintPiecesShown(first, end, at, step, 0, paint);
        }
        at = {at.x - FixedOne / 2, at.y - FixedOne / 2};
        // Most of a picture is flat or empty.
        const auto filtered = [=](Fixed x, const Pixel* upper, const Pixel* lower, std::uint16_t down) {
            const int next = (x >> FixedBits) < lastX;
            const Packed corner = Pack(*upper);
            if (((corner ^ Pack(upper[next])) | (corner ^ Pack(*lower)) | (corner ^ Pack(lower[next]))) == 0)
                return *upper;
            const Pair from = Join(Widen(*upper), Widen(*lower));
            return MixRows(from * 256 + 128, Join(Widen(upper[next]), Widen(lower[next])) - from,
                           static_cast<std::uint16_t>((x >> 8) & 255), down);
        };
        if (step.y == 0) {
            // Along one pair of rows, as an upright picture is drawn.
            const Fixed y = Clamp(at.y, 0, lastY * FixedOne);
            const Pixel* upper = texels + (y >> FixedBits) * width;
            const Pixel* lower = (y >> FixedBits) < lastY ? upper + width : upper;
            const auto down = static_cast<std::uint16_t>((y >> 8) & 255);
            const auto paint = [&](Pixel* from, Pixel* to, Fixed x) {
                if (step.x > 0 && step.x < FixedOne)
                    return _PaintMagnified(from, to, tint, x, step.x, upper, lower, down);
                const auto clamped = [&](Pixel* from, Pixel* to, Fixed x) {
                    _Paint(from, to, tint, [=]() mutable {
                        const Fixed clamped = Clamp(x, 0, lastX * FixedOne);
                        x += step.x;
                        const Fixed column = clamped >> FixedBits;
                        return filtered(clamped, upper + column, lower + column, down);
                    });
                };
                if (step.x == 0) return clamped(from, to, x);
                // Drawn smaller, or flipped: between the edges no position needs clamping and each has a column
                // after it, so the four texels are mixed at once, the same pixels without the tests.
                const auto [begin, end] = _Unclamped(x, step.x, to - from, lastX * FixedOne);
                clamped(from, from + begin, x);
                _Paint(from + begin, from + end, tint, [=, x = x + step.x * begin]() mutable {
                    const Fixed column = x >> FixedBits;
                    const auto across = static_cast<std::uint16_t>((x >> 8) & 255);
                    x += step.x;
                    const Pair left = Join(Widen(upper[column]), Widen(lower[column]));
                    const Pair right = Join(Widen(upper[column + 1]), Widen(lower[column + 1]));
                    return MixRows(left * 256 + 128, right - left, across, down);
                });
                clamped(from + end, to, x + step.x * end);
            };
            if (!_shown || step.x == 0) return paint(first, end, at.x);
            const int row = static_cast<int>(y >> FixedBits);
            return _PaintWhereShown(first, end, at.x, step.x, {row, (upper == lower ? row : row + 1)}, paint);
        }
        // Turned.
        const auto paint = [&](Pixel* from, Pixel* to, Texel at) {
            _Paint(from, to, tint, [=]() mutable {
                const Fixed x = Clamp(at.x, 0, lastX * FixedOne), y = Clamp(at.y, 0, lastY * FixedOne);
                at = {at.x + step.x, at.y + step.y};
                const Pixel* upper = texels + (y >> FixedBits) * width + (x >> FixedBits);
                const Pixel* lower = (y >> FixedBits) < lastY ? upper + width : upper;
                return filtered(x, upper, lower, static_cast<std::uint16_t>((y >> 8) & 255));
            });
        };
        if (!_blocks) return paint(first, end, at);
        _PaintPiecesShown(first, end, at, step, 1, paint);
    }

    // A picture drawn larger than it is, upright: pixel after pixel falls between the same four texels, of which
    // only the weight across changes. Each such run loads and compares them once; the pixels are as filtered above.
    void _PaintMagnified(Pixel* pixel, Pixel* end, Pixel tint, Fixed x, Fixed step, const Pixel* upper,
                         const Pixel* lower, std::uint16_t down) const {
        const Fixed rightmost = (_texture->Width() - 1) * Fixed{FixedOne};
        while (pixel < end) {
            const Fixed clamped = Clamp(x, 0, rightmost);
            const Fixed column = clamped >> FixedBits;
            // Up to the next column; beyond an edge, the rest of the edge.
            const Fixed boundary = x < 0 ? 0 : x < rightmost ? (column + 1) * FixedOne : x + step * (end - pixel);
            const Fixed count = std::min<Fixed>(end - pixel, (boundary - x + step - 1) / step);
            const int next = clamped < rightmost;
            const Pixel* const corners[] = {upper + column, upper + column + next, lower + column,
                                            lower + column + next};
            const Packed corner = Pack(*corners[0]);
            if (((corner ^ Pack(*corners[1])) | (corner ^ Pack(*corners[2])) | (corner ^ Pack(*corners[3]))) == 0) {
                _PaintConstant(pixel, pixel + count, *corners[0], tint);
            } else {
                const Pair from = Join(Widen(*corners[0]), Widen(*corners[2]));
                const Pair base = from * 256 + 128;
                const Pair toward = Join(Widen(*corners[1]), Widen(*corners[3])) - from;
                const Fixed fixedX = x < 0 || x >= rightmost ? clamped : x;
                const Fixed fixedStep = x < 0 || x >= rightmost ? 0 : step;
                _Paint(pixel, pixel + count, tint, [=, at = fixedX]() mutable {
                    const auto across = static_cast<std::uint16_t>((at >> 8) & 255);
                    at += fixedStep;
                    return MixRows(base, toward, across, down);
                });
            }
            pixel += count;
            x += step * count;
        }
    }

    // Of a span along one or two rows of texels, only the pixels that may read a texel that is not zero: the others
    // draw nothing. Each piece starts where stepping from the span's first pixel puts it, so the pixels are the same.
    // The sprites of a character are mostly their blank margins.
    template <class Paint>
    void _PaintWhereShown(Pixel* first, Pixel* end, Fixed x, Fixed step, std::array<int, 2> rows, Paint paint) const {
        struct Piece {
            int from, to;
        };
        // Past so many, the whole span at once.
        constexpr int MostPieces = 24;
        std::array<Piece, MostPieces> pieces;
        int count = 0;
        const int pixels = static_cast<int>(end - first);
        const int width = _texture->Width();
        const Fixed rightmost = (width - 1) * Fixed{FixedOne};
        const Fixed last = x + step * (pixels - 1);
        // The columns read: each pixel's clamped column and the one after.
        const int fromColumn = static_cast<int>(Clamp(std::min(x, last), 0, rightmost) >> FixedBits);
        const int toColumn = static_cast<int>(Clamp(std::max(x, last), 0, rightmost) >> FixedBits) + 2;
        for (int i = 0; i < (rows[0] == rows[1] ? 1 : 2); ++i) {
            const std::span<const OpaqueTexels::Run> runs = _shown->ShownRuns(rows[i]);
            auto run = std::upper_bound(runs.begin(), runs.end(), fromColumn,
                                        [](int column, const OpaqueTexels::Run& run) { return column < run.end; });
            for (; run != runs.end() && run->begin < toColumn; ++run) {
                if (count == MostPieces) return paint(first, end, x);
                // A pixel whose clamped column is from the run's first but one to its last reads it.
                const double low = run->begin <= 1 ? -HUGE_VAL : static_cast<double>(run->begin - 1) * FixedOne;
                const double high = run->end >= width ? HUGE_VAL : static_cast<double>(run->end) * FixedOne;
                double a = (low - static_cast<double>(x)) / static_cast<double>(step);
                double b = (high - static_cast<double>(x)) / static_cast<double>(step);
                if (a > b) std::swap(a, b);
                // A pixel more on either side, for rounding: a pixel that reads only zeros draws nothing anyway.
                const int from = static_cast<int>(std::clamp(std::floor(a) - 1, 0.0, static_cast<double>(pixels)));
                const int to = static_cast<int>(std::clamp(std::ceil(b) + 1, 0.0, static_cast<double>(pixels)));
                if (from < to) pieces[count++] = {from, to};
            }
        }
        std::sort(pieces.begin(), pieces.begin() + count,
                  [](const Piece& a, const Piece& b) { return a.from < b.from; });
        // Each pixel once: pieces that overlap are drawn as one.
        for (int i = 0; i < count;) {
            Piece merged = pieces[i];
            for (++i; i < count && pieces[i].from <= merged.to; ++i) merged.to = std::max(merged.to, pieces[i].to);
            paint(first + merged.from, first + merged.to, x + step * merged.from);
        }
    }

    // Of any span, only the pieces of a few pixels whose texels, with the `reach` of the filter past each pixel's
    // first, are not all zero: a pixel that reads only zeros draws nothing, in any blend. Each piece starts where
    // stepping from the span's first pixel puts it, so the pixels are the same. A turned picture's corners, the gaps
    // between the title's sails and a character's margins are blank.
    template <class Paint>
    void _PaintPiecesShown(Pixel* first, Pixel* end, Texel at, Texel step, int reach, Paint paint) const {
        constexpr int PiecePixels = 8;
        const int lastX = _texture->Width() - 1, lastY = _texture->Height() - 1;
        // The texel read at a position, clamped as the filter clamps it: the same at either end of a piece, which
        // steps evenly, bound all that its pixels read.
        const auto texel = [](Fixed position, int last) {
            return static_cast<int>(Clamp<Fixed>(position, 0, Fixed{last} * FixedOne) >> FixedBits);
        };
        const int pixels = static_cast<int>(end - first);
        const auto startOf = [&](int pixel) { return Texel{at.x + step.x * pixel, at.y + step.y * pixel}; };
        int drawnFrom = -1;
        for (int from = 0; from < pixels; from += PiecePixels) {
            const Texel a = startOf(from), b = startOf(std::min(pixels, from + PiecePixels) - 1);
            const IVec2 low{texel(std::min(a.x, b.x), lastX), texel(std::min(a.y, b.y), lastY)};
            const IVec2 high{std::min(texel(std::max(a.x, b.x), lastX) + reach, lastX),
                             std::min(texel(std::max(a.y, b.y), lastY) + reach, lastY)};
            if (!_blocks->IsBlank(low, high)) {
                if (drawnFrom < 0) drawnFrom = from;
            } else if (drawnFrom >= 0) {
                paint(first + drawnFrom, first + from, startOf(drawnFrom));
                drawnFrom = -1;
            }
        }
        if (drawnFrom >= 0) paint(first + drawnFrom, end, startOf(drawnFrom));
    }

    // Of `count` positions stepped from x, those from the first to the second lie within 0 to `inner`, short of it.
    static std::pair<Fixed, Fixed> _Unclamped(Fixed x, Fixed step, Fixed count, Fixed inner) {
        // Flipped, the same positions counted from the other end.
        if (step < 0) return _Unclamped(inner - 1 - x, -step, count, inner);
        // Most spans lie within: their ends are found without dividing.
        const Fixed begin = x >= 0 ? 0 : std::min(count, (-x + step - 1) / step);
        const Fixed last = x + step * (count - 1);
        const Fixed end = last < inner ? count
                          : x >= inner ? begin
                                       : std::clamp<Fixed>((inner - x + step - 1) / step, begin, count);
        return {begin, end};
    }

    static bool _HitsTexelCenters(Texel at, Texel step) {
        const auto isCentered = [](Fixed position) { return std::abs(position % FixedOne - FixedOne / 2) < 256; };
        return std::abs(step.x - FixedOne) <= 1 && step.y == 0 && isCentered(at.x) && isCentered(at.y);
    }

    // Whether each pixel of the span takes the texel after the last one's. The whole part of a step of one texel,
    // give or take the least amount, drifts at most once, and then it does so at the ends.
    static bool _IsOneTexelAPixel(Texel at, Texel step, int count) {
        return step.y == 0 && std::abs(step.x - FixedOne) <= 1 &&
               (at.x + step.x * (count - 1)) >> FixedBits == (at.x >> FixedBits) + count - 1;
    }

    void _PaintConstant(Pixel* first, Pixel* end, Pixel texel, Pixel tint) const {
        if (first >= end || texel.a == 0) return;
        if (Pack(tint) != OpaqueWhite) texel = Narrow(Normalise(Widen(texel) * Widen(tint)));
        PaintConstant(first, end, texel, _blend == BlendMode::Additive);
    }

    template <class Sample>
    void _Paint(Pixel* first, Pixel* end, Pixel tint, Sample sample) const {
        if (first >= end) return;
        const bool isTinted = Pack(tint) != OpaqueWhite;
        const Channels tintChannels = Widen(tint);
        if (_blend == BlendMode::Additive) {
            return isTinted ? PaintWith<true, true>(first, end, tintChannels, sample)
                            : PaintWith<false, true>(first, end, tintChannels, sample);
        }
        isTinted ? PaintWith<true, false>(first, end, tintChannels, sample)
                 : PaintWith<false, false>(first, end, tintChannels, sample);
    }

    Bitmap& _target;
    Clip _clip;
    Clip _area;
    BlendMode _blend;
    const Bitmap* _texture;
    bool _isSmooth;
    // Its blank blocks, known for any picture whose texels are; its runs, only for one of few holes.
    const OpaqueTexels* _blocks;
    const OpaqueTexels* _shown;
};

Bitmap BlurPass(const Bitmap& source, IVec2 direction) {
    Bitmap result(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            Channels sum = Channels{} + 8;
            for (int tap = 0; tap < CountOf(BlurKernel); ++tap) {
                const int offset = tap - CountOf(BlurKernel) / 2;
                const Pixel* row = source.Row(Clamp(y + direction.y * offset, 0, source.Height() - 1));
                sum += Widen(row[Clamp(x + direction.x * offset, 0, source.Width() - 1)]) *
                       static_cast<std::uint16_t>(BlurKernel[tap]);
            }
            result.Row(y)[x] = Narrow(sum >> 4);
        }
    }
    return result;
}

// Into the target's own pixels: a window's frame is a large block, which a new one each frame would fault in afresh.
void Blur(Bitmap& target, int shrink) {
    const Bitmap small = Resample(target, glm::max(target.Size() / shrink, 1));
    ResampleInto(BlurPass(BlurPass(small, {1, 0}), {0, 1}), target);
}

// What a command draws with, looked up on the caller's thread: a texture may decode its pixels as it is first drawn.
struct Source {
    const Bitmap* pixels = nullptr;
    bool isSmooth = false;
    const OpaqueTexels* shown = nullptr;
    // The picture resampled to the scale that the command's first triangle draws it at, once made.
    const Texture::Scaled* scaled = nullptr;
};

// The texels of a picture of so many that an upright triangle steps over per pixel across and down, flipped or not;
// zero for a turned one.
glm::dvec2 UprightStep(const Vertex& a, const Vertex& b, const Vertex& c, glm::dvec2 texels) {
    const glm::dvec2 ab = glm::dvec2(b.position - a.position), ac = glm::dvec2(c.position - a.position);
    const double area = ab.x * ac.y - ac.x * ab.y;
    if (area == 0 || !std::isfinite(area)) return {};
    const glm::dvec2 uvAb = glm::dvec2(b.uv - a.uv) * texels, uvAc = glm::dvec2(c.uv - a.uv) * texels;
    const glm::dvec2 perColumn = (uvAb * ac.y - uvAc * ab.y) / area;
    const glm::dvec2 perRow = (uvAc * ab.x - uvAb * ac.x) / area;
    // Within a hundredth of a texel over a screen's width.
    constexpr double Turned = 1e-5;
    if (std::abs(perColumn.y) > Turned || std::abs(perRow.x) > Turned) return {};
    return glm::abs(glm::dvec2(perColumn.x, perRow.y));
}

// Drawn smaller than this, a picture takes a smaller level; nearer its own size, it is filtered as it is.
constexpr double LeastScaled = 1 / 2.3, MostScaled = 63.0 / 64;

// Whether a triangle draws its picture at the scale that the resampled copy was made for, give or take a column in
// some hundreds of pixels: then it is drawn from the copy texel for pixel.
bool IsAtScale(const Vertex& a, const Vertex& b, const Vertex& c, const Source& source) {
    const glm::dvec2 step = UprightStep(a, b, c, glm::dvec2(source.scaled->pixels.Size()));
    constexpr double Hair = 1.0 / 256;
    return std::abs(step.x - 1) < Hair && std::abs(step.y - 1) < Hair;
}

Source SourceOf(const DrawList& list, const DrawList::Command& command, Texture* texture) {
    if (!texture) return {};
    const Bitmap* pixels = &texture->GetLevel(command.textureLevel).pixels;
    Source source{pixels, texture->isSmooth, texture->KnownOpacityOf(command.textureLevel)};
    if (!source.isSmooth || command.textureLevel != 0 || command.indexCount < 3) return source;
    const auto vertex = [&](int index) {
        return list.Vertices()[command.firstVertex + list.Indices()[command.firstIndex + index]];
    };
    const glm::dvec2 scale = 1.0 / UprightStep(vertex(0), vertex(1), vertex(2), glm::dvec2(texture->Size()));
    if (scale.x < LeastScaled || scale.x > MostScaled || scale.y < LeastScaled || scale.y > MostScaled) return source;
    source.scaled = texture->ScaledTo(glm::round(glm::dvec2(texture->Size()) * scale));
    return source;
}

void FillTriangles(const DrawList& list, const DrawList::Command& command, const Source& source, Bitmap& target,
                   const Clip& area) {
    TriangleFiller filler(target, command.clip, area, command.blend, source.pixels, source.isSmooth, source.shown);
    std::optional<TriangleFiller> scaled;
    if (source.scaled)
        scaled.emplace(target, command.clip, area, command.blend, &source.scaled->pixels, false,
                       &source.scaled->opacity);
    const auto vertex = [&](int index) { return list.Vertices()[command.firstVertex + list.Indices()[index]]; };
    for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 3) {
        const Vertex a = vertex(i), b = vertex(i + 1), c = vertex(i + 2);
        // Most triangles lie outside a band of rows: passed over before their scale is looked at.
        if (!filler.Reaches(a, b, c)) continue;
        if (scaled && IsAtScale(a, b, c, source)) {
            scaled->Fill(a, b, c);
        } else {
            filler.Fill(a, b, c);
        }
    }
}

// Commands that hold no blur, within an area of the target.
void DrawWithin(const DrawList& list, std::span<const DrawList::Command> commands, std::span<const Source> sources,
                Bitmap& target, const Clip& area) {
    using Kind = DrawList::Command::Kind;
    for (int i = 0; i < CountOf(commands); ++i) {
        const DrawList::Command& command = commands[i];
        if (command.kind == Kind::Triangles) {
            FillTriangles(list, command, sources[i], target, area);
        } else if (command.kind == Kind::Clear) {
            for (int y = area.top; y < area.bottom; ++y)
                std::fill(target.Row(y) + area.left, target.Row(y) + area.right, command.clearColor);
        }
    }
}

// Below so many pixels for each thread, waking them costs more than it saves.
constexpr int PixelsPerThread = 64 * 1024;
// Bands for each thread, so that one that meets the busy rows does not hold up the rest.
constexpr int BandsPerThread = 4;
constexpr int FewestBandRows = 8;

void DrawWithin(const DrawList& list, std::span<const DrawList::Command> commands, std::span<const Source> sources,
                Bitmap& target, const Clip& area, int threads) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    threads = std::clamp(static_cast<int>(std::int64_t{width} * height / PixelsPerThread), 1, threads);
    if (threads == 1) return DrawWithin(list, commands, sources, target, area);
    const int bandRows = std::max(FewestBandRows, (height + threads * BandsPerThread - 1) / (threads * BandsPerThread));
    const int bands = (height + bandRows - 1) / bandRows;
    // Each row is drawn by one thread alone, from its first command to its last, as on one.
    Crew& crew = Crew::Shared();
    crew.Run(bands, crew.Gather(threads), [&](int band) {
        const int top = area.top + band * bandRows;
        DrawWithin(list, commands, sources, target,
                   {area.left, top, area.right, std::min(area.bottom, top + bandRows)});
    });
}

}  // namespace

void Rasterise(const DrawList& list, Bitmap& target) {
    const ShownFrame::Redraw whole{{0, 0, target.Width(), target.Height()}};
    Rasterise(list, target, std::span(&whole, 1));
}

namespace {

using Split = ShownFrame::Split;

// Where a command starts.
Split StartOf(const DrawList& list, int command) {
    const auto& commands = list.Commands();
    return {command, command < CountOf(commands) ? commands[command].firstIndex : 0};
}

// A copy that does not hold the command's texture: a window draws on a thread of its own while the game's thread
// takes and lets go of the same textures, and the holders of an object are counted on one thread only.
DrawList::Command Unheld(const DrawList::Command& command) {
    return {.kind = command.kind,
            .blend = command.blend,
            .textureLevel = command.textureLevel,
            .clip = command.clip,
            .firstVertex = command.firstVertex,
            .vertexCount = command.vertexCount,
            .firstIndex = command.firstIndex,
            .indexCount = command.indexCount,
            .clearColor = command.clearColor,
            .blurShrink = command.blurShrink};
}

// The commands from one place in the list up to another, the first and the last cut to the triangles between, and
// the textures that they draw.
void CommandsBetween(const DrawList& list, Split from, Split to, std::vector<DrawList::Command>& commands,
                     std::vector<Texture*>& textures) {
    using Kind = DrawList::Command::Kind;
    commands.clear();
    textures.clear();
    const auto& all = list.Commands();
    const int end = to.command < CountOf(all) ? to.command + 1 : CountOf(all);
    for (int at = std::max(from.command, 0); at < end; ++at) {
        DrawList::Command command = Unheld(all[at]);
        if (command.kind != Kind::Triangles) {
            if (from <= StartOf(list, at) && StartOf(list, at) < to) {
                commands.push_back(command);
                textures.push_back(nullptr);
            }
            continue;
        }
        const int first = command.firstIndex, last = first + command.indexCount;
        const int begin = at == from.command ? std::clamp(from.index, first, last) : first;
        const int stop = at == to.command ? std::clamp(to.index, first, last) : last;
        if (begin >= stop) continue;
        command.firstIndex = begin;
        command.indexCount = stop - begin;
        commands.push_back(command);
        textures.push_back(all[at].texture.Get());
    }
}

// What drawing part of a list takes, kept between calls for its memory.
struct Scratch {
    std::vector<DrawList::Command> commands;
    std::vector<Texture*> textures;
    std::vector<Source> sources;
};

// Within an area, from one place in the list up to another, blurring where the list blurs.
void DrawBetween(const DrawList& list, Bitmap& target, const Clip& area, Split from, Split to, int threads,
                 Scratch& scratch) {
    using Kind = DrawList::Command::Kind;
    CommandsBetween(list, from, to, scratch.commands, scratch.textures);
    std::span<const DrawList::Command> rest = scratch.commands;
    while (!rest.empty()) {
        const auto blur = std::ranges::find(rest, Kind::Blur, &DrawList::Command::kind);
        const auto drawn = rest.first(static_cast<std::size_t>(blur - rest.begin()));
        const auto first = static_cast<std::size_t>(drawn.data() - scratch.commands.data());
        scratch.sources.clear();
        for (std::size_t i = 0; i < drawn.size(); ++i)
            scratch.sources.push_back(SourceOf(list, drawn[i], scratch.textures[first + i]));
        DrawWithin(list, drawn, scratch.sources, target, area, threads);
        if (blur == rest.end()) break;
        Blur(target, blur->blurShrink);
        rest = rest.subspan(static_cast<std::size_t>(blur - rest.begin()) + 1);
    }
}

constexpr Split End{std::numeric_limits<int>::max(), 0};

Clip WithinTarget(const Clip& wanted, const Bitmap& target) {
    return {std::max(wanted.left, 0), std::max(wanted.top, 0), std::min(wanted.right, target.Width()),
            std::min(wanted.bottom, target.Height())};
}

// An area to draw from a place in the list on, over the kept picture's pixels there if it has one.
struct Piece {
    Clip area;
    Split from;
    const Bitmap* kept = nullptr;
};

// A piece with its commands cut to it, and what they draw with.
struct Drawn {
    Clip area;
    const Bitmap* kept;
    std::vector<DrawList::Command> commands;
    std::vector<Texture*> textures;
    std::vector<Source> sources;
};

// Rows from `top` on, cut into bands of about the same number of the pieces' pixels, so that a band of small areas
// takes as long as one across the whole target; at least FewestBandRows rows each. Returns where each band ends.
template <class Pieces>
std::vector<int> BandsOf(const Pieces& pieces, int top, int bottom, int bands) {
    std::vector<std::int64_t> pixels(static_cast<std::size_t>(bottom - top));
    std::int64_t total = 0;
    for (const auto& piece : pieces) {
        for (int y = piece.area.top; y < piece.area.bottom; ++y) pixels[y - top] += piece.area.right - piece.area.left;
        total += std::int64_t{piece.area.right - piece.area.left} * (piece.area.bottom - piece.area.top);
    }
    std::vector<int> ends;
    std::int64_t sum = 0;
    int from = top;
    for (int y = top; y < bottom; ++y) {
        sum += pixels[y - top];
        const std::int64_t share = total * (CountOf(ends) + 1) / bands;
        if (sum >= share && y + 1 - from >= FewestBandRows) ends.push_back(from = y + 1);
    }
    if (ends.empty() || ends.back() != bottom) {
        if (!ends.empty() && bottom - ends.back() < FewestBandRows) ends.pop_back();
        ends.push_back(bottom);
    }
    return ends;
}

// Draws each piece, each from its place in the list on. A list with a blur is drawn piece after piece, each on its
// threads; any other in one sharing of rows, each band drawing its rows of every piece in turn, as they would be
// drawn one after the other: the pieces of a frame that changes all over are drawn together, and a small one is not
// drawn on one thread while the others wait.
void DrawPieces(const DrawList& list, Bitmap& target, std::span<const Piece> pieces, int threads) {
    using Kind = DrawList::Command::Kind;
    std::vector<Drawn> drawn;
    std::int64_t pixels = 0;
    int top = target.Height(), bottom = 0;
    Scratch scratch;
    bool hasBlur = false;
    for (const Piece& piece : pieces) {
        const Clip& area = piece.area;
        if (area.left >= area.right || area.top >= area.bottom) continue;
        Drawn& next = drawn.emplace_back(Drawn{area, piece.kept, {}, {}, {}});
        CommandsBetween(list, piece.from, End, next.commands, next.textures);
        hasBlur =
            hasBlur || std::ranges::find(next.commands, Kind::Blur, &DrawList::Command::kind) != next.commands.end();
        pixels += std::int64_t{area.right - area.left} * (area.bottom - area.top);
        top = std::min(top, area.top);
        bottom = std::max(bottom, area.bottom);
    }
    const auto copyKept = [&](const Bitmap& kept, const Clip& area) {
        for (int y = area.top; y < area.bottom; ++y)
            std::copy(kept.Row(y) + area.left, kept.Row(y) + area.right, target.Row(y) + area.left);
    };
    if (hasBlur) {
        // A blur reads all that is drawn before it.
        for (const Piece& piece : pieces) {
            if (piece.area.left >= piece.area.right || piece.area.top >= piece.area.bottom) continue;
            if (piece.kept) copyKept(*piece.kept, piece.area);
            DrawBetween(list, target, piece.area, piece.from, End, threads, scratch);
        }
        return;
    }
    for (Drawn& piece : drawn) {
        for (std::size_t i = 0; i < piece.commands.size(); ++i)
            piece.sources.push_back(SourceOf(list, piece.commands[i], piece.textures[i]));
    }
    threads = std::clamp(static_cast<int>(pixels / PixelsPerThread), 1, threads);
    const auto drawBand = [&](int from, int to) {
        for (const Drawn& piece : drawn) {
            const Clip rows{piece.area.left, std::max(piece.area.top, from), piece.area.right,
                            std::min(piece.area.bottom, to)};
            if (rows.top >= rows.bottom) continue;
            if (piece.kept) copyKept(*piece.kept, rows);
            DrawWithin(list, piece.commands, piece.sources, target, rows);
        }
    };
    if (threads == 1) return drawBand(top, bottom);
    const std::vector<int> ends = BandsOf(drawn, top, bottom, threads * BandsPerThread);
    Crew& crew = Crew::Shared();
    crew.Run(CountOf(ends), crew.Gather(threads),
             [&](int band) { drawBand(band == 0 ? top : ends[band - 1], ends[band]); });
}

}  // namespace

void Rasterise(const DrawList& list, Bitmap& target, std::span<const ShownFrame::Redraw> redraws, int threads) {
    std::vector<Piece> pieces;
    for (const auto& [wanted, firstCommand] : redraws)
        pieces.push_back({WithinTarget(wanted, target), StartOf(list, std::max(firstCommand, 0))});
    DrawPieces(list, target, pieces, threads);
}

void StillPrefix::Rasterise(const DrawList& list, Bitmap& target, std::span<const ShownFrame::Redraw> redraws,
                            Split unchanged, int threads) {
    using Kind = DrawList::Command::Kind;
    const auto& commands = list.Commands();
    // A list that does not start by clearing draws over the last picture, which a kept one does not stand for; and a
    // blur reads all that is drawn before it, and is drawn whole anyway.
    const bool isKeepable = !commands.empty() && commands.front().kind == Kind::Clear &&
                            std::ranges::find(commands, Kind::Blur, &DrawList::Command::kind) == commands.end();
    if (!isKeepable) unchanged = {};
    if (target.Size() != list.TargetSize() || _picture.Size() != list.TargetSize()) _kept = {};
    if (unchanged < _kept) _kept = {};
    _unchanged[_next] = unchanged;
    _next = (_next + 1) % StillFrames;
    _frames = std::min(_frames + 1, StillFrames);
    // Alike in each of the last frames; only past the clear is there anything to keep.
    const Split still = _frames == StillFrames ? std::ranges::min(_unchanged) : Split{};
    if (still > std::max(_kept, StartOf(list, 1))) {
        if (_kept == Split{} && _picture.Size() != list.TargetSize())
            _picture = Bitmap(list.TargetSize().x, list.TargetSize().y);
        Scratch scratch;
        DrawBetween(list, _picture, {0, 0, _picture.Width(), _picture.Height()}, _kept, still, threads, scratch);
        _kept = still;
    }
    std::vector<Piece> pieces;
    for (const auto& [wanted, firstCommand] : redraws) {
        Piece piece{WithinTarget(wanted, target), StartOf(list, std::max(firstCommand, 0))};
        if (piece.from < _kept) piece = {piece.area, _kept, &_picture};
        pieces.push_back(piece);
    }
    DrawPieces(list, target, pieces, threads);
}

}  // namespace Platform
