#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

namespace Platform {

class DrawList;

NAMED_ENUM(TextAnchor, std::uint8_t, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight);

// What decides where the characters go.
struct TextStyle {
    float fontSize = 24;
    bool isBold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Breaks lines at the box's width: at spaces, between CJK characters, and inside a word too long for a line.
    bool wraps = true;
    // Hides the lines below the box, but never the first.
    bool truncates = false;
    float lineSpacing = 1;
    // Obeys nested <color=...>, <size=...>, <b> and <i>. Other tags, and all of them when false, show as typed.
    bool isRichText = true;
    // Takes the largest size from fontSize down to minFontSize at which the text fits the box.
    bool isBestFit = false;
    float minFontSize = 10;

    bool operator==(const TextStyle&) const = default;
};

// What decides only how they look.
struct TextPaint {
    // For the characters outside <color> tags. Its alpha fades everything.
    Color color = Color::Black();
    float outlineWidth = 0;
    Color outlineColor = Color::Clear();
    Vec2 shadowOffset{0, 0};
    Color shadowColor = Color::Clear();
};

// A text laid out in a box. Positions are measured from the box's lower left corner, y up.
// It needs no window, and does not depend on the scale at which it is drawn.
class TextLayout {
public:
    // Characters beyond this are dropped.
    static constexpr int MaxLength = 100'000;

    // One for each character that is not part of a tag, spaces and line breaks included.
    struct Glyph {
        char32_t character = 0;
        // Its place in the text, in characters, tags counted.
        int sourceIndex = 0;
        int line = 0;
        // On the baseline, at its left edge.
        Vec2 position{0, 0};
        float advance = 0;
        float fontSize = 0;
        bool isBold = false;
        bool isItalic = false;
        bool hasColor = false;
        Color color;
    };
    struct Line {
        int firstGlyph = 0;
        int glyphCount = 0;
        // Without the spaces at its end.
        Rect rect;
        float baseline = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 boxSize) { Set(text, style, boxSize); }
    // Does nothing, and allocates nothing, when all three are as before.
    void Set(std::string_view text, const TextStyle& style, Vec2 boxSize);

    // At the style's full size: the width without wrapping, and the height at the box's width.
    float PreferredWidth() const { return _preferredSize.x; }
    float PreferredHeight() const { return _preferredSize.y; }
    // The style's size, or what best fit chose.
    float FontSize() const { return _fontSize; }
    // 0 for an empty text. Truncated lines count.
    int LineCount() const { return CountOf(_lines); }
    int VisibleLineCount() const { return _visibleLineCount; }
    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    // Around the visible lines.
    Rect Bounds() const;

    // As wide as the glyph's advance and as high as its line.
    Rect GlyphRect(int index) const;
    // Of zero width, before that glyph; the glyph count gives the end of the text.
    Rect CaretRect(int index) const;
    // The caret index nearest to the point.
    int CaretAt(Vec2 point) const;

    // `boxOrigin` is the box's lower left corner in the object's own space.
    void Draw(DrawList& list, const Affine& toWorld, Vec2 boxOrigin, const TextPaint& paint) const;

    // The text as a rich layout shows it.
    static std::string StripTags(std::string_view text);
    // Words that follow a count: "ticket[s]" reads "ticket" after a 1 and "tickets" after any other number,
    // "[y|ies]" picks between two endings. The nearest number before the mark decides (tags aside); a mark with no
    // number before it stays as written. Texts fill their numbers in many ways, so this is done once, here.
    static std::string WordCounts(std::string_view text);
    // What players typed, to be set into a rich text: it shows as typed, with no tag, count mark or "#...#" token
    // left in it for the markup or for a later fill to read.
    static std::string Literal(std::string_view typed);

private:
    Vec2 _Flow(bool wraps);
    void _Resize(float fontSize);
    bool _Fits(Vec2 extent) const;
    void _ShrinkToFit();
    void _Align();
    bool _IsZooming(float scale) const;

    std::string _text;
    TextStyle _style;
    Vec2 _boxSize{0, 0};

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    Vec2 _preferredSize{0, 0};
    float _fontSize = _style.fontSize;
    int _visibleLineCount = 0;

    mutable float _drawnScale = 0;
    mutable std::int64_t _drawnFrame = -1;
};

}  // namespace Platform
