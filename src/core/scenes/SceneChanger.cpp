/*
 * Runs a scene change as a small state machine: Change records the request and starts the
 * fade-out, whose end starts _Load, which unloads the old scenes, cleans up and loads the next
 * ones. Meanwhile OnFrame drives _Busy, which waits for both _Load and InStartOk before it calls
 * the end action and fades in. Scenes added on top go through a SceneLoadUnit instead. The records
 * in _scenes tell which scenes are still wanted, so dropping a record also disowns a load in
 * flight.
 */
#include "core/scenes/SceneChanger.h"

#include "common/CanvasFadeCtrl.h"
#include "common/StateContext.h"
#include "common/loader/LoaderMain.h"
#include "core/scenes/SceneLoadUnit.h"
#include "core/scenes/SceneModal.h"
#include "data/GameText.h"
#include "data/TextLabel.h"
#include "data/master/GameMasterData.h"

namespace MrlApp::Scenes::Global {

REGISTER_COMPONENT(SceneChanger);

namespace StatePattern = Common::Utility::StatePattern;
using ScenesType::GetSceneName;

// The words count anywhere in the name: SceneDebugLauncher and TestComicScene are both refused.
bool SceneChanger::IsApprovalScene(std::string_view sceneName) {
    return !Strings::Contains(sceneName, "Test") && !Strings::Contains(sceneName, "Debug");
}

Ref<SceneNode> SceneChanger::GetSceneNode(const std::string& sceneName) const {
    const auto found = std::ranges::find_if(_scenes, [&](const auto& node) { return node->Name == sceneName; });
    return found == _scenes.end() ? nullptr : *found;
}

Ref<LoadOperation> SceneChanger::Add(const std::string& assetBundleName, const std::string& sceneName,
                                     const Ref<SceneArgument>& arg, bool isForceFirst) {
    // Stands in for a bundle load when the scene is refused or has no bundle to wait for.
    Ref<LoadOperation> operation = Make<Common::Loader::LoadOperationOnMemory>();
    if (!CanAdd(sceneName)) return operation;

    const auto loader = GameManager::Loader();
    if (!assetBundleName.empty()) operation = loader->LoadResource(assetBundleName, true);
    // Recorded before anything is loaded, so that a second Add of the same name is refused and the
    // load unit can check that its node is still listed.
    _scenes.push_back(Make<SceneNode>(sceneName));
    loader->AddLoadUnit(Make<SceneLoadUnit>(operation, assetBundleName, _scenes.back(), arg), false, isForceFirst);
    return operation;
}

void SceneChanger::Delete(const std::string& sceneName) {
    const auto node = GetSceneNode(sceneName);
    if (!node) return;
    // The record goes even if the scene has not arrived yet; SceneLoadUnit then finds its node
    // missing and unloads the scene itself.
    std::erase(_scenes, node);
    if (node->Scene) node->Scene->Unload();
    if (const auto modal = node->SceneRoot.As<SceneModal>()) {
        // Taken off the list by hand, so that UpdateOrders places the back panel without counting
        // this dialog.
        std::erase(SceneModal::Modals(), modal);
        SceneModal::UpdateOrders();
    }
}

bool SceneChanger::IsSceneChangeOK() const {
    return _Phase() == Phase::Idle || (_Phase() == Phase::Busy && !_isCoroutine);
}

bool SceneChanger::Change(const std::string& sceneName, const Ref<SceneArgument>& arg, const Callback<>& action,
                          bool isRestart) {
    if (!IsApprovalScene(sceneName) || !IsSceneChangeOK()) return false;
    // A change accepted while the previous one still waits for InStartOk settles that one's end
    // action here, before it is overwritten below.
    std::exchange(_endAction, nullptr).CallIfSet();

    // The global and notice scenes stay through each change. The requested scene comes last, so it
    // is the last one made active.
    _nextScenes = {GetSceneName(SceneId::SceneGlobal), GetSceneName(SceneId::SceneNotice), sceneName};
    _endAction = action;
    _changeSceneArgument = arg;
    _isRestart = isRestart;
    _Enter(Phase::FadingOut);
    return true;
}

void SceneChanger::OnCreate() {
    _stateContext = Make<StatePattern::Context>();
    const auto addState = [this](Phase phase) { return Make<StatePattern::State>(ToInt(phase), _stateContext); };
    addState(Phase::Idle);
    addState(Phase::FadingOut)->startEvent = Bind(this, &SceneChanger::_OutStart);
    addState(Phase::Busy)->execEvent = Bind(this, &SceneChanger::_Busy);
    addState(Phase::FadingIn)->startEvent = Bind(this, &SceneChanger::_InStart);
    _Enter(Phase::Idle);
}

// The states hold this component.
void SceneChanger::OnDestroy() { _stateContext = nullptr; }

void SceneChanger::OnFrame() { _stateContext->Excecute(); }

SceneChanger::Phase SceneChanger::_Phase() const { return static_cast<Phase>(_stateContext->CurrentStateId()); }

void SceneChanger::_Enter(Phase phase) { _stateContext->SetState(ToInt(phase)); }

void SceneChanger::_OutStart() { GameManager::FadeCtrl()->FadeOut(SceneFadeTime, Bind(this, &SceneChanger::_OutEnd)); }

void SceneChanger::_OutEnd() {
    // Set before Busy is entered, so that neither _Busy nor IsSceneChangeOK takes the phase for
    // the wait after loading.
    _isCoroutine = true;
    _Enter(Phase::Busy);
    StartRoutine(this, _Load());
}

void SceneChanger::_Busy() {
    if (_isCoroutine || !InStartOk) return;
    // The field is emptied before the call, because the action may call Change, which stores an
    // end action of its own.
    std::exchange(_endAction, nullptr).CallIfSet();
    // The end action may have begun the next change.
    if (_Phase() == Phase::Busy && !_isCoroutine) _Enter(Phase::FadingIn);
}

void SceneChanger::_InStart() {
    GameManager::FadeCtrl()->FadeIn(SceneFadeTime, Bind(this, [this] { _Enter(Phase::Idle); }));
}

Routine SceneChanger::_Load() {
    // Also after a failure, or the error dialog's way to the title would be refused.
    ScopeExit finish([this] { _isCoroutine = false; });
    // With the screen already covered, the fade ends inside the caller's SceneChange.
    co_await NextFrame();
    co_await _UnloadScenes();
    _CleanUp();
    co_await NextFrame();
    if (_isRestart) co_await GameManager::Restart();
    co_await _LoadNextScenes();
}

// Searches the scene list afresh after each unload, since the list can change while the routine is
// suspended.
Routine SceneChanger::_UnloadScenes() {
    while (const auto scene = _NextSceneToUnload()) co_await scene->Unload();
}

Handle<Scene> SceneChanger::_NextSceneToUnload() const {
    for (const auto& scene : Scene::All()) {
        const std::string& name = scene->Name();
        // The title is unloaded even when it is the next scene, so a change from SceneTitle to
        // SceneTitle loads it anew, while one from SceneFarm to SceneFarm keeps the loaded scene.
        const bool isNext = std::ranges::count(_nextScenes, name) > 0 && name != GetSceneName(SceneId::SceneTitle);
        if (!isNext && name != GetSceneName(SceneId::SceneSystemErrorConfirm)) return scene;
    }
    return nullptr;
}

void SceneChanger::_CleanUp() {
    // Cleared before the loads are cancelled below: a cancelled SceneLoadUnit then no longer finds
    // its node and does not try to delete the scene.
    _scenes.clear();
    SceneModal::ClearManageModals();
    GameManager::RemoveBackTransBg();
    GameManager::RemoveTouchDisable();
    if (const auto shadows = GameManager::ShadowMap()) shadows->SetActive(false);

    GameManager::GameText->AllRemoves({TextLabel::FILE_COMMON, TextLabelManual::FILE_VARIOUS_NOTATIONS});
    using enum GameMasterData::LoadType;
    for (const auto type : {Explore, Otomo, Craft, Market, Raid, Comic}) GameManager::MasterData->Remove(type);

    const auto loader = GameManager::Loader();
    if (_isRestart) {
        loader->LoadAllCancel();
    } else {
        loader->CancelForSceneChange();
    }
    GameManager::ResetMainCamera();
    loader->UnloadResourceAll(_isRestart);
}

Routine SceneChanger::_LoadNextScenes() {
    for (const std::string& name : _nextScenes) {
        if (!Scene::Named(name)) co_await Scene::Load(name);
        const auto scene = Scene::Named(name);
        if (!scene) continue;
        Scene::SetActive(scene);
        // Scenes that were kept need a new record too, because _CleanUp dropped them all. Each of
        // the scenes gets the same argument.
        _scenes.push_back(Make<SceneNode>(name));
        _scenes.back()->Attach(scene, _changeSceneArgument);
    }
    _changeSceneArgument = nullptr;
}

}  // namespace MrlApp::Scenes::Global
