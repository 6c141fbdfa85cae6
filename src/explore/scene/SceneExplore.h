#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

// The root of the explore scene: brings its manager and director up, then lets the scene changer fade in.
class SceneExplore : public Component {
private:
    void OnBegin() override { StartRoutine(this, _Start()); }
    Routine _Start();
};

}  // namespace MrlApp::Scenes::Explore
