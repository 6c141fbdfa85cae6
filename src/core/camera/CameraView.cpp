#include "common/Prelude.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"

namespace MrlApp::Parts {

namespace {

// Shows in an image what the camera on its object sees, for a figure in the world that a canvas covers.
class CameraView : public Component {
public:
    Handle<RawImage> image;
    // The world at the canvas's own scale: an image that fills a taller or wider screen shows more of it, where a
    // fixed view would stretch.
    bool isUnitScale = false;
    FIELDS(image, isUnitScale);

private:
    void OnCreate() override { _Fit(); }

    // An image that fills its canvas has its size once laid out, and a new one when the window changes.
    void OnLateFrame() override {
        if (isUnitScale) _Fit();
    }

    void _Fit() {
        const IVec2 size(image->Owner()->Size());
        const Handle<Camera> camera = GetComponent<Camera>();
        if (camera->targetTexture && IVec2(camera->targetTexture->Size()) == size) return;
        if (size.x < 1 || size.y < 1) return;
        image->texture = camera->targetTexture = Make<Texture>(size.x, size.y);
        if (isUnitScale) camera->orthographicSize = static_cast<float>(size.y) / 2;
    }
};

REGISTER_COMPONENT(CameraView);

}  // namespace

}  // namespace MrlApp::Parts
