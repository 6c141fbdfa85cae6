#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"

namespace Platform {
class Animator;
}

namespace MrlApp::Scenes::Farm {

struct MoveDayArgument : SceneArgument {
    // Once the night hides the farm.
    Callback<> ActionNightLoop;
};

// Night falls over the farm and stays until it is called out; then dawn breaks and the scene removes itself.
class MoveDayAnimation : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/hiokuri_00.ab";
    static constexpr auto SceneName = "hiokuri_00";
    static constexpr auto NightObjectName = "night";
    static constexpr auto CanvasName = "CV_Hiokuri";

    static void Create(const Callback<>& actionNightLoop, const SceneArgument::Handler& actionEnd);
    static bool IsSceneLoaded();
    // False unless it is night.
    static bool CallOut();
    bool Out();

private:
    enum class AnimState { In, Loop, Out, End };

    Routine OnStart(Ref<SceneArgument> args) override;
    void _SpriteRendererFit(const Handle<SceneObject>& canvasObj);
    void _WaitForState(std::string stateName, void (MoveDayAnimation::*then)());
    void _HiokuriNightLoopEnd();
    void _HiokuriDawnLoopEnd();

    Ref<MoveDayArgument> _sceneArg;
    AnimState _animState = AnimState::In;
    Handle<Animator> _animMask;
};

}  // namespace MrlApp::Scenes::Farm
