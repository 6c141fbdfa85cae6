#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"

namespace MrlApp::Scenes::Init {

struct SceneArgumentNextScene : SceneArgument {
    SceneId NextSceneId = SceneId::SceneFarm;
    bool IsNextScene = true;
};

// The start-up load, and the scene that leads from the title into the game.
class SceneInit : public SceneRoot {
public:
    // The start-up load has completed since the last title restart.
    static inline bool IsInitialize = false;
    // From 0 to 1.
    static inline float Progress = 0;

    // Loads masters, texts and common resources, logs in and loads the user data. When that fails,
    // IsInitialize stays false and the system error dialog leads back to the title.
    static Routine Initialize();
    static void ResetInit() { IsInitialize = false; }

private:
    static Routine _LoadCommonAssetBundles();

    Routine OnStart(Ref<SceneArgument> args) override;
};

}  // namespace MrlApp::Scenes::Init
