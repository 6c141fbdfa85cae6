#include "myhome/avatar/AvatarStage.h"

#include "data/AnimationName.h"
#include "myhome/Conf.h"
#include "objects/HObjectAvatar.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"

namespace MrlApp::Scenes::MyHome {

namespace {

constexpr int AvatarOrder = 100;

// Shows what the camera on its object sees in an image, since the canvas covers the world.
class AvatarView : public Component {
public:
    Handle<RawImage> image;
    FIELDS(image);

private:
    void OnCreate() override {
        const IVec2 size(image->Owner()->Size());
        image->texture = GetComponent<Camera>()->targetTexture = Make<Texture>(size.x, size.y);
    }
};

REGISTER_COMPONENT(AvatarView);

}  // namespace

Routine PutOnStage(Handle<HObjectAvatar> avatar) {
    co_await Coroutines::IsDoneWait(avatar);
    const auto camera = avatar->Owner()->Parent()->Require(Conf::AvatarCameraName);
    avatar->SetScale(Conf::AvatarScale, Conf::AvatarScale);
    avatar->SetPosition(Vec2(camera->LocalPosition()) + Conf::AvatarOffsetPos);
    avatar->PlayAnimation(AnimationName::Standby2, true);
    avatar->SetOrder(AvatarOrder);
    avatar->Show();
}

}  // namespace MrlApp::Scenes::MyHome
