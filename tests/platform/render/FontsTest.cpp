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

}  // namespace
}  // namespace Testing
