#pragma once

#include "platform/ui/PointerTarget.h"

namespace Platform {
class Canvas;
}  // namespace Platform

// Questions about the user interface as it stands. Screen points are pixels, y up.
namespace Platform::UiQuery {

// Through the object's canvas, or else the main camera.
Affine WorldToScreen(const SceneObject& object);
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
// The box around the object's rectangle.
Rect ScreenRect(const SceneObject& object);
// The part of it that the masks and the screen leave.
Rect ShownRect(const SceneObject& object);
// Active, and if it is on a canvas, neither faded out, nor shrunk to nothing, nor wholly cut off.
bool IsVisible(const SceneObject& object);

// The canvases that take touches, the front-most first.
std::vector<Canvas*> TouchedCanvases();
// The objects whose graphics or controls take a touch there, the front-most first.
std::vector<Handle<SceneObject>> RaycastAll(Vec2 screenPoint);
Handle<SceneObject> Raycast(Vec2 screenPoint);
// The nearest object, at or above this one, with a live target that takes that kind of event.
Handle<SceneObject> HandlerOf(const Handle<SceneObject>& object, PointerTarget::Interest interest);

}  // namespace Platform::UiQuery
