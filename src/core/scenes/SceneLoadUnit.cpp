/*
 * Waits for the bundle, loads the scene in a routine of the game manager, and attaches it to its
 * node if the changer still lists that node.
 */
#include "core/scenes/SceneLoadUnit.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"

namespace MrlApp::Scenes::Global {

SceneLoadUnit::SceneLoadUnit(Ref<LoadOperation> operation, std::string assetBundleName, Ref<SceneNode> node,
                             Ref<SceneArgument> argument)
    : LoadUnit(LoadType::Exclusive),
      _operation(std::move(operation)),
      _assetBundleName(std::move(assetBundleName)),
      _node(std::move(node)),
      _sceneArgument(std::move(argument)) {
    // Shares the hash code of the bundle operation it waits for.
    HashCode = _operation->HashCode();
}

void SceneLoadUnit::OnUpdate() {
    if (_isStarted || !_operation->IsDone()) return;
    _isStarted = true;
    // Not stepped by the loader, so that a scene which arrives after a cancel is still taken away again.
    StartRoutine(GameManager::Instance(), _Load());
}

void SceneLoadUnit::OnCancel() { _Abandon(); }

// Compares the node itself, not just its name: a scene deleted and added again has a new node, and
// the old unit must not claim it.
bool SceneLoadUnit::_IsWanted() const { return GameManager::GetSceneNode(_node->Name) == _node; }

Routine SceneLoadUnit::_Load() {
    if (_IsWanted()) {
        const auto load = Scene::Load(_node->Name);
        co_await load;
        // Asked again because the scene may have been deleted during the wait.
        if (load->scene && _IsWanted()) {
            _node->Attach(load->scene, _sceneArgument);
        } else if (load->scene) {
            load->scene->Unload();
        }
    }
    // No scene root took over the argument, so its touch panel would otherwise stay.
    if (!_node->SceneRoot && _sceneArgument) _sceneArgument->RemoveSystemTouchDisable();
    if (!_node->Scene) _Abandon();
    _isDone = true;
    if (!IsCancel) GameManager::Loader()->UnloadResource(_assetBundleName);
}

void SceneLoadUnit::_Abandon() {
    // Once attached, the scene outlives a cancel.
    if (_node->Scene) return;
    if (_sceneArgument) _sceneArgument->RemoveSystemTouchDisable();
    if (_IsWanted()) GameManager::SceneDelete(_node->Name);
}

}  // namespace MrlApp::Scenes::Global
