#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/render/Bitmap.h"
#include "platform/render/OpaqueTexels.h"
#include "platform/scene/Asset.h"

namespace Platform {

class DrawList;

// A picture that can be drawn. Texture coordinates run from 0 to 1, from the lower left corner.
// Nothing is decoded, rasterised or uploaded until the texture is first drawn or read, and a decoded picture
// that the graphics card holds, or that a window without one has not drawn for a while, is decoded again when it is
// next drawn or read.
class Texture final : public Asset {
public:
    // Level 0 is the picture itself; each further one has half the size, for drawing it small.
    static constexpr int LevelCount = 3;

    // Transparent: for Write, or as a camera's target.
    Texture(int width, int height);
    explicit Texture(Bitmap picture);
    // When `load` throws, that goes to the log and the texture stays transparent.
    Texture(IVec2 size, Callback<Bitmap()> load);
    // The packer makes no sheet of more than 4096 a side (our largest has 2260): a small file may claim far more,
    // and each pixel takes four bytes once decoded.
    static constexpr int MaxPackedSide = 4096;
    // A packed picture. Reads only the header now, and throws DataError for a side above MaxPackedSide.
    // For bytes from the web use Bitmap::Decode, which finds every fault at once.
    static Ref<Texture> FromEncoded(std::string bytes);
    ~Texture() override;

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // How many textures exist, for leak checks.
    static int LiveCount();

    // The pixels that all textures hold in memory, for measuring; those the card holds are apart.
    struct Held {
        std::int64_t bytes = 0;
        // Of those, what could be made again: decoded pictures and smaller levels.
        std::int64_t remakeableBytes = 0;
        int levels = 0;
        // What the card holds, as the pixels' size, and in how many levels.
        std::int64_t uploadedBytes = 0;
        int uploads = 0;
    };
    static Held PixelsHeld();

    // So many presents after a level was last drawn, pixels that it can make again are let go of.
    static constexpr int UnusedPresents = 1200;
    // A window that rasterises in memory calls this once it has shown a list: its pixels have no other copy, and
    // what the screens of a long play have drawn would otherwise all stay. What the list draws is kept, since the
    // next frames draw it too.
    static void Presented(const DrawList& shown);
    // A window that rasterises on a thread of its own (DrawingThread) calls this for the list before it hands it
    // over: pixels are decoded and levels made here, and from now until the drawing is done, whatever on this thread
    // would change or let go of what the drawing reads of these textures waits for it first.
    static void ReadyToDraw(const DrawList& list);

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2 Size() const { return _size; }

    Bitmap Read();
    // x and y are as in Bitmap::Paste. While a window draws a list that draws this texture, the picture is kept
    // aside and taken up once that drawing is finished, so that the step does not wait for it.
    void Write(Bitmap picture, int x = 0, int y = 0);
    // Replaces the picture with what the list draws. While a window draws a list that draws this texture, the
    // texture shows its last picture there, and takes up the new one once that drawing is finished.
    void SetDrawing(const DrawList& drawing);

    // False shows hard-edged pixels.
    bool isSmooth = true;

    // ---- For the rasterisers

    struct Level {
        // Premultiplied, so that filtering leaves no dark fringes.
        Bitmap pixels;
        // The graphics card's copy; dropped whenever the pixels change.
        Ref<Object> upload;
    };
    Level& GetLevel(int level);
    // The graphics card's copy of a level, if any, without making its pixels.
    Object* UploadOf(int level) const { return _levels.at(level).upload.Get(); }
    // The card holds a copy of the level now. Pixels that the texture can make again (decoded, or derived from
    // another level) are let go of, to be made again when next wanted.
    void SetUpload(int level, Ref<Object> upload);
    // Rises whenever the pixels change, so that a picture on the screen can be told from a newer one.
    std::uint64_t Revision() const { return _revision; }
    // Rises also when the resampled copy below comes or goes, which a window draws some triangles from in place of
    // the pixels: their picture changes though the pixels did not.
    std::uint64_t LookRevision() const { return _revision + _looks.load(std::memory_order_relaxed); }
    // Where a level's pixels, as they are now, are opaque; null when they are not at hand. Kept until they change,
    // also when the pixels are let go of.
    const OpaqueTexels* OpacityOf(int level);
    // The same for drawing a level: where a camera draws into the texture, which changes it frame after frame, only
    // what is already known, so that it is not looked over each time.
    const OpaqueTexels* KnownOpacityOf(int level);

    // The picture resampled to a smaller size, for a picture that a window draws at that scale frame after frame (a
    // full farm at its zoom): drawn texel for pixel, it is sharper than the larger picture filtered, and cheaper.
    struct Scaled {
        Bitmap pixels;
        OpaqueTexels opacity;
    };
    // Null until the same size has been asked for over so many presents, so that a picture drawn once, or while the
    // view zooms, is not resampled for nothing; and for a camera's target, which changes frame after frame.
    static constexpr int ScaledAfterPresents = 30;
    // The copies are a speed-up, not a need: all of them together take at most so much memory.
    static constexpr std::int64_t MostScaledBytes = std::int64_t{16} << 20;
    const Scaled* ScaledTo(IVec2 size);

private:
    bool _IsUnderDrawing() const;
    void _AwaitDrawing();
    void _Paste(const Bitmap& picture, int x, int y);
    void _TakeUpDrawing();
    void _Resolve();
    void _DropDerived();
    bool _CanMakeAgain(int level) const { return level > 0 || _load; }
    void _DropUnused(std::uint64_t since);
    void _SetScaled(std::unique_ptr<Scaled> scaled);

    IVec2 _size;
    Callback<Bitmap()> _load;
    std::unique_ptr<DrawList> _drawing;
    // Set while a drawing thread drew this texture, and only touched on the thread that set it. With the list
    // that was drawn into the picture last, kept to be filled again.
    std::unique_ptr<DrawList> _nextDrawing;
    bool _hasNextDrawing = false;
    // Written while the drawing read the texture; premultiplied, in order.
    struct KeptWrite {
        Bitmap picture;
        IVec2 at;
    };
    std::vector<KeptWrite> _keptWrites;
    std::array<Level, LevelCount> _levels;
    struct Opacity {
        std::uint64_t revision = 0;
        std::unique_ptr<OpaqueTexels> texels;
    };
    std::array<Opacity, LevelCount> _opacity;
    std::uint64_t _revision = 0;
    bool _isDrawnInto = false;
    std::unique_ptr<Scaled> _scaled;
    // How often _scaled came or went; changed on the drawing thread, read on the game's.
    std::atomic<std::uint64_t> _looks = 0;
    // The size last asked for, since which present, and the present that last asked.
    IVec2 _scaledWanted{};
    std::uint64_t _scaledWantedSince = 0;
    std::uint64_t _scaledAsked = 0;
    // The present that last drew each level, and where the texture is among all of them.
    std::array<std::uint64_t, LevelCount> _lastDrawn{};
    // The list last readied to draw that draws this texture, counted by ReadyToDraw.
    std::uint64_t _readiedFor = 0;
    std::size_t _liveIndex;
};

}  // namespace Platform
