#pragma once

#include "common/Prelude.h"

namespace Drive {

using namespace Platform;

// How long the screen has offered nothing to tap. A gauge that fills meanwhile is a screen at work (a download
// over a slow network, a load), so it starts the count again; one that stands still, or only falls back, does not.
struct DeadScreen {
    struct Gauge {
        std::string path;
        // From 0 to 1.
        float value = 0;
    };

    // Less is no sign of work: an eased bar creeps on for a while after the work behind it has stopped.
    static constexpr float LeastRise = 0.001f;

    int frames = 0;
    // By the gauge in sight: where it stood when it last counted.
    OrderedMap<std::string, float> marks;
    FIELDS(frames, marks);

    // A look, `elapsed` frames after the last one.
    void Look(bool takesTaps, const std::vector<Gauge>& gauges, int elapsed) {
        OrderedMap<std::string, float> seen;
        bool hasRisen = false;
        for (const Gauge& gauge : gauges) {
            const float* mark = marks.Find(gauge.path);
            const bool rises = mark && gauge.value >= *mark + LeastRise;
            hasRisen |= rises;
            seen.TryAdd(gauge.path, mark && !rises ? std::min(*mark, gauge.value) : gauge.value);
        }
        marks = std::move(seen);
        frames = takesTaps || hasRisen ? 0 : frames + elapsed;
    }
};

}  // namespace Drive
