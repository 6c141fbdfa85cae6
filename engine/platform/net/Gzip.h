#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Gzip {

constexpr std::size_t DefaultMaxBytes = std::size_t{64} << 20;

// zlib's levels: 1 is the fastest, 9 the smallest.
constexpr int DefaultLevel = 6;
constexpr int FastestLevel = 1;

std::string Compress(std::string_view data, int level = DefaultLevel);
// Throws DataError for a corrupt or truncated stream, and for one that inflates beyond the limit.
std::string Decompress(std::string_view stream, std::size_t maxBytes = DefaultMaxBytes);

}  // namespace Platform::Gzip
