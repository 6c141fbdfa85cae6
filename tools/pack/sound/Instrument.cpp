/*
 * Synthesises single notes from a fixed table of timbres. Play first works out one frequency for
 * each sample, with glide and vibrato in it. The partials and the noise all follow that curve and
 * add themselves to the same buffer, and a single envelope then shapes the sum. Find hands out
 * pointers into the table, which is never changed, so callers can keep them and compare them.
 */
#include "pack/sound/Instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/audio/AudioOutput.h"

namespace Pack::Sound {

namespace {

constexpr float Rate = Platform::AudioOutput::SampleRate;
constexpr float Pi = std::numbers::pi_v<float>;
// Partials above this would fold back as discords.
constexpr float HighestFrequency = Rate * 0.42f;
constexpr int WaveSize = 8192;

// clang-format off
const std::vector<Instrument> Instruments = {
    {.name = "marimba", .release = 0.18f, .partials = {{1, 1, 0.22f}, {4, 0.22f, 0.04f}}},
    {.name = "bell", .release = 0.7f, .partials = {{1, 0.8f, 0.6f}, {2, 0.22f, 0.3f}, {3, 0.08f, 0.15f}, {4.2f, 0.05f, 0.06f}}},
    {.name = "piano", .release = 0.25f, .partials = {{1, 0.8f, 0.8f}, {2, 0.3f, 0.45f}, {3, 0.1f, 0.25f}, {4, 0.05f, 0.12f}}},
    {.name = "harp", .release = 0.35f, .partials = {{1, 0.8f, 0.45f}, {2, 0.35f, 0.18f}, {3, 0.18f, 0.09f}, {5, 0.06f, 0.04f}}},
    {.name = "bass", .attack = 0.01f, .partials = {{1, 0.9f, 0.7f}, {2, 0.4f, 0.35f}, {3, 0.14f, 0.18f}}},
    {.name = "flute", .attack = 0.04f, .partials = {{1, 0.6f}, {2, 0.12f}, {3, 0.04f}}, .vibrato = 0.004f},
    {.name = "reed", .attack = 0.025f, .partials = {{1, 0.5f}, {2, 0.06f}, {3, 0.2f}, {5, 0.06f}}, .vibrato = 0.003f},
    {.name = "horn", .attack = 0.03f, .partials = {{1, 0.45f}, {2, 0.28f}, {3, 0.14f}, {4, 0.06f}}, .vibrato = 0.002f},
    {.name = "pad", .attack = 0.3f, .release = 0.5f, .partials = {{1, 0.3f}, {1.004f, 0.2f}, {2, 0.1f}, {2.995f, 0.04f}}},
    {.name = "pop", .release = 0.04f, .partials = {{1, 1, 0.07f}}},
    {.name = "wood", .attack = 0.001f, .partials = {{1, 1, 0.03f}, {2.7f, 0.3f, 0.012f}}},
    {.name = "drum", .attack = 0.002f, .partials = {{1, 1, 0.09f}, {1.6f, 0.3f, 0.04f}}, .noise = {4, 0.25f, 0.02f}},
    {.name = "brush", .attack = 0.003f, .noise = {2, 1, 0.04f}},
    {.name = "wind", .attack = 0.07f, .release = 0.12f, .noise = {1, 1}},
    // The animals' voices.
    {.name = "chirp", .attack = 0.01f, .release = 0.02f, .partials = {{1, 1}, {2, 0.08f}}},
    {.name = "call", .attack = 0.04f, .release = 0.07f, .partials = {{1, 0.5f}, {2, 0.5f}, {3, 0.35f}, {4, 0.16f}, {5, 0.08f}}, .vibrato = 0.008f},
    {.name = "bleat", .attack = 0.03f, .partials = {{1, 0.4f}, {2, 0.4f}, {3, 0.4f}, {4, 0.25f}, {6, 0.12f}}, .vibrato = 0.045f, .vibratoRate = 11},
    {.name = "grunt", .attack = 0.01f, .release = 0.03f, .partials = {{1, 0.4f}, {2, 0.3f}, {3, 0.4f}, {4, 0.35f}, {5, 0.25f}, {7, 0.1f}}, .vibrato = 0.05f, .vibratoRate = 38, .noise = {4, 0.15f}},
};
// clang-format on

// `turns` is not negative.
float Sine(double turns) {
    // The table is filled on the first call. The entry at or below the position is taken, and
    // whole turns drop out in the remainder: 1.25 turns give 10240, then entry 2048, the crest of
    // the wave.
    static const auto wave = [] {
        std::array<float, WaveSize> table{};
        for (int i = 0; i < WaveSize; ++i) table[i] = std::sin(2 * Pi * i / WaveSize);
        return table;
    }();
    return wave[static_cast<std::size_t>(turns * WaveSize) % WaveSize];
}

// Pitch 69 is 440 Hz, and 12 more double it: 81 gives 880.
float Frequency(int pitch) { return 440 * std::exp2((pitch - 69) / 12.f); }

// The factor between one sample's level and the next. After `decay` seconds the factors multiply
// to 1/e, about 0.37.
float FallPerSample(const Instrument::Partial& partial) {
    return partial.decay > 0 ? std::exp(-1 / (partial.decay * Rate)) : 1;
}

void AddPartial(Samples& samples, const std::vector<float>& frequencies, const Instrument::Partial& partial) {
    const float fall = FallPerSample(partial);
    float level = partial.level;
    // The phase is summed up step by step. Taking it as time times frequency would make the wave
    // jump whenever the frequency changes.
    double turns = 0;
    // Stops once the partial has died away, which saves most of the work for short decays in long
    // notes.
    for (std::size_t i = 0; i < samples.size() && level > 1e-5f; ++i, level *= fall) {
        const float frequency = frequencies[i] * partial.ratio;
        turns += frequency / Rate;
        // The phase runs on while the partial is too high to be heard, so it comes back without a
        // break when a glide descends.
        if (frequency < HighestFrequency) samples[i] += level * Sine(turns);
    }
}

// White noise through a state-variable band-pass filter.
void AddNoise(Samples& samples, const std::vector<float>& frequencies, const Instrument::Partial& noise) {
    constexpr float HighestStableTuning = 0.9f;
    // The generator starts from its default seed on each call, so the same note has the same noise
    // every time.
    std::minstd_rand dice;
    const float fall = FallPerSample(noise);
    float level = noise.level, low = 0, band = 0;
    for (std::size_t i = 0; i < samples.size() && level > 1e-5f; ++i, level *= fall) {
        const float tuning = std::min(2 * Pi * frequencies[i] * noise.ratio / Rate, HighestStableTuning);
        const float white = 2.f * dice() / static_cast<float>(dice.max()) - 1;
        // The order matters: `low` moves by the old `band`, and `band` then by the new `low`.
        low += tuning * band;
        band += tuning * (white - low - band);
        samples[i] += level * band;
    }
}

}  // namespace

const Instrument* Instrument::Find(std::string_view name) {
    const auto found = std::ranges::find(Instruments, name, &Instrument::name);
    return found == Instruments.end() ? nullptr : &*found;
}

// `seconds` must be above 0, as the glide divides by it. The buffer is longer than that by the
// release.
Samples Instrument::Play(int pitch, int endPitch, float seconds) const {
    Samples samples(static_cast<std::size_t>((seconds + release) * Rate));
    std::vector<float> frequencies(samples.size());
    const float start = Frequency(pitch), end = Frequency(endPitch);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = i / Rate;
        // The glide is linear in frequency, not in pitch: from 440 to 880 Hz it is at 660 halfway.
        // It arrives when `seconds` are over and stays there through the release.
        const float glided = start + (end - start) * std::min(time / seconds, 1.f);
        frequencies[i] = glided * (1 + vibrato * Sine(time * vibratoRate));
    }

    for (const Partial& partial : partials) AddPartial(samples, frequencies, partial);
    AddNoise(samples, frequencies, noise);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = i / Rate;
        // Stays 1 until the release begins, then falls to 0. Squared below, it is down to a
        // quarter halfway through. The attack is a separate factor, so in a short note the two may
        // overlap.
        const float left = std::min((seconds + release - time) / release, 1.f);
        samples[i] *= std::min(time / attack, 1.f) * left * left;
    }
    return samples;
}

}  // namespace Pack::Sound
