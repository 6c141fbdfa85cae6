/*
 * Turns a text into glyphs with positions in a box, and answers questions about carets and bounds
 * from them. Set parses and measures the glyphs, _Flow breaks them into lines downwards from 0,
 * _ShrinkToFit may repeat that at smaller sizes, and _Align moves the result into the box. Until
 * _Align has run, positions are not yet in the box's space, so it comes last and once per layout.
 * The static functions work on the text alone and touch no layout.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "platform/base/Strings.h"
#include "platform/render/Fonts.h"
#include "platform/render/LineBreaks.h"
#include "platform/render/RichText.h"

namespace Platform {

namespace {

using Glyph = TextLayout::Glyph;

// A text must fit a box of its own preferred size in spite of rounding.
constexpr float Tolerance = 0.01f;
constexpr float LineHeight = Fonts::Ascent + Fonts::Descent;

// How far the free space goes to the left of the text, and above it.
Vec2 AlignmentShares(TextAnchor anchor) { return Vec2(ToInt(anchor) % 3, ToInt(anchor) / 3) / 2.f; }

// How many of the glyphs go on one line.
std::size_t LineLength(std::span<const Glyph> glyphs, float maxWidth) {
    // A break at 0 would give an empty line, so 0 can stand for no break found yet.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        // The line break belongs to the line that it ends.
        if (glyph.character == U'\n') return i + 1;
        if (i > 0 && LineBreaks::IsAllowedBetween(glyphs[i - 1].character, glyph.character)) lastBreak = i;
        width += glyph.advance;
        // Spaces and glyphs without advance may hang over the edge. With advances of 10 and a
        // width of 45, "ab cdef" overflows at the d and breaks before the c, giving 3 glyphs. The
        // first glyph is never refused, so that _Flow always moves on.
        if (i > 0 && width > maxWidth + Tolerance && glyph.advance > 0 && !LineBreaks::IsSpace(glyph.character))
            return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 boxSize) {
    if (text == _text && style == _style && boxSize == _boxSize) return;
    _text = text;
    _style = style;
    _boxSize = boxSize;
    _fontSize = style.fontSize;

    ParseRichText(_text, style, _glyphs);
    for (Glyph& glyph : _glyphs) glyph.advance = Fonts::Measure(glyph.character, glyph.isBold).advance * glyph.fontSize;
    // The unwrapped pass comes first, as it alone gives the preferred width; the height is then
    // taken from the wrapped pass if there is one. Both are stored before best fit changes the
    // sizes.
    Vec2 extent = _preferredSize = _Flow(false);
    if (style.wraps && extent.x > boxSize.x) extent = _Flow(true);
    _preferredSize.y = extent.y;
    if (style.isBestFit && !_Fits(extent)) _ShrinkToFit();
    _Align();
}

// Places the lines downwards from 0, 0 and gives their extent.
Vec2 TextLayout::_Flow(bool wraps) {
    // A box that has no width yet would put every character on a line of its own.
    const float maxWidth = wraps && _boxSize.x > 0 ? _boxSize.x : std::numeric_limits<float>::infinity();
    _lines.clear();
    Vec2 extent(0, 0);
    float top = 0;
    std::span<Glyph> rest = _glyphs;
    // An empty text gets no line, but one that ends in a line break gets a last line without
    // glyphs, as high as the current font size, where the caret can stand.
    for (bool hasMore = !rest.empty(); hasMore;) {
        const std::span<Glyph> glyphs = rest.first(LineLength(rest, maxWidth));
        const float size = glyphs.empty() ? _fontSize : std::ranges::max(glyphs, {}, &Glyph::fontSize).fontSize;
        Line line{.firstGlyph = CountOf(_glyphs) - CountOf(rest),
                  .glyphCount = CountOf(glyphs),
                  .rect = {0, top - size * LineHeight, 0, size * LineHeight},
                  .baseline = top - size * Fonts::Ascent};
        float pen = 0;
        for (Glyph& glyph : glyphs) {
            glyph.line = CountOf(_lines);
            glyph.position = {pen, line.baseline};
            pen += glyph.advance;
            // Spaces move the pen but widen the line only once something follows them, so those at
            // the end count for nothing in alignment or fit.
            if (!LineBreaks::IsSpace(glyph.character)) line.rect.width = pen;
        }
        _lines.push_back(line);
        extent = glm::max(extent, Vec2(line.rect.width, -line.rect.y));
        // Spacing changes the step to the next line, not the height of this one.
        top -= line.rect.height * _style.lineSpacing;
        rest = rest.subspan(glyphs.size());
        hasMore = !rest.empty() || (!glyphs.empty() && glyphs.back().character == U'\n');
    }
    return extent;
}

// One line may be as high as the box without its leading.
bool TextLayout::_Fits(Vec2 extent) const {
    // A single line of size 20 is 20 * LineHeight high but passes in a box 20 high.
    const float height = _lines.size() == 1 ? extent.y / LineHeight : extent.y;
    return extent.x <= _boxSize.x + Tolerance && height <= _boxSize.y + Tolerance;
}

// Scales by ratio, so that glyphs of different sizes keep their proportions and need no new
// measuring. Positions stay stale until the next _Flow.
void TextLayout::_Resize(float fontSize) {
    const float factor = fontSize / std::exchange(_fontSize, fontSize);
    for (Glyph& glyph : _glyphs) {
        glyph.fontSize *= factor;
        glyph.advance *= factor;
    }
}

void TextLayout::_ShrinkToFit() {
    int smallest = std::max(CeilToInt(_style.minFontSize), 1);
    // The full size has failed already, so the search starts at the next whole size below: 23 for
    // 24, and 24 for 24.5.
    int largest = CeilToInt(_style.fontSize - 1);
    if (largest < smallest) return;
    while (smallest < largest) {
        // Rounds up, or a range of two sizes would try the smaller one for ever. From 10 to 23 it
        // tries 17; if that fits, 20 is next, otherwise 13.
        const int middle = largest - (largest - smallest) / 2;
        _Resize(middle);
        if (_Fits(_Flow(_style.wraps))) {
            smallest = middle;
        } else {
            largest = middle - 1;
        }
    }
    // The last size tried may be one that failed, so the chosen one is laid out again. The minimum
    // is taken even if the text does not fit at it.
    _Resize(smallest);
    _Flow(_style.wraps);
}

void TextLayout::_Align() {
    _visibleLineCount = CountOf(_lines);
    if (_lines.empty()) return;
    // Lines that don't fit are only left out of the visible count; they keep their glyphs and are
    // still moved below.
    while (_style.truncates && _visibleLineCount > 1 && -_lines[_visibleLineCount - 1].rect.y > _boxSize.y + Tolerance)
        --_visibleLineCount;

    const Vec2 shares = AlignmentShares(_style.alignment);
    const float height = -_lines[_visibleLineCount - 1].rect.y;
    // In a box 100 high, 40 of text in the middle starts at 100 - 60 / 2 = 70. Text higher than
    // the box makes the free space negative and sticks out by the same shares.
    const float top = _boxSize.y - (_boxSize.y - height) * shares.y;
    for (Line& line : _lines) {
        line.rect.x = (_boxSize.x - line.rect.width) * shares.x;
        line.rect.y += top;
        line.baseline += top;
    }
    for (Glyph& glyph : _glyphs) glyph.position += Vec2(_lines[glyph.line].rect.x, top);
}

Rect TextLayout::Bounds() const {
    if (_lines.empty()) return CaretRect(0);
    Vec2 min = _lines.front().rect.Min(), max = min;
    for (const Line& line : std::span(_lines).first(_visibleLineCount)) {
        min = glm::min(min, line.rect.Min());
        max = glm::max(max, line.rect.Max());
    }
    return Rect::Between(min, max);
}

Rect TextLayout::GlyphRect(int index) const {
    const Glyph& glyph = _glyphs.at(index);
    const Rect& line = _lines[glyph.line].rect;
    return {glyph.position.x, line.y, glyph.advance, line.height};
}

Rect TextLayout::CaretRect(int index) const {
    if (_glyphs.empty()) {
        const Vec2 shares = AlignmentShares(_style.alignment);
        const float height = _fontSize * LineHeight;
        // The rect's y is its lower edge, hence the share of free space below the text and not
        // above.
        return {_boxSize.x * shares.x, (_boxSize.y - height) * (1 - shares.y), 0, height};
    }
    if (index < CountOf(_glyphs)) {
        const Rect glyph = GlyphRect(std::max(index, 0));
        return {glyph.x, glyph.y, 0, glyph.height};
    }
    const Line& last = _lines.back();
    // The line's rect leaves out spaces at its end, so the caret takes the last glyph's own edge
    // to stand after them.
    const float x = last.glyphCount == 0 ? last.rect.x : _glyphs.back().position.x + _glyphs.back().advance;
    return {x, last.rect.y, 0, last.rect.height};
}

int TextLayout::CaretAt(Vec2 point) const {
    if (_lines.empty()) return 0;
    const auto lastLine = _lines.end() - 1;
    // Lines run downwards, so the first whose lower edge is not above the point is the one. The
    // search stops short of the last line, which takes the points below them all.
    const auto line = std::find_if(_lines.begin(), lastLine, [&](const Line& each) { return point.y >= each.rect.y; });
    // The place after a line's last glyph belongs to the next line.
    const int end = line->firstGlyph + line->glyphCount - (line == lastLine ? 0 : 1);
    int index = line->firstGlyph;
    while (index < end && point.x > _glyphs[index].position.x + _glyphs[index].advance / 2) ++index;
    return index;
}

std::string TextLayout::Literal(std::string_view typed) { return LiteralText(typed); }

std::string TextLayout::StripTags(std::string_view text) {
    std::vector<Glyph> glyphs;
    // The default style is rich, so tags are taken out.
    ParseRichText(text, {}, glyphs);
    std::u32string characters;
    for (const Glyph& glyph : glyphs) characters += glyph.character;
    return Utf8::Encode(characters);
}

// One pass from left to right: "3 ticket[s], 1 box[es]" gives "3 tickets, 1 box".
std::string TextLayout::WordCounts(std::string_view text) {
    if (text.find('[') == std::string_view::npos) return std::string(text);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string result;
    result.reserve(text.size());
    std::optional<bool> isOne;  // of the nearest number so far
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Tags are copied whole, so that the 20 in <size=20> is not taken for a count. A '<' that
        // is never closed takes the rest of the text with it.
        if (c == '<') {
            const auto end = text.find('>', i);
            const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
            result.append(text.substr(i, next - i));
            i = next;
            continue;
        }
        if (isDigit(c)) {
            // 1,000 and 1.5 are one number each.
            std::size_t end = i + 1;
            while (end < text.size() && (isDigit(text[end]) || ((text[end] == ',' || text[end] == '.') &&
                                                                end + 1 < text.size() && isDigit(text[end + 1])))) {
                ++end;
            }
            const std::string_view number = text.substr(i, end - i);
            // Compared as text: 1.0 and 01 take the ending for many.
            isOne = number == "1";
            result.append(number);
            i = end;
            continue;
        }
        const auto close = c == '[' && i > 0 && !std::isspace(static_cast<unsigned char>(text[i - 1]))
                               ? text.find(']', i)
                               : std::string_view::npos;
        const std::string_view mark =
            close == std::string_view::npos ? std::string_view() : text.substr(i + 1, close - i - 1);
        // Only endings: letters and one bar, so that "list[2]" and the like stay as written.
        const bool isEnding =
            close != std::string_view::npos && !mark.empty() && std::ranges::count(mark, '|') <= 1 &&
            std::ranges::all_of(mark, [](char m) { return m == '|' || std::isalpha(static_cast<unsigned char>(m)); });
        // Tests whether there was a number at all, not its value. Only the bracket is copied here,
        // so the 2 in "list[2]" is still read as a number and decides later marks.
        if (!isEnding || !isOne) {
            result += c;
            ++i;
            continue;
        }
        const auto bar = mark.find('|');
        const std::string_view one = bar == std::string_view::npos ? std::string_view() : mark.substr(0, bar);
        const std::string_view many = bar == std::string_view::npos ? mark : mark.substr(bar + 1);
        result.append(*isOne ? one : many);
        i = close + 1;
    }
    return result;
}

}  // namespace Platform
