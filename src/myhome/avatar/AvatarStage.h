#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {
class HObjectAvatar;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::MyHome {

// Once the new avatar has loaded, shows it large before the avatar camera, which stands beside it in the scene.
Routine PutOnStage(Handle<HObjectAvatar> avatar);
// Once a frame for an avatar on the stage: a gesture at random every 5 to 10 s of `restLeft`, and standing between.
void StepGestures(const Handle<HObjectAvatar>& avatar, float& restLeft);

}  // namespace MrlApp::Scenes::MyHome
