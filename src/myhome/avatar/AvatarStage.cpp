#include "myhome/avatar/AvatarStage.h"

#include "data/AnimationName.h"
#include "myhome/Conf.h"
#include "objects/HObjectAvatar.h"

namespace MrlApp::Scenes::MyHome {

namespace {

constexpr int AvatarOrder = 100;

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
