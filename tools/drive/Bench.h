#pragma once

#include "drive/Script.h"

namespace Drive {

// The frames each bench measures unless told otherwise.
constexpr int FarmBenchFrames = 600;
constexpr int BattleBenchFrames = 1200;

// What --bench plays: a new player, whose farm the stand-in fills with so many items, enters it again and is
// measured while panning and walking (see docs/benchmark.md).
Script BenchScript(int items, int frames);
// What --bench-battle plays: three companions against a gang of five at sea, fought by auto-play and measured
// to the all clear and past it.
Script BenchBattleScript(int frames);

}  // namespace Drive
