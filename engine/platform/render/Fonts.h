#pragma once

#include <array>

#include "platform/render/Bitmap.h"

// The game's typeface, with colour emoji and a second typeface for the characters it lacks. Measures are in ems.
// Private to the layer.
namespace Platform::Fonts {

// Tighter than the font's own, and such that capitals sit in the middle of a line.
inline constexpr float Ascent = 0.98f;
inline constexpr float Descent = 0.27f;
// There is no italic face: the upright one is sheared.
inline constexpr float ItalicSlant = 0.2f;

// Glyphs are drawn this many times too large and averaged down, which places them between pixels.
inline constexpr int Oversampling = 4;

enum class GlyphKind { Blank, Letter, Emoji };

struct GlyphMetrics {
    GlyphKind kind = GlyphKind::Blank;
    float advance = 0;
};

// Throws std::runtime_error when a font is not installed.
GlyphMetrics Measure(char32_t character, bool isBold);

// Sizes are in oversampled pixels.
struct GlyphRequest {
    char32_t character = 0;
    bool isBold = false;
    int size = 0;
    // How far the shape is grown on every side.
    int outline = 0;
    // How far it is moved to the right, less than one pixel.
    int shift = 0;
};

struct GlyphPicture {
    // White, unless it is an emoji.
    Bitmap pixels;
    // The upper left corner, in pixels from the pen on the baseline, y up.
    IVec2 corner{0, 0};
};

GlyphPicture Render(const GlyphRequest& request);

// A glyph at every shift, and when it has an outline also its fill at every shift: as a text is drawn outline first
// and then filled, at pens that move, the font library draws the shape once and it is grown once for all of them.
struct GlyphFamily {
    // By shift, with the request's outline.
    std::array<GlyphPicture, Oversampling> pictures;
    // By shift, without an outline; empty when the request has none.
    std::array<GlyphPicture, Oversampling> fills;
};

// The request's shift is not read.
GlyphFamily RenderFamily(const GlyphRequest& request);

}  // namespace Platform::Fonts
