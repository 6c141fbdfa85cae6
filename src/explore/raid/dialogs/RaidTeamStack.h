#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {
struct UserOtomo;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Explore {

// One companion's figures in a raid party, or the party's sums.
struct RaidPram {
    int slot = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;

    void SetPram(const Types::UserOtomo& otomo, int slotNo);
    void AddPram(const Types::UserOtomo& otomo);
};

// The stacked HP bar of a raid party: five sliders, each covering one companion more, sturdiest first.
struct RaidHpStack {
    struct Segment {
        int value = 0;
        int max = 0;
        // The companion's slot, for its colour; -1 for an empty segment.
        int slot = -1;
    };

    // `members` by slot (0 to 4); the total is their sum.
    static std::array<Segment, 5> Build(std::array<RaidPram, 5> members, int totalHp);
    static Color SlotColor(int slot);
};

}  // namespace MrlApp::Scenes::Explore
