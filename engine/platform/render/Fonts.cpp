#include "platform/render/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>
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
    // Opened with the others on the first screen, not in the frame that first shows a sign the typeface lacks.
    static TTF_Font* const emoji = EmojiFont();
    SizedFont &letters = isBold ? bold : regular, &signs = isBold ? boldSigns : regularSigns;
    SizedFont& chosen =
        TTF_GlyphIsProvided32(letters.font, character) || TTF_GlyphIsProvided32(emoji, character) ? letters : signs;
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
    if (!TTF_GlyphIsProvided32(font, character) && TTF_GlyphIsProvided32(EmojiFont(), character))
        return {GlyphKind::Emoji, EmojiAdvance};
    int advance = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return {character == U' ' ? GlyphKind::Blank : GlyphKind::Letter, static_cast<float>(advance) / MeasuringSize};
}

Bitmap RenderWhite(TTF_Font* font, char32_t character) {
    const SdlPtr<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, character, White));
    return surface ? BitmapOf(*surface) : Bitmap();
}

// A letter's coverage, drawn Oversampling times too large; one byte a pixel, as nothing else of it counts.
struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;

    Coverage(int width, int height) : width(width), height(height), alpha(std::size_t(width) * height) {}
    std::uint8_t* Row(int y) { return alpha.data() + std::size_t(y) * width; }
    const std::uint8_t* Row(int y) const { return alpha.data() + std::size_t(y) * width; }
};

// Only the alpha of the library's picture counts, so a picture of its usual format is read by hand.
void PasteCoverage(SDL_Surface& ink, Coverage& large, int x, int y) {
    const auto paste = [&](auto alphaAt) {
        const int left = std::max(x, 0), right = std::min(x + ink.w, large.width);
        for (int row = std::max(y, 0); row < std::min(y + ink.h, large.height); ++row) {
            std::uint8_t* to = large.Row(row);
            for (int column = left; column < right; ++column) to[column] = alphaAt(column - x, row - y);
        }
    };
    if (ink.format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(&ink)) {
        paste([&](int column, int row) {
            std::uint32_t word = 0;
            std::memcpy(&word, static_cast<const std::uint8_t*>(ink.pixels) + row * ink.pitch + column * sizeof(word),
                        sizeof(word));
            return static_cast<std::uint8_t>(word >> 24);
        });
    } else {
        const Bitmap converted = BitmapOf(ink);
        paste([&](int column, int row) { return converted.At(column, row).a; });
    }
}

// One sweep of Grow. A pixel needs the one before it on its row and three on the row before, so rows that each
// trail the one before by two pixels find those done, and a few of them go side by side: their chains of
// dependent steps overlap, where one row at a time waits for each step in turn.
template <int Way>
void Sweep(std::vector<float>& distances, int width, int height) {
    constexpr int Rows = 4;
    const int length = width - 2, count = height - 2;
    if (length <= 0 || count <= 0) return;
    for (int done = 0; done < count; done += Rows) {
        const int rows = std::min(Rows, count - done);
        // The first pixel of each row in the order of the sweep.
        std::array<float*, Rows> starts{};
        for (int k = 0; k < rows; ++k) {
            const int y = Way > 0 ? 1 + done + k : height - 2 - done - k;
            starts[k] = distances.data() + std::size_t(y) * width + (Way > 0 ? 1 : width - 2);
        }
        for (int t = 0; t < length + 2 * (rows - 1); ++t) {
            const int last = std::min(rows - 1, t / 2), first = std::max(0, (t - length + 2) / 2);
            for (int k = first; k <= last; ++k) {
                float* here = starts[k] + Way * (t - 2 * k);
                const float* before = here - Way * width;
                *here = std::min({*here, std::min(here[-Way], *before) + 1,
                                  std::min(before[-1], before[1]) + std::numbers::sqrt2_v<float>});
            }
        }
    }
}

// Thickens the shape, by a two-sweep estimate of each pixel's distance from it.
void Grow(Coverage& shape, int radius) {
    std::vector<float> distances(shape.alpha.size());
    std::ranges::transform(shape.alpha, distances.begin(),
                           [&](std::uint8_t a) { return a >= 128 ? 0.f : static_cast<float>(radius + 1); });
    Sweep<1>(distances, shape.width, shape.height);
    Sweep<-1>(distances, shape.width, shape.height);
    std::ranges::transform(distances, shape.alpha.begin(), [&](float distance) {
        return static_cast<std::uint8_t>(Clamp01(static_cast<float>(radius + 1) - distance) * 255);
    });
}

// Where a glyph's picture lies, in pixels: its upper left corner from the pen, y up, and its size.
struct Box {
    IVec2 corner{0, 0};
    IVec2 size{0, 0};
};

