#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/base/Errors.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Sdl.h"

namespace Platform {

namespace {

constexpr std::size_t MaxFileSize = 128 << 20;

// Walks a picture file. The decoders trust the sizes they read, so those are checked here first.
class FileReader {
public:
    explicit FileReader(std::string_view bytes) : _rest(bytes) {}

    std::string_view Take(std::size_t count) {
        if (count > _rest.size()) throw DataError("the picture is truncated");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }
    int Byte() { return static_cast<unsigned char>(Take(1).front()); }
    int BigEndian(int byteCount) {
        int value = 0;
        while (byteCount-- > 0) value = value * 256 + Byte();
        return value;
    }
    int LittleEndian16() {
        const int low = Byte();
        return low + Byte() * 256;
    }
    std::string_view Rest() const { return _rest; }

private:
    std::string_view _rest;
};

IVec2 MeasurePng(FileReader file) {
    constexpr int BytesBeforeSize = 16;
    file.Take(BytesBeforeSize);
    return {file.BigEndian(4), file.BigEndian(4)};
}

IVec2 MeasureJpeg(FileReader file) {
    constexpr int MarkerLead = 0xFF;
    constexpr std::string_view FrameMarkers = "\xC0\xC1\xC2\xC3\xC5\xC6\xC7\xC9\xCA\xCB\xCD\xCE\xCF";
    constexpr std::string_view EndOfImage = "\xFF\xD9";
    file.Take(2);
    while (file.Byte() == MarkerLead) {
        int marker = file.Byte();
        while (marker == MarkerLead) marker = file.Byte();
        // The decoder skips no payload after these, so skipping one here could hide the real frame header.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
        FileReader segment(file.Take(file.BigEndian(2) - 2));
        if (FrameMarkers.find(static_cast<char>(marker)) == std::string_view::npos) continue;
        // The decoder would fill a missing end with grey.
        if (file.Rest().find(EndOfImage) == std::string_view::npos) throw DataError("the picture is truncated");
        segment.Byte();
        const int height = segment.BigEndian(2);
        return {segment.BigEndian(2), height};
    }
    throw DataError("the JPEG picture is corrupt");
}

// libjpeg's own progressive script has ten scans, and finer ones a few more; each scan walks every block of the
// picture again, so a small file of many scans would hold the game for minutes.
constexpr int MaxJpegScans = 40;

// Counts the scans by the segments, and past each scan's coded data, up to the end of the picture. Whatever lies
// between segments is passed over to the next marker, as the decoder does.
void CheckJpegScans(std::string_view bytes) {
    constexpr char MarkerLead = '\xFF';
    constexpr int StartOfScan = 0xDA, EndOfImage = 0xD9, Temporary = 0x01;
    const auto isBare = [](int marker) {
        return marker == 0 || marker == Temporary || (marker >= 0xD0 && marker <= 0xD7);
    };
    int scans = 0;
    for (std::size_t at = bytes.find(MarkerLead, 2); at != bytes.npos; at = bytes.find(MarkerLead, at)) {
        while (at < bytes.size() && bytes[at] == MarkerLead) ++at;
        if (at >= bytes.size()) break;
        const int marker = static_cast<unsigned char>(bytes[at++]);
        if (marker == EndOfImage) break;
        if (isBare(marker)) continue;
        if (at + 2 > bytes.size()) break;
        at += static_cast<unsigned char>(bytes[at]) * 256 + static_cast<unsigned char>(bytes[at + 1]);
        if (marker == StartOfScan && ++scans > MaxJpegScans)
            throw DataError(fmt::format("a JPEG picture of more than {} scans", MaxJpegScans));
    }
}

void SkipGifPalette(FileReader& file, int flags) {
    constexpr int HasPalette = 0x80;
    if (flags & HasPalette) file.Take(3 * (2 << (flags & 7)));
}

void SkipGifBlocks(FileReader& file) {
    while (const int length = file.Byte()) file.Take(length);
}

IVec2 MeasureGif(FileReader file) {
    file.Take(10);
    const int flags = file.Byte();
    file.Take(2);
    SkipGifPalette(file, flags);
    int block = file.Byte();
    for (; block == '!'; block = file.Byte()) {
        file.Byte();
        SkipGifBlocks(file);
    }
    if (block != ',') throw DataError("the GIF picture has no frame");
    file.Take(4);
    const IVec2 size{file.LittleEndian16(), file.LittleEndian16()};
    SkipGifPalette(file, file.Byte());
    file.Byte();
    SkipGifBlocks(file);
    return size;
}

struct FileFormat {
    std::string_view signature;
    IVec2 (*measure)(FileReader);
    SDL_Surface* (*load)(SDL_RWops*);
    // What the decoder would take too long over; null where the size says it all.
    void (*check)(std::string_view) = nullptr;
};

const FileFormat& FormatOf(std::string_view bytes) {
    static const FileFormat formats[] = {{"\x89PNG\r\n\x1A\n", MeasurePng, IMG_LoadPNG_RW},
                                         {"\xFF\xD8\xFF", MeasureJpeg, IMG_LoadJPG_RW, CheckJpegScans},
                                         {"GIF8", MeasureGif, IMG_LoadGIF_RW}};
    for (const FileFormat& format : formats) {
        if (bytes.starts_with(format.signature)) return format;
    }
    throw DataError("not a PNG, JPEG or GIF picture");
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

IVec2 Bitmap::MeasureEncoded(std::string_view bytes) {
    if (bytes.size() > MaxFileSize) throw DataError("the picture file is too large");
    const IVec2 size = FormatOf(bytes).measure(FileReader(bytes));
    if (size.x < 1 || size.y < 1 || size.x > MaxSide || size.y > MaxSide)
        throw DataError(fmt::format("a picture cannot be {} x {} pixels", size.x, size.y));
    return size;
}

Bitmap Bitmap::Decode(std::string_view bytes, std::int64_t maxPixels) {
    const IVec2 size = MeasureEncoded(bytes);
    if (std::int64_t{size.x} * size.y > maxPixels)
        throw DataError(fmt::format("a picture of {} x {} pixels is too large to show", size.x, size.y));
    const FileFormat& format = FormatOf(bytes);
    if (format.check) format.check(bytes);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) ThrowSdlError("read a picture");
    const SdlPtr<SDL_Surface> surface(format.load(stream));
    SDL_RWclose(stream);
    if (!surface) throw DataError(fmt::format("the picture is corrupt: {}", SDL_GetError()));
    return BitmapOf(*surface);
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(SurfaceOver(*this).get(), &stream, 0) != 0) ThrowSdlError("encode a PNG picture");
    return bytes;
}

}  // namespace Platform
