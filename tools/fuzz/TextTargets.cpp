/*
 * Runs two readers of text on arbitrary input. RichText spends the first bytes on a style and a
 * box, lays out the rest and then questions the layout about carets, glyphs and drawing. Formula
 * evaluates its whole input once for each result type.
 */
#include "common/MrlEvaluate.h"
#include "data/rules/Utility.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameSetup.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextLayout.h"

namespace Fuzz {

namespace {

using namespace Platform;

constexpr std::size_t StyleBytes = 5;
constexpr float BoxStep = 16;

// The input is five bytes of style and box, then a text as the server or a player may send it.
void RichText(std::string_view input) {
    if (input.size() < StyleBytes) return;
    const auto byte = [&](int at) { return static_cast<std::uint8_t>(input[at]); };
    // Sizes run from 1 to 64. Bytes are shared between fields: a second byte of 21 gives bold and
    // alignment 21 / 2 % 9 = 1, and a third byte of 0x40 gives best fit together with a line
    // spacing of 16 / 16 = 1.
    const TextStyle style{.fontSize = static_cast<float>(byte(0) % 64 + 1),
                          .isBold = (byte(1) & 1) != 0,
                          .alignment = static_cast<TextAnchor>(byte(1) / 2 % 9),
                          .wraps = (byte(2) & 1) != 0,
                          .truncates = (byte(2) & 2) != 0,
                          .lineSpacing = (byte(2) >> 2) / 16.0f,
                          .isRichText = (byte(2) & 0x80) == 0,
                          .isBestFit = (byte(2) & 0x40) != 0};
    // Each side is 0 to 4080, so an empty box is among the cases.
    const Vec2 box(byte(3) * BoxStep, byte(4) * BoxStep);
    const std::string_view text = input.substr(StyleBytes);

    LoadTablesOnce();
    const std::string shown = MrlApp::Utility::ReplaceText(text);
    const TextLayout layout(shown, style, box);
    const int glyphs = CountOf(layout.Glyphs());
    // Samples long texts: 100 glyphs give a step of 12 and nine samples. The minimum of 1 keeps
    // the loop moving when there are fewer than eight glyphs.
    for (int index = 0; index < glyphs; index += std::max(1, glyphs / 8)) {
        Require(layout.CaretAt(layout.CaretRect(index).Center()) >= 0, "a caret lies in the text");
        layout.GlyphRect(index);
    }
    // One past the last glyph is the caret at the end, and the only one asked for when there are
    // no glyphs.
    layout.CaretRect(glyphs);
    layout.Bounds();
    DrawList list;
    layout.Draw(list, {}, {0, 0}, {.outlineWidth = 1, .outlineColor = Color::White()});
    TextLayout::StripTags(text);
}

// The input is a formula of the master data. Its documented failures are any std::exception.
void Formula(std::string_view input) {
    using Common::MrlEvaluate;
    // A failure for one result type must not keep the others from being tried.
    const auto attempt = [](auto evaluate) {
        try {
            evaluate();
        } catch (const std::exception&) {
        }
    };
    attempt([&] { MrlEvaluate::Evaluate<int>(input); });
    attempt([&] { MrlEvaluate::Evaluate<float>(input); });
    attempt([&] { MrlEvaluate::Evaluate<std::uint8_t>(input); });
    attempt([&] { MrlEvaluate::Evaluate<bool>(input); });
    attempt([&] { MrlEvaluate::Evaluate<std::string>(input); });
}

const FuzzTarget RichTextTarget('T', "rich text", RichText);
const FuzzTarget FormulaTarget('F', "formula", Formula);

}  // namespace

}  // namespace Fuzz
