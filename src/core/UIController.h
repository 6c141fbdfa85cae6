#pragma once

#include "common/Prelude.h"

namespace Platform {
class Canvas;
}  // namespace Platform

namespace MrlApp::Parts::UI {

// Keeps its user-interface element over a world object. On a canvas in the world it only faces the camera.
class UIController : public Component {
public:
    Handle<Platform::Canvas> Canvas;
    Handle<SceneObject> TargetTransform;
    Vec3 Offset{0, 1.5f, 0};
    FIELDS(Canvas, TargetTransform, Offset);

private:
    void OnFrame() override;
};

}  // namespace MrlApp::Parts::UI
