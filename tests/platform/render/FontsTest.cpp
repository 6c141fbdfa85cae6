#include "platform/render/Fonts.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

// A ring's picture: clear around it and in its hole, covered on the ring, and soft at its edges. A letter read
// from the wrong channel, or a row off, loses one of the three.
TEST(FontsTest, ALetterIsWhiteCoverageThatFollowsItsShape) {
    for (const int outline : {0, 8}) {
        const Fonts::GlyphPicture ring = Fonts::Render({.character = U'O', .size = 160, .outline = outline});
        const Bitmap& pixels = ring.pixels;
        ASSERT_GT(pixels.Width(), 10);
        ASSERT_GT(pixels.Height(), 10);
        const int middleX = pixels.Width() / 2, middleY = pixels.Height() / 2;
        EXPECT_EQ(pixels.At(0, 0).a, 0);
        EXPECT_EQ(pixels.At(middleX, middleY).a, 0) << "the hole, with outline " << outline;
        int covered = 0, soft = 0;
        for (int x = 0; x < middleX; ++x) {
            const Pixel pixel = pixels.At(x, middleY);
            EXPECT_EQ(pixel.r & pixel.g & pixel.b, 255);
            covered += pixel.a == 255;
            soft += pixel.a > 0 && pixel.a < 255;
        }
        EXPECT_GT(covered, 0) << "with outline " << outline;
        EXPECT_GT(soft, 0) << "with outline " << outline;
    }
}

// A family is drawn once for all its members; each must be the picture that drawing it alone gives, to the bit, on
// both sides of the rounding of the corners and for a letter that sticks out to the left of its pen.
TEST(FontsTest, AFamilyHoldsThePicturesDrawnOneByOne) {
    for (const char32_t character : {U'g', U'W', U'j', U'5', U'あ'}) {
        for (const auto& [size, outline] : {std::pair{96, 0}, {221, 22}, {362, 37}}) {
            const Fonts::GlyphFamily family = Fonts::RenderFamily(
                {.character = character, .isBold = true, .size = size, .outline = outline, .shift = 2});
            for (int shift = 0; shift < Fonts::Oversampling; ++shift) {
                const Fonts::GlyphRequest alone{
                    .character = character, .isBold = true, .size = size, .outline = outline, .shift = shift};
                const Fonts::GlyphPicture picture = Fonts::Render(alone);
                const Fonts::GlyphPicture fill =
                    Fonts::Render({.character = character, .isBold = true, .size = size, .shift = shift});
                const auto where = fmt::format("U+{:X} at {} with outline {}, shift {}", std::uint32_t{character}, size,
                                               outline, shift);
                EXPECT_EQ(family.pictures.at(shift).corner, picture.corner) << where;
                EXPECT_TRUE(std::ranges::equal(family.pictures.at(shift).pixels.Pixels(), picture.pixels.Pixels()))
                    << where;
                if (outline == 0) {
                    EXPECT_TRUE(family.fills.at(shift).pixels.IsEmpty()) << where;
                    continue;
                }
                EXPECT_EQ(family.fills.at(shift).corner, fill.corner) << where;
                EXPECT_TRUE(std::ranges::equal(family.fills.at(shift).pixels.Pixels(), fill.pixels.Pixels())) << where;
            }
        }
    }
}

}  // namespace
}  // namespace Testing
