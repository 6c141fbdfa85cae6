/*
 * Turns text with tags in angle brackets into styled glyphs, and escapes typed text so that it
 * comes back as typed. ParseRichText walks the decoded characters: a tag may stand for a glyph of
 * its own, or change OpenTags, from which each later glyph takes its style. Whatever is not
 * understood as a tag is shown as text. LiteralText and the parser share LiteralTags, so that what
 * one writes the other reads.
 */
#include "platform/render/RichText.h"

#include <algorithm>
#include <optional>

#include "platform/base/Strings.h"

namespace Platform {

namespace {

// Counts the closing bracket, so a tag's own text has at most 31 characters.
constexpr std::size_t MaxTagLength = 32;
constexpr float MinTagSize = 1;
constexpr float MaxTagSize = 300;

std::optional<Color> ParseColor(std::string_view value) {
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"aqua", "#0ff"},    {"black", "#000"},       {"blue", "#00f"},        {"brown", "#a52a2a"},
        {"cyan", "#0ff"},    {"fuchsia", "#f0f"},     {"gray", "#808080"},     {"green", "#008000"},
        {"grey", "#808080"}, {"lime", "#0f0"},        {"magenta", "#f0f"},     {"maroon", "#800000"},
        {"navy", "#000080"}, {"olive", "#808000"},    {"orange", "#ffa500"},   {"purple", "#800080"},
        {"red", "#f00"},     {"silver", "#c0c0c0"},   {"teal", "#008080"},     {"white", "#fff"},
        {"yellow", "#ff0"},  {"darkblue", "#00008b"}, {"lightblue", "#add8e6"}};
    // Names come from data written by hand: "Red" is red.
    const std::string lower = Strings::ToLower(value);
    for (const auto& [name, code] : Names) {
        if (name == lower) return Color::Parse(code);
    }
    // Not a known name, so a code; if it gives no colour, the tag is shown as text.
    return Color::Parse(value);
}

// The inline pictures that `<sprite=N>` names: glyphs of the colour emoji font, by index.
constexpr char32_t SpriteGlyphs[] = {U'😊', U'😋', U'🍖', U'🌽', U'🥕', U'🍓', U'💎', U'🪙', U'⭐', U'❤'};

// The glyph of a `sprite=N` tag, if it is one.
std::optional<char32_t> SpriteGlyph(std::string_view tag) {
    if (!tag.starts_with("sprite=")) return std::nullopt;
    const auto index = Strings::ParseInt(tag.substr(tag.find('=') + 1));
    // Counted from 0, so `<sprite=3>` is the fourth glyph. An index outside the table leaves the
    // tag to be shown as text.
    if (!index || *index < 0 || *index >= static_cast<int>(std::size(SpriteGlyphs))) return std::nullopt;
    return SpriteGlyphs[*index];
}

// What TextLayout::Literal writes for the characters that would otherwise be read as markup.
constexpr std::pair<std::string_view, char32_t> LiteralTags[] = {{"lt", U'<'}, {"lsqb", U'['}, {"hash", U'#'}};

std::optional<char32_t> LiteralGlyph(std::string_view tag) {
    for (const auto& [name, character] : LiteralTags) {
        if (name == tag) return character;
    }
    return std::nullopt;
}

// Without a value the stack stays as it was, and the false makes the tag visible.
template <class T>
bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open is shown as text.
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

// The tags that are open. One that is never closed holds to the end of the text.
class OpenTags {
public:
    // Takes what stands between the brackets. False when that is no tag here, and so is to be shown.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open<bool>(_bold, true);
        if (tag == "i") return Open<bool>(_italic, true);
        if (tag.starts_with("color=")) return Open(_colors, ParseColor(_ValueOf(tag)));
        if (tag.starts_with("size=")) return Open(_sizes, Strings::ParseInt(_ValueOf(tag)));
        if (tag == "/b") return Close(_bold);
        if (tag == "/i") return Close(_italic);
        if (tag == "/color") return Close(_colors);
        return tag == "/size" && Close(_sizes);
    }

    // The innermost open tag decides size and colour. Only sizes from tags are clamped:
    // `<size=500>` draws at 300, while the style's own size is taken as it is.
    TextLayout::Glyph Styled(char32_t character, int index, const TextStyle& style) const {
        return {.character = character,
                .sourceIndex = index,
                .fontSize = _sizes.empty() ? style.fontSize : Clamp<float>(_sizes.back(), MinTagSize, MaxTagSize),
                .isBold = style.isBold || !_bold.empty(),
                .isItalic = !_italic.empty(),
                .hasColor = !_colors.empty(),
                .color = _colors.empty() ? Color() : _colors.back()};
    }

private:
    static std::string_view _ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // Two characters at least, or a lone quote would count as both ends.
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    // A stack for each kind, so tags may cross: in `<b><i></b>` the italic stays open. Bold opened
    // twice must be closed twice.
    std::vector<bool> _bold;
    std::vector<bool> _italic;
    std::vector<Color> _colors;
    std::vector<int> _sizes;
};

}  // namespace

// Goes byte by byte, which is enough for UTF-8: no byte of a longer character equals one of these
// ASCII signs. `a<b` becomes `a<lt>b`.
std::string LiteralText(std::string_view typed) {
    std::string result;
    result.reserve(typed.size());
    for (const char c : typed) {
        const auto tag =
            std::ranges::find(LiteralTags, static_cast<char32_t>(c), &std::pair<std::string_view, char32_t>::second);
        if (tag == std::end(LiteralTags)) {
            result += c;
        } else {
            result += '<';
            result += tag->first;
            result += '>';
        }
    }
    return result;
}

void ParseRichText(std::string_view text, const TextStyle& style, std::vector<TextLayout::Glyph>& glyphs) {
    // A character takes at most 4 bytes, so this cut keeps enough for MaxLength of them and spares
    // decoding the rest of a huge text. A character split by the cut lies past the second one,
    // which counts characters.
    constexpr std::size_t MaxBytesPerCharacter = 4;
    const std::u32string decoded = Utf8::Decode(text.substr(0, TextLayout::MaxLength * MaxBytesPerCharacter));
    const std::u32string_view characters = std::u32string_view(decoded).substr(0, TextLayout::MaxLength);
    OpenTags tags;
    glyphs.clear();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (style.isRichText && characters[i] == U'<') {
            const std::u32string_view rest = characters.substr(i + 1, MaxTagLength);
            const std::size_t length = rest.find(U'>');
            if (length != rest.npos) {
                const std::string tag = Strings::ToLower(Utf8::Encode(rest.substr(0, length)));
                if (const auto shown = tag.starts_with("sprite=") ? SpriteGlyph(tag) : LiteralGlyph(tag)) {
                    glyphs.push_back(tags.Styled(*shown, static_cast<int>(i), style));
                    // Stops on the closing bracket, which the loop's own step then passes: for
                    // `<b>x`, i goes from 0 to 2, and x is read at 3.
                    i += length + 1;
                    continue;
                }
                if (tags.Apply(tag)) {
                    i += length + 1;
                    continue;
                }
            }
        }
        // Of a failed tag only the bracket is added here, and reading goes on right after it, so
        // in `<<b>` the second bracket still opens a tag.
        glyphs.push_back(tags.Styled(characters[i], static_cast<int>(i), style));
    }
}

}  // namespace Platform
