#pragma once

#include "platform/base/Math.h"

// The surface the game is shown on, whether or not a window is open. Screen points are pixels from
// the lower left corner, y up.
namespace Platform::Screen {

inline constexpr int DefaultWidth = 1334;
inline constexpr int DefaultHeight = 750;

int Width();
int Height();
Vec2 Size();
float DotsPerCm();

// For the window, and for tests. FrameLoop::Reset restores the default.
void SetSize(int width, int height);

}  // namespace Platform::Screen
