/*
 * Measures characters and draws them as pictures, from a typeface, a font of signs and an emoji
 * font. Measure decides a character's kind and its advance in ems, and remembers both; Render asks
 * it first and then draws a letter or an emoji, or nothing for a blank. Letters are drawn
 * Oversampling times too large, shifted, thickened for an outline, and averaged down to white
 * pixels whose alpha is the coverage. The fonts are opened at first use and stay open, and their
 * size is shared state that LetterFont sets at each request.
 */
#include "platform/render/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "platform/render/Sdl.h"

namespace Platform::Fonts {

namespace {

constexpr const char* RegularFile = "/usr/share/fonts/opentype/mplus/Mplus2-Regular.otf";
constexpr const char* BoldFile = "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf";
// For the arrows, stars and other signs that the typeface lacks.
constexpr const char* RegularSignsFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldSignsFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* EmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// The font's own grid, so that advances come out exact.
constexpr int MeasuringSize = 1000;
constexpr float EmojiAdvance = 1.2f;
constexpr float EmojiAscent = 0.92f;
constexpr int SpacesInTab = 4;
constexpr SDL_Color White{255, 255, 255, 255};

TTF_Font* Open(const char* file) {
    if (!TTF_WasInit() && TTF_Init() != 0) ThrowSdlError("start the font library");
    TTF_Font* font = TTF_OpenFont(file, MeasuringSize);
    if (!font) ThrowSdlError(fmt::format("open {} (see packages.txt)", file));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

// It has pictures of one size only.
TTF_Font* EmojiFont() {
    static TTF_Font* const font = Open(EmojiFile);
    return font;
}

TTF_Font* LetterFont(char32_t character, bool isBold, int size) {
    struct SizedFont {
        TTF_Font* font;
        int size = MeasuringSize;
    };
    static SizedFont regular{Open(RegularFile)}, bold{Open(BoldFile)};
    static SizedFont regularSigns{Open(RegularSignsFile)}, boldSigns{Open(BoldSignsFile)};
    SizedFont &letters = isBold ? bold : regular, &signs = isBold ? boldSigns : regularSigns;
    // The signs font is the last resort, taken when neither the typeface nor the emoji font has
    // the character. The font returned may thus lack an emoji, which MeasureAfresh checks.
    SizedFont& chosen = TTF_GlyphIsProvided32(letters.font, character) || TTF_GlyphIsProvided32(EmojiFont(), character)
                            ? letters
                            : signs;
    // The pointer is good for this size only until the next call that picks the same font.
    if (std::exchange(chosen.size, size) != size) TTF_SetFontSize(chosen.font, size);
    return chosen.font;
}

// Controls, joiners, direction marks, variation selectors and skin tones.
bool IsInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           (c >= 0x1F3FB && c <= 0x1F3FF);
}

GlyphMetrics MeasureAfresh(char32_t character, bool isBold) {
    if (character == U'\t') return {GlyphKind::Blank, Measure(U' ', isBold).advance * SpacesInTab};
    if (character == U'\u00A0') return Measure(U' ', isBold);
    if (character == U'\u3000') return {GlyphKind::Blank, 1};
    if (IsInvisible(character)) return {};

    TTF_Font* font = LetterFont(character, isBold, MeasuringSize);
    // The emoji font comes second, so a character that the typeface has too stays a letter.
    if (!TTF_GlyphIsProvided32(font, character) && TTF_GlyphIsProvided32(EmojiFont(), character))
        return {GlyphKind::Emoji, EmojiAdvance};
    int advance = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    // At a size of 1000, an advance of 500 gives 0.5 em.
    return {character == U' ' ? GlyphKind::Blank : GlyphKind::Letter, static_cast<float>(advance) / MeasuringSize};
}

Bitmap RenderWhite(TTF_Font* font, char32_t character) {
    const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, character, White));
    return surface ? BitmapOf(*surface) : Bitmap();
}

// Only the coverage of a letter counts from here on, so the library's picture gives its alpha alone.
void PasteCoverage(SDL_Surface& ink, Bitmap& large, int x, int y) {
    // The loop below reads packed 32-bit words with alpha in the top byte; any other layout takes
    // the general way.
    if (ink.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&ink)) {
        large.Paste(BitmapOf(ink), x, y);
        return;
    }
    // Cuts the ink to the picture: at an x of -2, a width of 10 fills columns 0 to 7, starting
    // from the ink's third column.
    const int left = std::max(x, 0), right = std::min(x + ink.w, large.Width());
    for (int row = std::max(y, 0); row < std::min(y + ink.h, large.Height()); ++row) {
        const auto* from = static_cast<const std::uint8_t*>(ink.pixels) + (row - y) * ink.pitch;
        Pixel* to = large.Row(row);
        for (int column = left; column < right; ++column) {
            std::uint32_t word = 0;
            std::memcpy(&word, from + (column - x) * sizeof(word), sizeof(word));
            to[column].a = static_cast<std::uint8_t>(word >> 24);
        }
    }
}

