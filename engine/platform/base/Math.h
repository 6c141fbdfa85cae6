#pragma once

#include <concepts>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

// y points up, and one unit is one pixel of the canvas. glm leaves a default-constructed vector
// uninitialised, so the build sets GLM_FORCE_CTOR_INIT.
namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using IVec2 = glm::ivec2;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// x and y are the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // Touching edges do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
    }
    // All zero when they do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// A 2D affine transform.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Apply(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    // The box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    // A transform that flattens the plane has no inverse; it gives one that maps everything to zero.
    Affine Inverse() const;
    // `inner` applies first.
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

// Unlike std::clamp it tolerates min > max (min wins for small values), as data may have it.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// Not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Not-a-number and values out of range give the lowest int, where a plain cast would be undefined.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
// Halves go to the even neighbour.
int RoundToInt(double value);

// Division for divisors that come from data: zero throws std::domain_error, and overflow wraps.
template <std::integral A, std::integral B>
constexpr auto Divide(A dividend, B divisor) -> decltype(dividend / divisor) {
    if (divisor == 0) throw std::domain_error("division by zero");
    if (std::is_signed_v<B> && divisor == static_cast<B>(-1))
        return -static_cast<decltype(dividend / divisor)>(dividend);
    return dividend / divisor;
}

template <std::integral A, std::integral B>
constexpr auto Remainder(A dividend, B divisor) -> decltype(dividend % divisor) {
    return dividend - Divide(dividend, divisor) * divisor;
}

// A container's size as the int that game code counts in.
template <class Container>
constexpr int CountOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

}  // namespace Platform
