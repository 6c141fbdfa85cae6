#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Gzip {

constexpr std::size_t DefaultMaxBytes = std::size_t{64} << 20;

std::string Compress(std::string_view data);
// Throws DataError for a corrupt or truncated stream, and for one that inflates beyond the limit.
std::string Decompress(std::string_view stream, std::size_t maxBytes = DefaultMaxBytes);

}  // namespace Platform::Gzip
