#pragma once

#include "common/Prelude.h"
#include "core/GameManager.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes {

// The root component of a screen that is added on top of a main scene. It sits on a root object of its scene
// and starts in this order: PreStart, the wait for its argument, StartCoroutine (which runs OnStart), the
// argument's CallbackBegin, EndStart. That sequence is its OnBegin, so a derived class overrides OnStart instead.
class SceneRoot : public Component {
public:
    // Adds the scene T::SceneName from the bundle T::AssetBundleName. With an argument, touches are blocked
    // until the scene has started.
    template <class T>
    static Ref<Common::Loader::LoadOperation> AddScene(const Ref<SceneArgument>& argument = {}) {
        return GameManager::SceneAddFromAssetBundle(T::AssetBundleName, T::SceneName, argument);
    }
    // The root of the added scene T::SceneName; null unless it is loaded.
    template <class T>
    static Handle<T> FindLoaded() {
        return _FindLoaded(T::SceneName).template As<T>();
    }
    // Removes this root's own scene at the end of the frame.
    void DeleteScene();

    static Ref<SceneArgument> GetSceneArgumentNone();
    // Null stands for the shared SceneArgumentNone.
    void SetArguments(const Ref<SceneArgument>& sceneArgument);
    // Null unless the argument is a T.
    template <class T = SceneArgument>
    Ref<T> GetArguments() const {
        return _Argument.As<T>();
    }
    template <class T>
    bool IsArgument() const {
        return static_cast<bool>(GetArguments<T>());
    }

protected:
    void OnBegin() final;

    virtual void PreStart() {}
    // Takes the blocking panel away.
    virtual void EndStart();
    // The scene's own start.
    virtual Routine OnStart(Ref<SceneArgument> args);
    // Closes the hub menu, then runs OnStart.
    virtual Routine StartCoroutine();

private:
    static Handle<SceneRoot> _FindLoaded(const std::string& sceneName);
    Routine _Start();

    Ref<SceneArgument> _Argument;
};

}  // namespace MrlApp::Scenes

namespace MrlApp {
using Scenes::SceneRoot;
}  // namespace MrlApp
