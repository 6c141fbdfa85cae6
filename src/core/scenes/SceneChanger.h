#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneNode.h"

namespace Common::Utility::StatePattern {
class Context;
}  // namespace Common::Utility::StatePattern

namespace MrlApp::Scenes::Global {

// Changes the main scene behind the fade, and adds and deletes scenes on top of it. Use it through GameManager.
class SceneChanger : public Component {
public:
    static constexpr float SceneFadeTime = 1;

    // Test and debug scenes are not.
    static bool IsApprovalScene(std::string_view sceneName);

    bool IsLoadScene(const std::string& sceneName) const { return static_cast<bool>(GetSceneNode(sceneName)); }
    Ref<SceneNode> GetSceneNode(const std::string& sceneName) const;

    bool CanAdd(const std::string& sceneName) const { return IsApprovalScene(sceneName) && !IsLoadScene(sceneName); }
    // The bundle name is empty for a scene that is built in. A refusal gives an operation that is done.
    Ref<LoadOperation> Add(const std::string& assetBundleName, const std::string& sceneName,
                           const Ref<SceneArgument>& arg, bool isForceFirst);
    void Delete(const std::string& sceneName);

    // Idle, or only waiting for the new scene's start.
    bool IsSceneChangeOK() const;
    bool IsFading() const { return _Phase() == Phase::FadingOut || _Phase() == Phase::FadingIn; }
    bool IsWaitAsync() const { return _Phase() != Phase::Idle; }
    // False when it is refused.
    bool Change(const std::string& sceneName, const Ref<SceneArgument>& arg, const Callback<>& action, bool isRestart);

    // The new scene's start is complete, so the change may fade in.
    bool InStartOk = true;

private:
    enum class Phase { Idle, FadingOut, Busy, FadingIn };

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    Phase _Phase() const;
    void _Enter(Phase phase);
    void _OutStart();
    void _OutEnd();
    void _Busy();
    void _InStart();

    Routine _Load();
    Routine _UnloadScenes();
    Handle<Scene> _NextSceneToUnload() const;
    void _CleanUp();
    Routine _LoadNextScenes();

    Ref<Common::Utility::StatePattern::Context> _stateContext;
    std::vector<Ref<SceneNode>> _scenes;

    // The change under way.
    std::vector<std::string> _nextScenes;
    Ref<SceneArgument> _changeSceneArgument;
    Callback<> _endAction;
    bool _isRestart = false;
    bool _isCoroutine = false;
};

}  // namespace MrlApp::Scenes::Global
