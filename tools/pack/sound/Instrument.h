#pragma once

#include <string_view>
#include <vector>

namespace Pack::Sound {

// Mono, from -1 to 1, at the rate of the game's sound device.
using Samples = std::vector<float>;

// A timbre: sine partials and filtered noise under one envelope. Times are seconds.
struct Instrument {
    struct Partial {
        // Times the note's frequency.
        float ratio;
        float level;
        // The time in which it falls to a third; 0 holds it.
        float decay = 0;
    };

    static const Instrument* Find(std::string_view name);

    // A note that glides between two pitches (MIDI numbers), with its release.
    Samples Play(int pitch, int endPitch, float seconds) const;

    std::string_view name;
    float attack = 0.004f;
    float release = 0.08f;
    std::vector<Partial> partials = {};
    // The depth as a share of the frequency, and the beats a second.
    float vibrato = 0;
    float vibratoRate = 5;
    // Hiss in a band around `ratio` times the note's frequency.
    Partial noise = {1, 0};
};

}  // namespace Pack::Sound
