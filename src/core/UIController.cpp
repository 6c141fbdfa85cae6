/*
 * Projects TargetTransform plus Offset through the main camera each frame and places the owner by
 * the render mode of the root canvas: at the screen point, at that point in canvas space, or
 * turned like the camera. While the canvas, target or camera is missing, the owner stays as it
 * was.
 */
#include "core/UIController.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiQuery.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(UIController);

void UIController::OnFrame() {
    const Handle<Camera> camera = Camera::Main();
    if (!Canvas || !TargetTransform || !camera) return;

    const Vec2 screenPoint = camera->WorldToScreenPoint(Vec2(TargetTransform->Position() + Offset));
    switch (Canvas->Root()->renderMode) {
        case Platform::Canvas::RenderMode::Overlay: return Owner()->SetPosition(Vec3(screenPoint, 0));
        case Platform::Canvas::RenderMode::Camera:
            return Owner()->SetLocalPosition(Vec3(UiQuery::ScreenToLocal(*Canvas->Owner(), screenPoint), 0));
        case Platform::Canvas::RenderMode::World: return Owner()->SetEulerAngles(camera->Owner()->EulerAngles());
    }
}

}  // namespace MrlApp::Parts::UI
