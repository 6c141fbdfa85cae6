#include "drive/DeadScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace Platform;
using Drive::DeadScreen;
using Gauges = std::vector<DeadScreen::Gauge>;

constexpr int LookFrames = 20;
constexpr int Looks = 150;

struct Case {
    const char* what;
    bool takesTaps;
    // The gauges in sight at each look.
    std::function<Gauges(int look)> gauges;
    // Frames counted as dead after the last look.
    int atMost;
    int atLeast;
};

const Case Cases[] = {
    // A download over the slowest network: each look shows less than the least rise, but it adds up.
    {"a gauge that creeps on", false, [](int look) { return Gauges{{"Bar", 0.0004f * look}}; }, 2 * LookFrames, 0},
    {"a gauge that stands", false, [](int) { return Gauges{{"Bar", 0.8566f}}; }, Looks* LookFrames, Looks* LookFrames},
    // It creeps by less and less once the work behind it has ended.
    {"an eased gauge that has arrived", false,
     [](int look) { return Gauges{{"Bar", 1 - std::pow(0.8f, static_cast<float>(look))}}; }, Looks* LookFrames,
     (Looks - 40) * LookFrames},
    {"a gauge that falls back and stands", false, [](int look) { return Gauges{{"Bar", look == 0 ? 0.9f : 0.1f}}; },
     Looks* LookFrames, Looks* LookFrames},
    {"a gauge that falls back and fills again", false,
     [](int look) { return Gauges{{"Bar", look < 100 ? 0.9f - 0.008f * look : 0.1f + 0.01f * (look - 100)}}; },
     LookFrames, 0},
    // A gauge that comes up, each time another, has not filled.
    {"new gauges", false, [](int look) { return Gauges{{fmt::format("Bar{}", look), 0.01f * look}}; },
     Looks* LookFrames, Looks* LookFrames},
    {"one gauge of two that fills", false, [](int look) { return Gauges{{"Bar", 0.5f}, {"Bar[1]", 0.01f * look}}; },
     LookFrames, 0},
    {"no gauge", false, [](int) { return Gauges{}; }, Looks* LookFrames, Looks* LookFrames},
    {"a standing gauge with a button", true, [](int) { return Gauges{{"Bar", 0.5f}}; }, 0, 0},
};

TEST(DeadScreen, CountsUntilATapOrAFillingGauge) {
    for (const Case& test : Cases) {
        DeadScreen dead;
        for (int look = 0; look < Looks; ++look) dead.Look(test.takesTaps, test.gauges(look), LookFrames);
        EXPECT_LE(dead.frames, test.atMost) << test.what;
        EXPECT_GE(dead.frames, test.atLeast) << test.what;
    }
}

// The count goes on in the next life of the game, from what the last one saved.
TEST(DeadScreen, GoesOnFromItsRecord) {
    DeadScreen dead;
    dead.Look(false, {{"Bar", 0.5f}}, 100);
    DeadScreen again;
    ReadJson(ToJsonValue(dead), again);
    again.Look(false, {{"Bar", 0.5005f}}, 100);
    EXPECT_EQ(again.frames, 200);
    again.Look(false, {{"Bar", 0.5012f}}, 100);
    EXPECT_EQ(again.frames, 0);
}

}  // namespace
