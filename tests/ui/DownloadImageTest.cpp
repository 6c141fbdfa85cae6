#include "ui/DownloadImage.h"

#include <zlib.h>

#include <bit>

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

std::string Segment(int marker, const std::string& payload) {
    const std::size_t length = payload.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
           payload;
}

// Entropy-coded bits, with the stuffing after each 0xFF byte, ended with ones.
struct JpegBits {
    void Add(int code, int count) {
        while (count-- > 0) {
            current = current << 1 | (code >> count & 1);
            if (++used < 8) continue;
            bytes += static_cast<char>(current);
            if (current == 0xFF) bytes += '\0';
            current = used = 0;
        }
    }
    std::string Done() {
        if (used > 0) Add(0xFF, 8 - used);
        return bytes;
    }
    std::string bytes;
    int current = 0, used = 0;
};

// A grey progressive JPEG of one component: a scan of the DC values, then `acScans` scans that each end every block
// at once, in a few bytes. Each costs the decoder a pass over every block.
std::string ProgressiveJpeg(int side, int acScans) {
    const auto twoBytes = [](int value) {
        return std::string{static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    std::string file = "\xFF\xD8";
    file += Segment(0xDB, '\0' + std::string(64, '\x01'));
    file += Segment(0xC2, '\x08' + twoBytes(side) + twoBytes(side) + std::string{1, 1, 0x11, 0});
    // DC: one code, "0", for no difference. AC: the runs of ends of block, 2^r and r bits more, each four bits long.
    file += Segment(0xC4, std::string{0, 1} + std::string(15, '\0') + '\0');
    std::string runs;
    for (int r = 0; r <= 14; ++r) runs += static_cast<char>(r << 4);
    file += Segment(0xC4, std::string{0x10, 0, 0, 0, 15} + std::string(12, '\0') + runs);

    const int blocks = (side + 7) / 8 * ((side + 7) / 8);
    JpegBits dc;
    for (int i = 0; i < blocks; ++i) dc.Add(0, 1);
    file += Segment(0xDA, std::string{1, 1, 0, 0, 0, 0}) + dc.Done();
    JpegBits ac;
    for (int left = blocks; left > 0;) {
        const int run = std::min(left, (1 << 15) - 1);
        const int r = std::bit_width(static_cast<unsigned>(run)) - 1;
        ac.Add(r, 4);
        ac.Add(run - (1 << r), r);
        left -= run;
    }
    const std::string acScan = Segment(0xDA, std::string{1, 1, 0, 1, 63, 0}) + ac.Done();
    for (int i = 0; i < acScans; ++i) file += acScan;
    return file + "\xFF\xD9";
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

// Each scan of a progressive JPEG walks the whole picture again: a file of 1.6 MB held the game for over a minute.
TEST_F(HostileServerPictures, AJpegOfEndlessScansIsNeverDecoded) {
    const struct {
        int scans;
        bool isShown;
    } cases[] = {{9, true}, {1000, false}};
    for (const auto& [scans, isShown] : cases) {
        const std::string name = fmt::format("scans{}.jpg", scans);
        server.Answer(name, ProgressiveJpeg(256, scans));
        const auto portrait = Image({256, 256});
        Finish(DownloadImage::LoadImage(portrait, server.Url() + name));
        EXPECT_EQ(portrait->Owner()->IsActive(), isShown) << scans;
        if (isShown) EXPECT_EQ(portrait->texture->Size(), Vec2(256, 256));
    }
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
