/*
 * Brings a loaded avatar into view, then keeps it moving with gestures. Both routines hold back
 * until the avatar is done loading, so the caller may start stepping frames while PutOnStage still
 * waits. The countdown between gestures belongs to the caller and is passed in by reference.
 */
#include "myhome/avatar/AvatarStage.h"

#include "data/AnimationName.h"
#include "myhome/Conf.h"
#include "objects/HObjectAvatar.h"

namespace MrlApp::Scenes::MyHome {

namespace {

constexpr int AvatarOrder = 100;
constexpr float ShortestRest = 5;
constexpr float LongestRest = 10;
constexpr std::array Gestures{AnimationName::Water,    AnimationName::Harvest, AnimationName::Remove,
                              AnimationName::Recovery, AnimationName::Use1,    AnimationName::Dicate,
                              AnimationName::Use2,     AnimationName::Cheer,   AnimationName::Dicate2};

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

void StepGestures(const Handle<HObjectAvatar>& avatar, float& restLeft) {
    if (!avatar || !avatar->IsDone() || avatar->IsBusy()) return;
    // Frames spent loading or busy return above and do not count towards the rest.
    restLeft -= Time::Delta();
    if (restLeft < 0) {
        avatar->PlayAnimation(Gestures.at(Random::Range(0, CountOf(Gestures))), false);
        // Drawn as the gesture starts, so the time it plays comes out of the rest.
        restLeft = Random::Range(ShortestRest, LongestRest);
    } else if (!avatar->IsPlay()) {
        // A gesture does not loop; once it has ended, this takes up the standing loop again.
        avatar->PlayAnimation(AnimationName::Standby2, true);
    }
}

}  // namespace MrlApp::Scenes::MyHome
