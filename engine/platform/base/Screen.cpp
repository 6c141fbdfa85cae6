/*
 * Holds the surface's size in pixels in two globals that SetSize writes and the getters read; a
 * frame system puts the default size back.
 */
#include "platform/base/Screen.h"

#include <algorithm>

#include "platform/base/FrameLoop.h"

namespace Platform {

namespace {

// A desktop monitor's 96 dots an inch.
constexpr float DesktopDotsPerCm = 96 / 2.54f;

int screenWidth = Screen::DefaultWidth;
int screenHeight = Screen::DefaultHeight;

const FrameSystem DefaultSize(FramePhase::Input, nullptr,
                              [] { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); });

}  // namespace

int Screen::Width() { return screenWidth; }

int Screen::Height() { return screenHeight; }

Vec2 Screen::Size() { return {screenWidth, screenHeight}; }

float Screen::DotsPerCm() { return DesktopDotsPerCm; }

void Screen::SetSize(int width, int height) {
    // Zero or less becomes 1, so a ratio of the two sides never divides by zero.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

}  // namespace Platform
