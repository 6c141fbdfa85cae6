/*
 * Draws an emoji or a line of text in white with SDL_ttf and crops the result to the pixels that
 * have any alpha. Both entry points go through Open, which starts the library when needed, and
 * Render, which does the cropping.
 */
#include "pack/pictures/Glyphs.h"

#include <SDL_ttf.h>

#include <memory>

#include "pack/pictures/Surface.h"
#include "platform/base/Errors.h"
#include "platform/base/Strings.h"

namespace Pack::Glyphs {

using namespace Platform;

namespace {

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

constexpr const char* EmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The weight fills the gap: "Bold" opens Mplus2-Bold.otf.
constexpr const char* LetterFiles = "/usr/share/fonts/opentype/mplus/Mplus2-{}.otf";
// The only size that the font has.
constexpr int EmojiSize = 109;

Font Open(const std::string& file, int size) {
    if (!TTF_WasInit()) TTF_Init();
    Font font(TTF_OpenFont(file.c_str(), size), TTF_CloseFont);
    if (!font) throw DataError(fmt::format("cannot open the font {} (see packages.txt)", file));
    return font;
}

Bitmap Render(const Font& font, const std::string& text) {
    const Bitmap line = TakeSurface(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}));
    IVec2 min = line.Size();
    // The upper bound is exclusive: ink in columns 3 to 9 gives 3 and 10, a width of 7. It stays 0
    // if no pixel has ink.
    IVec2 max(0);
    for (int y = 0; y < line.Height(); ++y) {
        for (int x = 0; x < line.Width(); ++x) {
            if (line.Row(y)[x].a == 0) continue;
            min = glm::min(min, IVec2(x, y));
            max = glm::max(max, IVec2(x + 1, y + 1));
        }
    }
    if (max.x == 0) throw DataError(fmt::format("the font has no picture for \"{}\"", text));
    Bitmap ink(max.x - min.x, max.y - min.y);
    ink.Paste(line, -min.x, -min.y);
    return ink;
}

}  // namespace

Bitmap Emoji(const std::string& glyph) {
    // Opened on the first call and kept for later ones, which works because the size is fixed.
    static const Font font = Open(EmojiFile, EmojiSize);
    // Checked up front, since a font may draw a placeholder for a missing character, which Render
    // would accept as ink. Only the first code point is tested.
    if (!TTF_GlyphIsProvided32(font.get(), Utf8::Decode(glyph).at(0))) {
        throw DataError(fmt::format("\"{}\" is no emoji of the font", glyph));
    }
    return Render(font, glyph);
}

Bitmap Lettering(const std::string& text, const std::string& weight, int size) {
    return Render(Open(fmt::format(LetterFiles, weight), size), text);
}

}  // namespace Pack::Glyphs
