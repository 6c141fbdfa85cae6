/*
 * Shortens a text step by step until its height, when it wraps, or else its width fits the owner's
 * rectangle.
 */
#include "common/TextExtension.h"

#include "platform/ui/Text.h"

namespace Common::TextExtension {

void SetTextWithEllipsis(const Handle<Text>& textComponent, const std::string& value) {
    const Vec2 size = textComponent->Owner()->Size();
    const auto fits = [&] {
        return textComponent->wraps ? textComponent->PreferredHeight() <= size.y
                                    : textComponent->PreferredWidth() <= size.x;
    };
    // Its texts are what players wrote, comments above all.
    textComponent->SetPlainText(value);
    if (textComponent->LineCount() == 0) return;
    // Counts in characters, not bytes, so none is cut in half. At 0 just "..." is left, and it
    // stays even if it does not fit.
    for (int kept = Utf8::Length(value); kept >= 0 && !fits(); --kept) {
        textComponent->SetText(Utf8::Substring(value, 0, kept) + "...");
    }
}

}  // namespace Common::TextExtension
