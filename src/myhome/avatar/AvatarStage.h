#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {
class HObjectAvatar;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::MyHome {

// Once the new avatar has loaded, shows it large before the avatar camera, which stands beside it in the scene.
Routine PutOnStage(Handle<HObjectAvatar> avatar);

}  // namespace MrlApp::Scenes::MyHome
