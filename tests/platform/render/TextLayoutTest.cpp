/*
 * Checks text layout from the outside, through the glyphs, bounds, carets and vertices that a
 * layout yields. Most tests build a TextLayout from a string, a style and a box, then compare its
 * glyphs or measurements with known answers. Two also go through Text, which works on the string
 * before it is laid out, and the last draws into a texture and inspects the pixels. Widths are
 * mostly measured from sample words, so few expectations depend on the font's metrics.
 */
#include "platform/render/TextLayout.h"

#include "platform/base/Strings.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using TextLayoutTest = EngineTest;

std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines(layout.LineCount());
    // Each glyph carries the index of its line, so the lines can be rebuilt without knowing where
    // the breaks fell. An index past LineCount makes at() throw and fails the test.
    for (const auto& glyph : layout.Glyphs()) lines.at(glyph.line) += Utf8::Encode({&glyph.character, 1});
    return lines;
}

// The box is zero-sized here, so this relies on PreferredWidth ignoring the box.
float WidthOf(std::string_view text) { return TextLayout(text, {}, {}).PreferredWidth(); }

TEST_F(TextLayoutTest, BreaksLines) {
    const auto wrapped = [](std::string_view text, std::string_view widest) {
        return LinesOf(TextLayout(text, {}, {WidthOf(widest), 100}));
    };
    // The space at the break stays on the first line, though the limit is the width of "fresh
    // corn" without it.
    EXPECT_THAT(wrapped("fresh corn for sale", "fresh corn"), ElementsAre("fresh corn ", "for sale"));
    EXPECT_THAT(wrapped("ooooo", "oo"), ElementsAre("oo", "oo", "o"));
    // A no-break space offers no break, so the run is split between letters once the width is
    // full. An ordinary space would have given "oo " first.
    EXPECT_THAT(wrapped("oo\u00A0oooo", "oo oo"), ElementsAre("oo\u00A0oo", "oo"));
    // Three characters fit, but "。" may not begin a line, so "う" moves down with it.
    EXPECT_THAT(wrapped("あいう。えお", "あいう"), ElementsAre("あい", "う。え", "お"));
    // A final newline opens one more, empty line, whereas empty text has no lines at all.
    EXPECT_THAT(wrapped("a\n\nb\n", "wide"), ElementsAre("a\n", "\n", "b\n", ""));
    EXPECT_THAT(wrapped("", "wide"), ElementsAre());
}

TEST_F(TextLayoutTest, AlignsTruncatesAndFits) {
    const TextLayout corner("corn", {.alignment = TextAnchor::LowerRight}, {200, 100});
    EXPECT_FLOAT_EQ(corner.Bounds().Max().x, 200);
    EXPECT_FLOAT_EQ(corner.Bounds().y, 0);

    // Three lines of 30 need 90, and a height of 65 holds two of them. PreferredHeight still
    // reports the full 90.
    const TextLayout cut("a\nb\nc", {.truncates = true}, {200, 65});
    EXPECT_EQ(cut.VisibleLineCount(), 2);
    EXPECT_FLOAT_EQ(cut.PreferredHeight(), 90);
    // Carets 4 and 5 sit on the line that was cut, and they too must survive the trip from index
    // to rectangle and back.
    for (int caret = 0; caret <= 5; ++caret) EXPECT_EQ(cut.CaretAt(cut.CaretRect(caret).Center()), caret);

    const TextStyle fitting{.wraps = false, .isBestFit = true, .minFontSize = 8};
    // Half the width halves the size, 24 to 12. The next two cases show the limits: never below
    // minFontSize, and no growth past 24 in a roomy box.
    EXPECT_EQ(TextLayout("barley", fitting, {WidthOf("barley") / 2, 30}).FontSize(), 12);
    EXPECT_EQ(TextLayout("barley", fitting, {1, 30}).FontSize(), 8);
    EXPECT_EQ(TextLayout("barley", fitting, {500, 30}).FontSize(), 24);
}

