/*
 * Judges a possible line end by its two neighbouring characters alone: spaces settle it first,
 * then the script ranges and the two lists.
 */
#include "platform/render/LineBreaks.h"

#include <string_view>

namespace Platform::LineBreaks {

namespace {

constexpr std::u32string_view NeverFirst =
    // A table of characters, never shown.
    U",.!?:;)]}%…、。，．・：；？！ー～）］｝」』】〉》々ぁぃぅぇぉっゃゅょァィゥェォッャュョ\u200D\uFE0F";
constexpr std::u32string_view NeverLast = U"([{（［｛「『【〈《\u200D";  // never shown

// Scripts written without spaces, and emoji.
bool StandsAlone(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x1F000;
}

}  // namespace

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u3000'; }

bool IsAllowedBetween(char32_t before, char32_t after) {
    // Asked before the other space test, so a run of spaces can be broken only after its last one.
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    // Two Latin letters never part, as neither stands alone.
    return (StandsAlone(before) || StandsAlone(after)) && NeverFirst.find(after) == NeverFirst.npos &&
           NeverLast.find(before) == NeverLast.npos;
}

}  // namespace Platform::LineBreaks
