#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Renkin {

// The root of an alchemy scene of its own, which no scene id names: it brings up the alchemy screen alone.
// With no end callback, the screen's way home would leave an empty scene, so this scene takes the player home.
class SceneRenkin : public Component {
public:
    static constexpr auto AssetBundleName = "downloads/renkin/scenes/renkin_ui_top.ab";
    static constexpr auto SceneName = "renkin_ui_top";

private:
    void OnBegin() override { StartRoutine(this, _Start()); }
    Routine _Start();
    Routine _LoadTop();
    void _GoHome();

    // What played before this scene's own music: a farm beneath it starts no music of its own again.
    int _musicBefore = 0;
};

}  // namespace MrlApp::Scenes::Renkin
