/*
 * Packs samples into a WAV file held in a string, either as plain 16-bit numbers or as ADPCM with
 * four bits a sample. Both build nested chunks from little-endian fields. The compressed form
 * consists of blocks of equal size, each with the encoder's state in its header, so a decoder can
 * start at any block.
 */
#include "pack/sound/Wav.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioOutput.h"

namespace Pack::Sound {

namespace {

constexpr int Rate = Platform::AudioOutput::SampleRate;
constexpr int PlainFormat = 1;
constexpr int AdpcmFormat = 0x11;
constexpr int BlockBytes = 512;
// A header of four bytes with the first sample, then two samples a byte.
constexpr int BlockSamples = 1 + (BlockBytes - 4) * 2;

constexpr std::array<int, 8> StepChanges = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr std::array<int, 89> StepSizes = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Keeps the value that a decoder will have reached, not the true sample, so rounding errors are
// corrected by the next codes and do not pile up.
class AdpcmEncoder {
public:
    int Encode(int sample) {
        int difference = std::abs(sample - predicted);
        int step = StepSizes[stepIndex];
        int change = step >> 3;
        int code = 0;
        // Halves the step for each lower bit. From 0 with a step of 7, the sample 10 takes 7 and
        // then 3: the code is 6, `predicted` becomes 10, and the step index rises by 6.
        for (int bit = 4; bit > 0; bit >>= 1, step >>= 1) {
            if (difference < step) continue;
            code |= bit;
            difference -= step;
            change += step;
        }
        const bool falls = sample < predicted;
        predicted = std::clamp(predicted + (falls ? -change : change), INT16_MIN, INT16_MAX);
        stepIndex = std::clamp<int>(stepIndex + StepChanges[code], 0, StepSizes.size() - 1);
        return code | (falls ? 8 : 0);
    }

    int predicted = 0;
    int stepIndex = 0;
};

std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    // Lowest byte first: 258 in two bytes is 2, 1. Negative samples come out in two's complement.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// The size counts the body alone, without the id and the size field.
std::string Chunk(const std::string& id, const std::string& body) { return id + LittleEndian(body.size(), 4) + body; }

std::string MonoFormat(int format, int bytesPerSecond, int blockBytes, int bitsPerSample) {
    return LittleEndian(format, 2) + LittleEndian(1, 2) + LittleEndian(Rate, 4) + LittleEndian(bytesPerSecond, 4) +
           LittleEndian(blockBytes, 2) + LittleEndian(bitsPerSample, 2);
}

// Silence after the end.
int SampleAt(const Samples& samples, std::size_t index) {
    return index < samples.size() ? static_cast<int>(std::clamp(samples[index], -1.f, 1.f) * INT16_MAX) : 0;
}

}  // namespace

std::string PlainWav(const Samples& samples) {
    std::string data;
    for (std::size_t i = 0; i < samples.size(); ++i) data += LittleEndian(SampleAt(samples, i), 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", MonoFormat(PlainFormat, Rate * 2, 2, 16)) + Chunk("data", data));
}

std::string CompressedWav(const Samples& samples) {
    std::string data;
    AdpcmEncoder encoder;
    for (std::size_t start = 0; start < samples.size(); start += BlockSamples) {
        // The first sample is stored whole, which clears any error so far. The step index carries
        // on from the last block.
        encoder.predicted = SampleAt(samples, start);
        data += LittleEndian(encoder.predicted, 2) + LittleEndian(encoder.stepIndex, 2);
        // 1016 samples in pairs fill 508 bytes. The last block is filled up with silence, so it is
        // full-sized too.
        for (std::size_t i = start + 1; i < start + BlockSamples; i += 2) {
            const int first = encoder.Encode(SampleAt(samples, i));
            // The earlier sample goes into the low half. It is encoded in a statement of its own
            // because each call changes the encoder's state.
            data += static_cast<char>(first | encoder.Encode(SampleAt(samples, i + 1)) << 4);
        }
    }
    const std::string format = MonoFormat(AdpcmFormat, Rate * BlockBytes / BlockSamples, BlockBytes, 4) +
                               LittleEndian(2, 2) + LittleEndian(BlockSamples, 2);
    // The "fact" chunk gives the true number of samples, without the silence that fills the last
    // block.
    return Chunk("RIFF",
                 "WAVE" + Chunk("fmt ", format) + Chunk("fact", LittleEndian(samples.size(), 4)) + Chunk("data", data));
}

}  // namespace Pack::Sound
