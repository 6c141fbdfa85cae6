#include "ui/DownloadImage.h"

#include <zlib.h>

#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "support/GlobalSceneTest.h"

namespace Testing {
namespace {

using namespace MrlApp;
using Parts::DownloadImage;

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    return BigEndian(data.size()) + typed + BigEndian(crc);
}

// A small file of a huge black picture, one bit a pixel, as a lying server may send in place of a portrait.
std::string PictureBomb(int side) {
    const std::string header = BigEndian(side) + BigEndian(side) + std::string{1, 0, 0, 0, 0};
    const std::string rows(std::size_t(side) * (1 + (side + 7) / 8), '\0');
    std::string packed(compressBound(rows.size()), '\0');
    uLongf packedSize = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
              rows.size(), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header) + Chunk("IDAT", packed) + Chunk("IEND", "");
}

struct HostileServerPictures : GlobalSceneTest {
    HostileServerPictures() { canvas->AddComponent<Canvas>(); }

    Handle<RawImage> Image(Vec2 size) {
        const auto object = SceneObject::Create("Picture", canvas);
        object->SetSize(size);
        return object->AddComponent<RawImage>();
    }

    Handle<SceneObject> canvas = SceneObject::Create("Screen");
};

TEST_F(HostileServerPictures, APictureOfTooManyPixelsIsNeverDecoded) {
    const std::string bomb = PictureBomb(4096);
    ASSERT_LT(bomb.size(), 64u << 10);
    ASSERT_EQ(Bitmap::MeasureEncoded(bomb), IVec2(4096, 4096)) << "each side is allowed";
    server.Answer("bomb.png", bomb);
    const auto portrait = Image({90, 90});
    Finish(DownloadImage::LoadImage(portrait, server.Url() + "bomb.png"));
    EXPECT_FALSE(portrait->Owner()->IsActive());
    EXPECT_FALSE(portrait->texture);
}

// Kept at full size, a large picture shown small would hold its memory for the rest of the run.
TEST_F(HostileServerPictures, APictureIsKeptAtTheSizeItIsShown) {
    server.Answer("large.png", Bitmap(1200, 800).EncodePng());
    const std::string url = server.Url() + "large.png";
    const auto portrait = Image({90, 90});
    Finish(DownloadImage::LoadImage(portrait, url));
    ASSERT_TRUE(portrait->texture);
    EXPECT_EQ(portrait->texture->Size(), Vec2(135, 90)) << "it still fills its box";

    const auto again = Image({90, 90});
    EXPECT_FALSE(DownloadImage::LoadImage(again, url)) << "fetched once";
    EXPECT_EQ(again->texture, portrait->texture);

    const auto wide = Image({600, 300});
    Finish(DownloadImage::LoadImage(wide, url));
    ASSERT_TRUE(wide->texture);
    EXPECT_EQ(wide->texture->Size(), Vec2(600, 400));
    EXPECT_EQ(wide->texture->name, url);

    const auto whole = Image({1600, 900});
    Finish(DownloadImage::LoadImage(whole, url));
    ASSERT_TRUE(whole->texture);
    EXPECT_EQ(whole->texture->Size(), Vec2(1200, 800)) << "never enlarged";
}

}  // namespace
}  // namespace Testing
