#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/sound/Instrument.h"

namespace Pack::Sound {

// One sound as a list of notes. docs/content.md describes the source text.
struct Score {
    struct Note {
        const Instrument* instrument;
        float volume;
        // In steps.
        float start;
        float length;
        // MIDI numbers; they differ in a glide.
        int pitch;
        int endPitch;
    };

    // Every sound of a source. Throws DataError, with the line.
    static std::vector<Score> Parse(std::string_view text);

    // The notes played together. The ringing at the end of a loop is folded into its start.
    Samples Render() const;

    std::string name;
    // Empty for a built-in sound.
    std::string bundle;
    int line = 0;
    // The statements that make it, as a key for caches.
    std::string source;
    // Steps a minute.
    float tempo = 600;
    // The loudest sample.
    float level = 0.45f;
    bool hasEcho = false;
    // In steps; 0 for a sound that is played once.
    float loopLength = 0;
    std::vector<Note> notes;
};

}  // namespace Pack::Sound
