/*
 * Looks up an easing function by the number of its enum member and applies it to a rate. The table
 * holds plain shapes and template instances that derive the out and in-out forms from them, so a
 * new curve needs the same position in the enum and in the table.
 */
#include "platform/anim/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/base/Math.h"

namespace Platform {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
constexpr float InOutBackOvershoot = 2.5949094f;
constexpr float ElasticPeriod = 0.3f;

using Shape = float (*)(float);

float Spring(float t) {
    // Above 1 the power below would have a negative base and yield no number.
    t = Clamp01(t);
    const float wobble = std::pow(1 - t, 2.2f) * std::sin(Pi * t * (0.2f + 2.5f * t * t * t));
    return (1 + 1.2f * (1 - t)) * (t + wobble);
}

// Each family is given by its "in" shape; the other two mirror it.
float Sine(float t) { return 1 - std::cos(t * Pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// Needs t from -1 to 1, or the root is taken of a negative number.
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// Runs below 0 until t reaches 1.70158 / 2.70158, about 0.63.
float Back(float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); }
float WideBack(float t) { return t * t * ((InOutBackOvershoot + 1) * t - InOutBackOvershoot); }

float Elastic(float t) {
    // Expo(0) is 1/1024, so the formula would not start at 0.
    if (t == 0 || t == 1) return t;
    return -Expo(t) * std::sin((t - 1 - ElasticPeriod / 4) * 2 * Pi / ElasticPeriod);
}

float Bounce(float t) {
    // The hops are laid out backwards from the landing: t = 1 gives x = 0 and a result of 1.
    // Neighbouring hops meet at 0.
    const float x = 1 - t;
    const auto hop = [x](float middle, float height) { return 1 - (7.5625f * Quad(x - middle / 2.75f) + height); };
    if (x < 1 / 2.75f) return hop(0, 0);
    if (x < 2 / 2.75f) return hop(1.5f, 0.75f);
    if (x < 2.5 / 2.75) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

template <Shape In>
float Out(float t) {
    // Out<Quad> at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
    // InOut<Quad> gives 0.125 at 0.25 and 0.875 at 0.75; the halves meet at 0.5 because In(1) is
    // 1.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// In the order of Ease.
// clang-format off
constexpr std::array<Shape, 32> Shapes = {
    Clamp01, Spring,
    Sine, Out<Sine>, InOut<Sine>,
    Quad, Out<Quad>, InOut<Quad>,
    Cubic, Out<Cubic>, InOut<Cubic>,
    Quart, Out<Quart>, InOut<Quart>,
    Quint, Out<Quint>, InOut<Quint>,
    Expo, Out<Expo>, InOut<Expo>,
    Circ, Out<Circ>, InOut<Circ>,
    Back, Out<Back>, InOut<WideBack>,
    Elastic, Out<Elastic>, InOut<Elastic>,
    Bounce, Out<Bounce>, InOut<Bounce>,
};
// clang-format on

}  // namespace

float Eased(Ease ease, float t) {
    // A negative value turns into a huge index, so the one comparison below catches it too.
    const auto index = static_cast<std::size_t>(ease);
    return Shapes[index < Shapes.size() ? index : 0](t);
}

std::optional<Ease> EaseNamed(std::string_view name) { return ParseEnum<Ease>(name, true); }

}  // namespace Platform
