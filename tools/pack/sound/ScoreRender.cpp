/*
 * Mixes the notes of a score into one buffer, then applies echo, loop and loudness in that order.
 * The echo has to come before the fold, so that reflections beyond the loop's end reach its start.
 * The level is set after both, since both change the peak.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "pack/sound/Score.h"
#include "platform/audio/AudioOutput.h"

namespace Pack::Sound {

namespace {

constexpr float Rate = Platform::AudioOutput::SampleRate;
constexpr float Inaudible = 0.002f;

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::lround(seconds * Rate)); }

void MixInto(Samples& mix, std::size_t start, const Samples& part, float volume) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * volume;
}

// A few soft reflections, for the air of a room.
void AddEcho(Samples& mix) {
    constexpr std::pair<float, float> Reflections[] = {
        {0.067f, 0.16f}, {0.149f, 0.14f}, {0.263f, 0.1f}, {0.421f, 0.05f}};
    // The reflections are taken from a copy, as mixing into `mix` would otherwise make them echo
    // each other.
    const Samples dry = mix;
    for (const auto& [delay, volume] : Reflections) MixInto(mix, SampleCount(delay), dry, volume);
}

// In a loop of 100 samples, number 250 is added to number 50. `length` must not be 0.
void FoldTail(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void Normalise(Samples& mix, float level) {
    // Starting above 0 avoids dividing by zero for a silent mix.
    float peak = Inaudible;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    for (float& sample : mix) sample *= level / peak;
}

}  // namespace

Samples Score::Render() const {
    const float stepSeconds = 60 / tempo;
    // A tune repeats few notes many times.
    std::map<std::tuple<const Instrument*, int, int, float>, Samples> played;
    Samples mix;
    for (const Note& note : notes) {
        // An empty entry is a note not yet played. Volume is no part of the key, as it is applied
        // in mixing.
        Samples& samples = played[{note.instrument, note.pitch, note.endPitch, note.length}];
        if (samples.empty()) samples = note.instrument->Play(note.pitch, note.endPitch, note.length * stepSeconds);
        MixInto(mix, SampleCount(note.start * stepSeconds), samples, note.volume);
    }

    if (hasEcho) AddEcho(mix);
    if (loopLength > 0) FoldTail(mix, std::max<std::size_t>(SampleCount(loopLength * stepSeconds), 1));
    Normalise(mix, level);
    while (loopLength == 0 && mix.size() > 1 && std::abs(mix.back()) < Inaudible) mix.pop_back();
    return mix;
}

}  // namespace Pack::Sound