// Thickens the shape, by a two-sweep estimate of each pixel's distance from it.
void Grow(Bitmap& shape, int radius) {
    const int width = shape.Width(), height = shape.Height();
    std::vector<float> distances;
    distances.reserve(shape.Pixels().size());
    // Inside the shape the distance is 0; outside it starts at radius + 1, which the last loop
    // turns into an alpha of 0.
    for (const Pixel pixel : shape.Pixels()) distances.push_back(pixel.a >= 128 ? 0 : radius + 1.f);
    // The first sweep carries distances right and down, the second left and up, each from
    // neighbours it has already passed. The rim is skipped, as it lacks neighbours; RenderLetter's
    // margin keeps it clear of the outline.
    for (const int way : {1, -1}) {
        for (int y = way > 0 ? 1 : height - 2; y > 0 && y < height - 1; y += way) {
            for (int x = way > 0 ? 1 : width - 2; x > 0 && x < width - 1; x += way) {
                float* here = &distances[y * width + x];
                const float* before = here - way * width;
                *here = std::min({*here, std::min(here[-way], *before) + 1,
                                  std::min(before[-1], before[1]) + std::numbers::sqrt2_v<float>});
            }
        }
    }
    // With a radius of 4, a distance of 4 is fully covered, 4.5 gives 127 and 5 gives 0, which
    // leaves a soft edge.
    for (std::size_t i = 0; i < distances.size(); ++i)
        shape.Pixels()[i].a = static_cast<std::uint8_t>(Clamp01(radius + 1 - distances[i]) * 255);
}

// Row by row, so that the large picture is read once, in order.
Bitmap AverageDown(const Bitmap& large) {
    // The sides must be multiples of Oversampling, as RenderLetter makes them, or the remainder is
    // lost.
    Bitmap result(large.Width() / Oversampling, large.Height() / Oversampling);
    std::vector<int> sums(result.Width());
    for (int y = 0; y < result.Height(); ++y) {
        std::ranges::fill(sums, 0);
        for (int row = 0; row < Oversampling; ++row) {
            const Pixel* from = large.Row(y * Oversampling + row);
            for (int x = 0; x < result.Width(); ++x)
                for (int column = 0; column < Oversampling; ++column) sums[x] += from[x * Oversampling + column].a;
        }
        Pixel* to = result.Row(y);
        for (int x = 0; x < result.Width(); ++x)
            to[x] = {255, 255, 255, static_cast<std::uint8_t>(sums[x] / (Oversampling * Oversampling))};
    }
    return result;
}

GlyphPicture RenderLetter(const GlyphRequest& request) {
    TTF_Font* font = LetterFont(request.character, request.isBold, request.size);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, request.character, &left, &right, &bottom, &top, nullptr);
    const SdlPtr<SDL_Surface> ink(TTF_RenderGlyph32_Blended(font, request.character, White));
    if (!ink || ink->w <= 0 || ink->h <= 0) return {};

    // Reaches one pixel beyond the outline, and is a double so that the divisions below do not
    // truncate before they are rounded outward. If Oversampling were 4, a left of 2, an outline of
    // 4 and no shift would give -0.75, so a corner at -1.
    const double reach = request.outline + 1;
    const IVec2 corner(FloorToInt((left + request.shift - reach) / Oversampling),
                       CeilToInt((top + reach) / Oversampling));
    const IVec2 end(CeilToInt((right + request.shift + reach) / Oversampling),
                    FloorToInt((bottom - reach) / Oversampling));
    // The library moves a glyph that sticks out of its line back into the picture.
    const IVec2 penInInk(std::max(-left, 0), std::max(TTF_FontAscent(font), top));
    Bitmap large((end.x - corner.x) * Oversampling, (corner.y - end.y) * Oversampling);
    // Puts the pen at the same place in both pictures. If Oversampling were 4, a left of -3 with
    // no shift or outline would give a corner of -1 and ink from column 1, so the pen, 3 pixels
    // into the ink, falls on column 4.
    PasteCoverage(*ink, large, request.shift - corner.x * Oversampling - penInInk.x,
                  corner.y * Oversampling - penInInk.y);
    if (request.outline > 0) Grow(large, request.outline);
    return {AverageDown(large), corner};
}

// Scales the font's one picture to 1.2 em wide, keeping its proportions; shift and outline play no
// part. An em of 20 pixels gives a width of 24 and a top 18 above the baseline.
GlyphPicture RenderEmoji(const GlyphRequest& request) {
    const Bitmap full = RenderWhite(EmojiFont(), request.character);
    if (full.IsEmpty()) return {};
    const float em = static_cast<float>(request.size) / Oversampling;
    const float width = em * EmojiAdvance;
    return {full.Resized(RoundToInt(width), RoundToInt(width * full.Height() / full.Width())),
            {0, RoundToInt(em * EmojiAscent)}};
}

}  // namespace

GlyphMetrics Measure(char32_t character, bool isBold) {
    static std::unordered_map<std::uint64_t, GlyphMetrics> known;
    // The lowest bit tells bold: a bold A, 65, has the key 131.
    const std::uint64_t key = std::uint64_t{character} << 1 | isBold;
    if (const auto found = known.find(key); found != known.end()) return found->second;
    // Measured before the entry is made, as a tab or a no-break space calls Measure again and may
    // change the map.
    const GlyphMetrics metrics = MeasureAfresh(character, isBold);
    return known[key] = metrics;
}

GlyphPicture Render(const GlyphRequest& request) {
    switch (Measure(request.character, request.isBold).kind) {
        case GlyphKind::Letter: return RenderLetter(request);
        case GlyphKind::Emoji: return RenderEmoji(request);
        case GlyphKind::Blank: break;
    }
    return {};
}

}  // namespace Platform::Fonts
