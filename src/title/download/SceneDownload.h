#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Title {

// The download dialog as a scene of its own, for a download in the middle of the game.
class SceneDownload : public Component {
public:
    // After the start-up load: on to the farm, or to the explore that was left running.
    static Routine EnterGame();

private:
    void OnBegin() override { StartRoutine(this, _Start()); }
    Routine _Start();
};

}  // namespace MrlApp::Scenes::Title
