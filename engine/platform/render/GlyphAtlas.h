#pragma once

#include "platform/render/Fonts.h"
#include "platform/render/Texture.h"

// The glyphs drawn lately, packed into a few textures. Private to this folder.
namespace Platform::GlyphAtlas {

// In pixels; larger text is stretched.
inline constexpr float MaxGlyphSize = 160;

struct Entry {
    // Null for a glyph without ink.
    Ref<Texture> page;
    Rect uv;
    // In pixels from the pen on the baseline.
    Rect rect;
};

// Valid until the next call.
const Entry& Get(const Fonts::GlyphRequest& request);

}  // namespace Platform::GlyphAtlas
