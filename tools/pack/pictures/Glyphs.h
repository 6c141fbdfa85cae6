#pragma once

#include <string>

#include "platform/render/Bitmap.h"

// Pictures from the fonts, cut to their ink. These throw DataError.
namespace Pack::Glyphs {

Platform::Bitmap Emoji(const std::string& glyph);
// In white.
Platform::Bitmap Lettering(const std::string& text, const std::string& weight, int size);

}  // namespace Pack::Glyphs
