#pragma once

#include "common/Prelude.h"

// What a player would see, and where a finger would reach it.
namespace Drive::View {

using namespace Platform;

// The visible objects that the path names (see docs/journeys.md).
std::vector<Handle<SceneObject>> Find(const std::string& path);
// The visible texts at and below the object, joined by spaces, on one line.
std::string TextOf(const SceneObject& object);

struct Reach {
    // A screen point at which a touch gets to the object.
    std::optional<Vec2> point;
    // Otherwise, why there is none.
    std::string obstacle;
};
Reach ReachOf(const Handle<SceneObject>& object);

struct Tappable {
    Handle<SceneObject> object;
    // In whole pixels, y up.
    Vec2 point;
};
// Every visible object that takes taps, with a point at which a touch gets to it, in tree order.
std::vector<Tappable> Tappables();

// The first visible text that shows a Japanese letter, which no player should meet: a literal that reached the
// screen without the catalogue. Empty when there is none.
std::string Untranslated();

// The visible tree, a line an object.
std::string Describe();

}  // namespace Drive::View
