#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Camera;
}

namespace MrlApp::Scenes::Farm {

// The view of the farm, which never reaches beyond the background. The main camera draws other screens over it.
class FarmCamera : public Object {
public:
    explicit FarmCamera(Handle<FarmManager> farmMgr);

    // These two hand the zoom from one farm to the next.
    void Setup();
    void ResetMainCamera();

    // The zoom: half the visible height.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);
    void ResetScale();
    void SetPosition(float x, float y);
    void SetPosition(Vec2 position) { SetPosition(position.x, position.y); }
    // One step of a pan or a pinch.
    void SetTransformed(Vec2 deltaPosition, float deltaScale, float moveScale);
    // Pans the view down the least that brings a figure's top, in the world, below the frame's top bar, as far as
    // the background allows.
    void KeepBelowTopBar(float figureTop);

    Vec2 ScreenToWorldPoint(Vec2 position) const;
    Handle<Camera> MainCamera() const;
    Handle<Camera> TargetCamera() const;

    // The view's lower left and upper right corners in the world.
    Vec2 CameraMin;
    Vec2 CameraMax;

private:
    void _UpdateViewPoint();
    void _ReadCorners();

    Handle<FarmManager> _farmMgr;
    // Strong, because the zoom is read while the scene is being destroyed.
    Ref<Camera> _targetCamera;
};

}  // namespace MrlApp::Scenes::Farm
