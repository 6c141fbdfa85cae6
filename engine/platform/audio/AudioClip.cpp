/*
 * Wraps a WAV file as an asset and works out its length from the headers, without decoding the
 * samples. The constructor keeps the bytes and passes them to LengthOf, which finds the chunks it
 * needs with FindChunk and reads their numbers with ReadLittleEndian. Malformed input ends in a
 * DataError, so no clip is made from it.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/assets/AssetDecoder.h"

namespace Platform {

namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t offset) {
    if (bytes.size() < offset + 4) throw DataError("the sound file is cut short");
    std::uint32_t value = 0;
    // Goes from the highest byte down: 22 56 00 00 in hex becomes 0x5622, or 22050. The cast to
    // unsigned keeps bytes above 127 from being sign-extended.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

std::optional<std::string_view> FindChunk(std::string_view file, std::string_view id) {
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const std::size_t size = ReadLittleEndian(file, at + 4);
        // Subtracting from the file size cannot wrap, as the loop condition leaves room for the
        // header.
        if (size > file.size() - at - ChunkHeaderSize) throw DataError("the sound file is cut short");
        if (file.substr(at, 4) == id) return file.substr(at + ChunkHeaderSize, size);
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a size of 5
        // advances by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

float LengthOf(std::string_view file) {
    if (file.size() < FileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
        throw DataError("the sound is no WAV file");
    }
    const auto format = FindChunk(file, "fmt ");
    const auto data = FindChunk(file, "data");
    if (!format || !data) throw DataError("the sound file holds no samples");

    const double samplesPerSecond = ReadLittleEndian(*format, 4);
    const double bytesPerSecond = ReadLittleEndian(*format, 8);
    if (samplesPerSecond == 0 || bytesPerSecond == 0) throw DataError("the sound file has no rate");
    // Compressed files state their sample count.
    const auto fact = FindChunk(file, "fact");
    // Without a sample count, 44100 data bytes at 44100 bytes per second give 1 second.
    return static_cast<float>(fact ? ReadLittleEndian(*fact, 0) / samplesPerSecond : data->size() / bytesPerSecond);
}

const AssetDecoder Sounds(AudioClip::FileType,
                          [](AssetFile file) -> Ref<Asset> { return Make<AudioClip>(std::move(file.bytes)); });

}  // namespace

// The length is read from `_file`, not from the moved parameter, so `_file` must stay declared
// before `_length`.
AudioClip::AudioClip(std::string wavFile) : _file(std::move(wavFile)), _length(LengthOf(_file)) {}

}  // namespace Platform
