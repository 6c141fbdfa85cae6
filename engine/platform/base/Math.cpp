/*
 * Colour parsing, rectangle and transform arithmetic, and conversions from double to int that are
 * defined for every input.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace Platform {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    unsigned bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    if (error != std::errc() || end != text.end()) return std::nullopt;

    // Doubles a hex digit, so "#f80" reads as "#ff8800": 8 * 0x11 = 136 = 0x88.
    const auto nibble = [bits](int index) { return static_cast<int>(bits >> (4 * index) & 0xf) * 0x11; };
    const auto byte = [bits](int index) { return static_cast<int>(bits >> (8 * index) & 0xff); };
    switch (text.size()) {
        case 3: return Bytes(nibble(2), nibble(1), nibble(0));
        case 6: return Bytes(byte(2), byte(1), byte(0));
        case 8: return Bytes(byte(3), byte(2), byte(1), byte(0));
        default: return std::nullopt;
    }
}

Rect Rect::Intersection(const Rect& other) const {
    return Overlaps(other) ? Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max())) : Rect();
}

Rect Rect::Union(const Rect& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Half the box's size: each axis adds its absolute extent, whatever its direction. A 4 by 2
    // rectangle turned by 90 degrees reaches about (1, 2) from its centre.
    const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.f;
    return Rect::Between(center - reach, center + reach);
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Undoing p * M + o takes the inverse of M applied to -o. ApplyToVector leaves out the origin,
    // which is still zero here.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The bounds lie one past the int range, in double arithmetic, because the cast drops the
    // fraction: 2147483647.9 still gives 2147483647. Not-a-number fails both comparisons.
    return value > Limits::min() - 1.0 && value < Limits::max() + 1.0 ? static_cast<int>(value) : Limits::min();
}

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
// nearbyint follows the current rounding mode, by default to even: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

}  // namespace Platform
