#pragma once

#include "drive/Journey.h"

// A finger, for steps. Screen points are y up.
namespace Drive::Touch {

// Waits until an object that the path names stands still where a touch reaches it.
Vec2 AwaitPoint(Journey& journey, const std::string& path);
// Waits until an object that the path names shows and stands still, whatever covers it, as a player sees it
// through a fading curtain: the middle of what the masks and the screen leave of it.
Vec2 AwaitShown(Journey& journey, const std::string& path);
// Reads a PLACE: a path, or X Y from the top left.
Vec2 AwaitPlace(Journey& journey, Arguments& arguments);

void Tap(Journey& journey, Vec2 point, int framesDown = 1);
// With `rests` the finger stops before it lifts, so that nothing flicks or coasts.
void Drag(Journey& journey, Vec2 from, Vec2 to, int frames, bool rests);

}  // namespace Drive::Touch
