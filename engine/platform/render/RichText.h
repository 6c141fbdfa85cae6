#pragma once

#include "platform/render/TextLayout.h"

// Private to this folder.
namespace Platform {

// Replaces `glyphs` with the text's characters and their styles; they are not yet measured or placed.
// As TextLayout::Literal.
std::string LiteralText(std::string_view typed);

void ParseRichText(std::string_view text, const TextStyle& style, std::vector<TextLayout::Glyph>& glyphs);

}  // namespace Platform