// Row by row, so that the large picture is read once, in order. `origin` is where the box's corner lies in it.
Bitmap AverageDown(const Coverage& large, IVec2 origin, IVec2 size) {
    Bitmap result(size.x, size.y);
    std::vector<int> sums(size.x);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(sums, 0);
        for (int row = 0; row < Oversampling; ++row) {
            const std::uint8_t* from = large.Row(origin.y + y * Oversampling + row) + origin.x;
            for (int x = 0; x < size.x; ++x)
                for (int column = 0; column < Oversampling; ++column) sums[x] += from[x * Oversampling + column];
        }
        Pixel* to = result.Row(y);
        for (int x = 0; x < size.x; ++x)
            to[x] = {255, 255, 255, static_cast<std::uint8_t>(sums[x] / (Oversampling * Oversampling))};
    }
    return result;
}

// Draws the letter once, oversampled, into one picture large enough for every shift with and without the outline,
// and averages each picture down from it.
void RenderLetter(const GlyphRequest& request, std::span<const int> shifts, bool withFills, GlyphFamily& family) {
    TTF_Font* font = LetterFont(request.character, request.isBold, request.size);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, request.character, &left, &right, &bottom, &top, nullptr);
    const SdlPtr<SDL_Surface> ink(TTF_RenderGlyph32_Blended(font, request.character, White));
    if (!ink || ink->w <= 0 || ink->h <= 0) return;

    const auto boxOf = [&](int outline, int shift) {
        const double reach = outline + 1;
        const IVec2 corner(FloorToInt((left + shift - reach) / Oversampling), CeilToInt((top + reach) / Oversampling));
        const IVec2 end(CeilToInt((right + shift + reach) / Oversampling), FloorToInt((bottom - reach) / Oversampling));
        return Box{corner, {end.x - corner.x, corner.y - end.y}};
    };
    // In oversampled pixels from the pen, y down, the shape unshifted: a picture at a shift is the same shape moved
    // right by it.
    const auto placeOf = [&](const Box& box, int shift) {
        return IVec2(box.corner.x * Oversampling - shift, -box.corner.y * Oversampling);
    };
    const bool hasFills = withFills && request.outline > 0;
    IVec2 from(std::numeric_limits<int>::max()), to(std::numeric_limits<int>::min());
    for (const int outline : {request.outline, hasFills ? 0 : request.outline}) {
        for (const int shift : shifts) {
            const Box box = boxOf(outline, shift);
            from = glm::min(from, placeOf(box, shift));
            to = glm::max(to, placeOf(box, shift) + box.size * Oversampling);
        }
    }
    Coverage large(to.x - from.x, to.y - from.y);
    // The library moves a glyph that sticks out of its line back into the picture.
    const IVec2 penInInk(std::max(-left, 0), std::max(TTF_FontAscent(font), top));
    PasteCoverage(*ink, large, -penInInk.x - from.x, -penInInk.y - from.y);

    const auto average = [&](int outline, std::array<GlyphPicture, Oversampling>& pictures) {
        for (const int shift : shifts) {
            const Box box = boxOf(outline, shift);
            pictures.at(shift) = {AverageDown(large, placeOf(box, shift) - from, box.size), box.corner};
        }
    };
    if (hasFills) average(0, family.fills);
    if (request.outline > 0) Grow(large, request.outline);
    average(request.outline, family.pictures);
}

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
    const std::uint64_t key = std::uint64_t{character} << 1 | isBold;
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const GlyphMetrics metrics = MeasureAfresh(character, isBold);
    return known[key] = metrics;
}

GlyphPicture Render(const GlyphRequest& request) {
    switch (Measure(request.character, request.isBold).kind) {
        case GlyphKind::Letter: {
            GlyphFamily family;
            const int shift = Clamp(request.shift, 0, Oversampling - 1);
            RenderLetter(request, std::span(&shift, 1), false, family);
            return std::move(family.pictures.at(shift));
        }
        case GlyphKind::Emoji: return RenderEmoji(request);
        case GlyphKind::Blank: break;
    }
    return {};
}

GlyphFamily RenderFamily(const GlyphRequest& request) {
    GlyphFamily family;
    switch (Measure(request.character, request.isBold).kind) {
        case GlyphKind::Letter: {
            std::array<int, Oversampling> shifts{};
            std::iota(shifts.begin(), shifts.end(), 0);
            RenderLetter(request, shifts, true, family);
            break;
        }
        case GlyphKind::Emoji:
            // Drawn on whole pixels, without an outline.
            family.pictures.fill(RenderEmoji(request));
            break;
        case GlyphKind::Blank: break;
    }
    return family;
}

}  // namespace Platform::Fonts
