#pragma once

#include <string>
#include <string_view>

// The standard alphabet, padded with "=", without line breaks.
namespace Platform::Base64 {

std::string Encode(std::string_view bytes);
// Skips white space. Throws DataError for anything else that is out of place.
std::string Decode(std::string_view text);

}  // namespace Platform::Base64