TEST_F(TextLayoutTest, CountsAgreeWithTheirWords) {
    // A count governs the endings after it until the next count: in "1 more place[s] cost[s|] 5
    // Cube[s]" the 1 settles both place and cost. A pair is singular|plural, and a lone ending is
    // the plural. Only 1 is singular, so 0 and 1.5 are plural, and the 30 inside a size tag is no
    // count.
    const std::pair<const char*, const char*> cases[] = {
        {"1 Alchemy Ticket[s]", "1 Alchemy Ticket"},
        {"2 Alchemy Ticket[s]", "2 Alchemy Tickets"},
        {"0 coin[s]", "0 coins"},
        {"1,000 coin[s] and 1.5 day[s]", "1,000 coins and 1.5 days"},
        {"Each 1 more place[s] cost[s|] 5 Cube[s]", "Each 1 more place costs 5 Cubes"},
        {"Each 10 more place[s] cost[s|] 1 Cube[s]", "Each 10 more places cost 1 Cube"},
        {"Wait\n1 turn[s], then 3 turn[s]", "Wait\n1 turn, then 3 turns"},
        {"1 <size=30>berr[y|ies]</size>", "1 <size=30>berry</size>"},
        // No count before it, or no ending: left as written.
        {"Bob[s] has 1", "Bob[s] has 1"},
        {"1 list[2] [s] x[] a[b|c|d] [", "1 list[2] [s] x[] a[b|c|d] ["},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(TextLayout::WordCounts(text), shown) << text;

    Text label;
    label.SetText("1 ticket[s]");
    EXPECT_EQ(label.GetText(), "1 ticket");
    // What a player wrote is no markup.
    label.SetPlainText("1 ticket[s]");
    EXPECT_EQ(label.GetText(), "1 ticket[s]");
}

TEST_F(TextLayoutTest, ObeysNestedTagsAndShowsTheRest) {
    const std::string text = "<color=red>a<size=40><color=#00FF00>b</color><b>c</b></size></color>d";
    const auto glyphs = TextLayout(text, {}, {500, 100}).Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Color::Bytes(0, 255, 0));
    // Closing the inner colour returns to the enclosing red, not to the default.
    EXPECT_EQ(glyphs[2].color, Color::Bytes(255, 0, 0));
    EXPECT_TRUE(glyphs[2].isBold && glyphs[2].fontSize == 40);
    EXPECT_TRUE(!glyphs[3].isBold && !glyphs[3].hasColor && glyphs[3].fontSize == 24);
    EXPECT_EQ(TextLayout(text, {.isRichText = false}, {}).Glyphs().size(), text.size());
    // Only the last <b> is a tag. A closing tag with nothing open, an unknown tag, an unknown
    // colour and a bare < all remain as text.
    EXPECT_EQ(TextLayout::StripTags("1 < 2 </b><u><color=x><<b>"), "1 < 2 </b><u><color=x><");
    // Colour names in any case, values with or without quotes.
    for (const char* tagged : {"<color=Red>r</color>", "<color=RED>r</color>", "<color=\"red\">r</color>"})
        EXPECT_EQ(TextLayout(tagged, {}, {500, 100}).Glyphs().at(0).color, Color::Bytes(255, 0, 0)) << tagged;
}

TEST_F(TextLayoutTest, NamesColoursInAnyCaseAndDrawsSprites) {
    for (const char* tag : {"<color=Lime>", "<color=LIME>", "<COLOR=lime>"}) {
        const auto glyphs = TextLayout(std::string(tag) + "a</color>", {}, {500, 100}).Glyphs();
        ASSERT_EQ(glyphs.size(), 1u) << tag;
        EXPECT_EQ(glyphs[0].color, Color::Bytes(0, 255, 0)) << tag;
    }
    const auto glyphs = TextLayout("a<sprite=2>b<sprite=99>", {}, {500, 100}).Glyphs();
    // A known sprite becomes one glyph, while an unknown one is spelled out: a, the sprite and b,
    // then 11 characters.
    ASSERT_EQ(glyphs.size(), 2u + 1 + std::string_view("<sprite=99>").size());
    EXPECT_EQ(glyphs[1].character, U'🍖');
    EXPECT_EQ(glyphs[2].character, U'b');
}

