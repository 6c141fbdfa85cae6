#pragma once

#include <cstdint>

// The game's dice: the same seed gives the same rolls on every machine. Not for secrets.
namespace Platform::Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();
// From min up to, but without, max. An empty range gives min.
int Range(int min, int max);
float Range(float min, float max);
// From 0 up to, but without, 1.
float Value();

}  // namespace Platform::Random
