#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneRoot.h"

namespace Platform {
class Animator;
}

namespace MrlApp::Scenes::Explore {

struct MoveAreaArgument : SceneArgument {
    // When the night loop is reached; without it the dawn follows at once.
    Callback<> ActionNightLoop;
};

// The night that falls between two areas of an island: it plays into a loop, tells the explore scene, and plays
// the dawn when told to finish, then removes itself.
class MoveAreaAnimation : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/explore/scenes/scene_change_00.ab";
    static constexpr auto SceneName = "scene_change_00";
    static constexpr auto SceneObjectName = "scene_change_00";
    static constexpr auto NightObjectName = "night";
    static constexpr auto CanvasName = "CV_Hiokuri";
    static constexpr int CanvasOrder = 960;

    static void Create(Callback<> actionNightLoop, SceneArgument::Handler actionEnd);
    // Plays the dawn; false when no night is open.
    static bool CallOut();
    static bool IsSceneLoaded();
    static Handle<MoveAreaAnimation> Find();
    Routine Out();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _EndNightLoop();
    void _SpriteRendererFit();
    Handle<SceneObject> NightObj();

    Ref<MoveAreaArgument> _sceneArg;
    Handle<SceneObject> _canvasObj;
    Handle<SceneObject> _nightObj;
    Handle<Animator> _animMask;
};

}  // namespace MrlApp::Scenes::Explore
