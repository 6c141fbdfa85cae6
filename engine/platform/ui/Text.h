#pragma once

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// Unlike other graphics, a text takes no touches unless told to.
class Text : public Graphic {
public:
    // What an input field has it show; places are in characters.
    struct Caret {
        int position = 0;
        int selectionStart = 0;
        bool isLit = true;
    };

    Text();

    float fontSize = 24;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wraps = true;
    // Hides the lines below the rectangle.
    bool truncates = false;
    float lineSpacing = 1;
    // Obeys <color>, <size>, <b> and <i>, and a count's "ticket[s]".
    bool richText = true;
    // Shrinks down to minFontSize to fit the rectangle.
    bool bestFit = false;
    float minFontSize = 14;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0, 0};
    Color shadowColor = Color::Clear();
    FIELDS_AFTER(Graphic, _text, fontSize, bold, alignment, wraps, truncates, lineSpacing, richText, bestFit,
                 minFontSize, outlineWidth, outlineColor, shadowOffset, shadowColor);

    const std::string& GetText() const { return _text; }
    // With the markup on, a count's words agree with it (TextLayout::WordCounts).
    void SetText(std::string text) { _text = richText ? TextLayout::WordCounts(text) : std::move(text); }
    // For what players wrote: switches the markup off.
    void SetPlainText(std::string text);
    // Without the markup.
    std::string ShownText() const;

    TextStyle Style() const;
    // For the present text, style and rectangle.
    const TextLayout& Layout() const;
    // Unwrapped, and at the rectangle's width.
    float PreferredWidth() const { return Layout().PreferredWidth(); }
    float PreferredHeight() const { return Layout().PreferredHeight(); }
    int LineCount() const { return Layout().LineCount(); }
    Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }

    // With a caret the text is cut to its rectangle, and scrolls to keep the caret inside.
    std::optional<Caret> caret;
    int CaretAt(Vec2 localPoint) const;

    void Draw(DrawList& list, Color tint) override;

private:
    void _DrawEditing(DrawList& list, const TextPaint& paint);

    std::string _text;
    mutable TextLayout _layout;
    Vec2 _scroll{0, 0};
};

}  // namespace Platform
