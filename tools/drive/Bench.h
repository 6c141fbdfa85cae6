#pragma once

#include "drive/Script.h"

namespace Drive {

// What --bench plays: a new player, whose farm the stand-in fills with so many items, enters it again and is
// measured while panning and walking (see docs/benchmark.md).
Script BenchScript(int items, int frames);

}  // namespace Drive
