#include "core/scenes/SceneRoot.h"

#include <utility>

#include "core/Screens.h"
#include "core/scenes/SceneNode.h"

namespace MrlApp::Scenes {

void SceneRoot::DeleteScene() {
    // Deleting by name twice could hit the next scene of that name.
    const Handle<Scene> scene = Owner() ? Owner()->GetScene() : nullptr;
    if (scene && !scene->IsUnloading()) GameManager::SceneDelete(scene->Name());
}

Ref<SceneArgument> SceneRoot::GetSceneArgumentNone() {
    static const auto none = Make<SceneArgumentNone>();
    return none;
}

void SceneRoot::SetArguments(const Ref<SceneArgument>& sceneArgument) {
    _Argument = sceneArgument ? sceneArgument : GetSceneArgumentNone();
}

void SceneRoot::OnBegin() { StartRoutine(this, _Start()); }

void SceneRoot::EndStart() { _Argument->RemoveSystemTouchDisable(); }

Routine SceneRoot::OnStart(Ref<SceneArgument>) { co_await NextFrame(); }

Routine SceneRoot::StartCoroutine() {
    Registry::Get(Keys::CloseHubMenu)();
    co_await OnStart(_Argument);
}

Handle<SceneRoot> SceneRoot::_FindLoaded(const std::string& sceneName) {
    const auto node = GameManager::GetSceneNode(sceneName);
    return node ? node->SceneRoot : nullptr;
}

Routine SceneRoot::_Start() {
    PreStart();
    co_await Until([this] { return static_cast<bool>(_Argument); });
    const Ref<SceneArgument> argument = _Argument;
    // The end is told once; taken out of the argument first, so that a caller who keeps the argument
    // (a wait on the dialog) and the callback that reaches that caller don't keep each other alive.
    if (argument->CallbackEnd)
        WhenDestroyed(this, [argument] { std::exchange(argument->CallbackEnd, {}).CallIfSet(argument); });

    // A scene that is deleted or fails while it starts must not leave its panel behind.
    ScopeExit unblock([argument] { argument->RemoveSystemTouchDisable(); });
    co_await StartCoroutine();
    argument->CallbackBegin.CallIfSet(argument);
    unblock.Dismiss();
    EndStart();
}

}  // namespace MrlApp::Scenes
