/*
 * Lays out a string and draws it, either for display or, with a caret set, as an edited text that
 * scrolls inside its rectangle. Layout refreshes the shared _layout from the present fields
 * whenever it is asked. Draw chooses the mode and keeps _scroll, which CaretAt takes off again to
 * match what was last drawn.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/render/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(Text);

namespace {

constexpr float CaretWidth = 2;
constexpr Color SelectionColor = Color::Bytes(110, 180, 255, 130);

}  // namespace

Text::Text() {
    color = Color::Black();
    raycastTarget = false;
}

void Text::SetPlainText(std::string text) {
    // Must come first, or SetText would run the text through WordCounts.
    richText = false;
    SetText(std::move(text));
}

std::string Text::ShownText() const { return richText ? TextLayout::StripTags(_text) : _text; }

TextStyle Text::Style() const {
    return {.fontSize = fontSize,
            .isBold = bold,
            .alignment = alignment,
            .wraps = wraps,
            .truncates = truncates && !caret,
            .lineSpacing = lineSpacing,
            .isRichText = richText,
            .isBestFit = bestFit,
            .minFontSize = minFontSize};
}

const TextLayout& Text::Layout() const {
    _layout.Set(_text, Style(), Owner()->Size());
    return _layout;
}

int Text::CaretAt(Vec2 localPoint) const { return Layout().CaretAt(localPoint - Owner()->LocalRect().Min() - _scroll); }

void Text::Draw(DrawList& list, Color tint) {
    const TextPaint paint{color * tint, outlineWidth, outlineColor * tint.WithAlpha(1), shadowOffset, shadowColor};
    if (caret) return _DrawEditing(list, paint);

    // A text that has lost its caret would otherwise leave CaretAt reading with the old scroll.
    _scroll = {0, 0};
    if (_text.empty() || paint.color.a <= 0) return;
    const Vec2 origin = Owner()->LocalRect().Min();
    const Rect bounds = Layout().Bounds();
    // Tests the laid out text rather than the rectangle, which it may overflow.
    if (list.IsVisible(Owner()->WorldTransform().Bounds(Rect::Between(origin + bounds.Min(), origin + bounds.Max())))) {
        _layout.Draw(list, Owner()->WorldTransform(), origin, paint);
    }
}

void Text::_DrawEditing(DrawList& list, const TextPaint& paint) {
    const TextLayout& layout = Layout();
    const int count = CountOf(layout.Glyphs());
    Rect bar = layout.CaretRect(Clamp(caret->position, 0, count));
    bar.width = CaretWidth;
    // A wrapped line keeps the space it broke at, past the box's edge: the caret after it stands at the edge, since
    // scrolling sideways to it would cut the first letter of every line.
    if (wraps) bar.x = std::min(bar.x, Owner()->Size().x - bar.width);
    // Moves only as far as the caret needs: with the bar at 250 to 252 in a width of 200, a scroll
    // of 0 becomes 200 - 252 = -52.
    _scroll = glm::min(glm::max(_scroll, -bar.Min()), Owner()->Size() - bar.Max());
    if (layout.LineCount() <= 1) _scroll.y = 0;

    const Affine& toWorld = Owner()->WorldTransform();
    const Vec2 origin = Owner()->LocalRect().Min() + _scroll;
    const auto fill = [&](const Rect& rect, Color shade) {
        list.AddRect(nullptr, toWorld, Rect::Between(origin + rect.Min(), origin + rect.Max()), {0, 0, 1, 1}, shade);
    };

    list.PushClip(Owner()->WorldRect());
    // The caret may stand before or after the selection's start, so the two are put in order
    // first.
    const auto [first, last] = std::minmax(caret->position, caret->selectionStart);
    for (int i = std::max(first, 0); i < std::min(last, count); ++i) fill(layout.GlyphRect(i), SelectionColor);
    // Comes after the selection, which would otherwise tint the letters.
    layout.Draw(list, toWorld, origin, paint);
    if (caret->isLit) fill(bar, paint.color);
    list.PopClip();
}

}  // namespace Platform
