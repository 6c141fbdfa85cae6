#include "platform/base/Random.h"

#include <random>

namespace Platform::Random {

namespace {

// The engine's output is fixed by the standard; its distributions are not, so we scale by hand.
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

}  // namespace

void Seed(std::uint64_t seed) { Engine().seed(seed); }

std::uint64_t Bits() { return Engine()(); }

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Range(float min, float max) { return max <= min ? min : min + (max - min) * Value(); }

float Value() {
    constexpr int MantissaBits = 24;
    return static_cast<float>(Bits() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

}  // namespace Platform::Random
