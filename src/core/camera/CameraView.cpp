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
    FIELDS(image);

private:
    void OnCreate() override {
        const IVec2 size(image->Owner()->Size());
        image->texture = GetComponent<Camera>()->targetTexture = Make<Texture>(size.x, size.y);
    }
};

REGISTER_COMPONENT(CameraView);

}  // namespace

}  // namespace MrlApp::Parts
