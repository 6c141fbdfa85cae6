/*
 * Converts between UTF-8 and whole characters, and measures and cuts text by character. Reading
 * goes through TakeCharacter, which takes at least one byte off the view at each call, so the
 * loops end on malformed input too.
 */
#include <algorithm>
#include <array>

#include "platform/base/Math.h"
#include "platform/base/Strings.h"

namespace Platform::Utf8 {

namespace {

constexpr char32_t Replacement = 0xfffd;
// The lowest character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> Lowest = {0, 0x80, 0x800, 0x10000};

// The range 0xd800 to 0xdfff holds the surrogates of UTF-16, which are no characters.
bool IsCharacter(char32_t c) { return c <= 0x10ffff && (c < 0xd800 || c > 0xdfff); }

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // Only the lead byte is gone when a sequence fails, so reading resumes at the very next byte.
    if (lead < 0xc0 || lead >= 0xf8 || text.size() < more) return Replacement;
    // Keeps the lead's payload bits: with 2 more bytes the mask is 0x0f.
    char32_t c = lead & (0x3f >> more);
    for (const unsigned char next : text.substr(0, more)) {
        if ((next & 0xc0) != 0x80) return Replacement;
        c = c << 6 | (next & 0x3f);
    }
    // Rejects overlong forms: c0 80 would decode to 0, which needs a single byte.
    if (c < Lowest[more] || !IsCharacter(c)) return Replacement;
    text.remove_prefix(more);
    return c;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> LeadBits = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (char32_t c : characters) {
        if (!IsCharacter(c)) c = Replacement;
        // Counts the bytes after the lead. U+20AC passes two of the limits, so it becomes e2 82
        // ac.
        int more = (c >= Lowest[1]) + (c >= Lowest[2]) + (c >= Lowest[3]);
        text += static_cast<char>(LeadBits[more] | c >> 6 * more);
        while (more-- > 0) text += static_cast<char>(0x80 | (c >> 6 * more & 0x3f));
    }
    return text;
}

int Length(std::string_view text) { return CountOf(Decode(text)); }

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeCharacter(text) >= Lowest[3] ? 2 : 1;
    return length;
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string characters = Decode(text);
    // The clamp matters because substr throws on a start past the end; a count that is too long it
    // cuts by itself.
    return Encode(characters.substr(Clamp(start, 0, CountOf(characters)), count < 0 ? characters.npos : count));
}

}  // namespace Platform::Utf8