// A name that a player typed, set among the game's own markup and filled tokens, shows as typed.
TEST_F(TextLayoutTest, TypedNamesShowAsTyped) {
    const char* names[] = {"<color=red>X</color>",
                           "<b>Bob</b><sprite=2>",
                           "Pip 1 ticket[s]",
                           "#num# and #name#",
                           "<lt>x<hash>",
                           "</color>bare<",
                           "Ann"};
    for (const char* name : names) {
        Text label;
        // Literal must wrap the name before Replace and SetText see it. Otherwise a typed #num#
        // would be filled in, and a typed [s] or tag would be obeyed.
        label.SetText(Strings::Replace("<color=green>" + TextLayout::Literal(name) + " took #num# ticket[s]</color>",
                                       "#num#", "1"));
        EXPECT_EQ(label.ShownText(), std::string(name) + " took 1 ticket") << name;
        const auto glyphs = TextLayout(label.GetText(), {}, {800, 100}).Glyphs();
        // Green throughout shows that a typed </color> did not end the surrounding colour.
        EXPECT_TRUE(std::ranges::all_of(glyphs, [](const auto& glyph) {
            return glyph.color == Color::Bytes(0, 128, 0) && !glyph.isBold;
        })) << name;
    }
}

TEST_F(TextLayoutTest, HostileTextCostsOnlyWhatShows) {
    // Neither byte can occur in valid UTF-8.
    std::string text = "\xFF\xC0";
    for (int i = 0; i < 50'000; ++i) text += "<size=999999999><b>W<";
    const TextLayout layout(text, {.isBestFit = true}, {300, 300});
    DrawList list;
    list.Begin({300, 300});
    layout.Draw(list, {}, {0, 0}, {.outlineWidth = 1000, .outlineColor = Color::White()});
    // The 50,000 letters would far exceed this if all were drawn, so the limit holds only when
    // glyphs outside the box add no vertices.
    EXPECT_LT(list.Vertices().size(), 4000u);
}

TEST_F(TextLayoutTest, InkStaysInItsLineAtAnyScale) {
    for (const std::string_view text : {"Hjg", "畑", "🐄"}) {
        for (const float scale : {0.7f, 1.f, 2.5f}) {
            const TextLayout layout(text, {.alignment = TextAnchor::MiddleCenter}, {60, 60});
            // At the largest scale the 60 unit box becomes 150, exactly filling the target.
            const Affine placement = Affine::From({0, 0}, 0, Vec2(scale));
            DrawList list;
            list.Begin({150, 150});
            layout.Draw(list, placement, {0, 0}, {});
            Texture target(150, 150);
            target.SetDrawing(list);
            const Bitmap picture = target.Read();

            int inside = 0, outside = 0;
            for (int y = 0; y < 150; ++y) {
                for (int x = 0; x < 150; ++x) {
                    // Faint edge pixels from smoothing do not count as ink.
                    if (picture.At(x, y).a < 128) continue;
                    // Pixels are tested at their centres. Bitmap rows run down while layout y runs
                    // up, so row 0 is at y 149.5.
                    ++(placement.Bounds(layout.Bounds()).Contains({x + 0.5f, 149.5f - y}) ? inside : outside);
                }
            }
            // Ink area grows with the square of the scale, 375 pixels at 2.5. Without this check a
            // blank picture would pass the next one.
            EXPECT_GT(inside, 60 * scale * scale) << text << scale;
            EXPECT_EQ(outside, 0) << text << scale;
        }
    }
}

}  // namespace
}  // namespace Testing
