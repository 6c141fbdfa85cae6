#pragma once

#include <string_view>

#include "common/Prelude.h"

// Real touches for unit tests. They step the frames that they take.
namespace Testing::Touches {

using namespace Platform;

// The middle of the first active object that the path names, on the screen.
Vec2 PointOf(std::string_view path);
void Tap(std::string_view path);
// It lifts after `restFrames` of standing still, so that with none it is a flick.
void Swipe(Vec2 from, Vec2 by, int frames, int restFrames = 0);

}  // namespace Testing::Touches
