/*
 * Passes scene changes, additions, removals and screen fades on to the scene changer and the fade
 * canvas, and keeps the flags that go with them. Scene ids are turned into names on the way. The
 * SceneAdd overloads all end in SceneAddFromAssetBundle, which also puts up the panel that blocks
 * touches. A restart to the title raises its flag at once but waits for the changer before it
 * takes place.
 */
#include "common/CanvasFadeCtrl.h"
#include "core/GameManager.h"
#include "core/scenes/FarmStartData.h"
#include "core/scenes/SceneChanger.h"
#include "data/VolatilityKey.h"

namespace MrlApp::Scenes::Global {

namespace {

Routine RestartWhenAllowed() {
    // The changer can turn a change down, so the restart waits until one is allowed.
    co_await Until(&GameManager::IsSceneChangeOK);
    GameManager::SceneChange(SceneId::SceneTitle, {}, {}, true);
}

}  // namespace

std::string GameManager::SceneIdToName(SceneId sceneId) { return ScenesType::GetSceneName(sceneId); }

bool GameManager::IsSceneChangeOK() { return _SceneChanger()->IsSceneChangeOK(); }

bool GameManager::IsSceneFading() { return _SceneChanger()->IsFading(); }

void GameManager::ScreenFadeOut(float seconds, const Callback<>& endAction) {
    // During a scene change's own fade the canvas is left alone, but the callback still runs, so a
    // caller that waits for it can go on.
    if (IsSceneFading()) return endAction.CallIfSet();
    FadeCtrl()->FadeOut(seconds, endAction);
}

void GameManager::ScreenFadeIn(float seconds, const Callback<>& endAction) {
    if (IsSceneFading()) return endAction.CallIfSet();
    FadeCtrl()->FadeIn(seconds, endAction);
}

void GameManager::SceneChange(SceneId sceneId, const Ref<SceneArgument>& sceneArg, const Callback<>& action,
                              bool isRestart) {
    // A change that is turned down leaves the flags below as they were.
    if (!_SceneChanger()->Change(SceneIdToName(sceneId), sceneArg, action, isRestart)) return;
    // Only ever raises the flag, so an ordinary change cannot cancel the mark of a restart under
    // way.
    IsTitleRestarting |= isRestart;
    if (!isRestart && !ScenesType::IsSceneInStart(sceneId)) return;
    _SceneChanger()->InStartOk = false;
    // This also releases a pause report that is still waiting, as its routine ends when the
    // watching does.
    IsApplicationPauseWatching = false;
}

// A change by name is never a restart and touches none of the flags, even if the name is that of a
// start scene.
void GameManager::SceneChange(const std::string& sceneName, const Ref<SceneArgument>& sceneArg,
                              const Callback<>& action) {
    _SceneChanger()->Change(sceneName, sceneArg, action, false);
}

void GameManager::RestartToTitle() {
    // The exchange raises the flag and gives its former value, so of two calls in a row only the
    // first starts the routine, even while that one is still waiting.
    if (!std::exchange(IsTitleRestarting, true)) StartRoutine(Instance(), RestartWhenAllowed());
}

// Loads past the scene changer, so neither its refusal nor the flags above come into play.
void GameManager::SystemSceneChange(SceneId sceneId) { Scene::Load(SceneIdToName(sceneId), Scene::LoadMode::Single); }

void GameManager::SetSceneInStartOk() { _SceneChanger()->InStartOk = true; }

void GameManager::MoveOtherFarm(const std::string& memberId) {
    // Stored before the change is asked for, so the data is in place however soon the new scene
    // looks for it.
    SetVolatilityData<Ref<Farm::FarmStartData>>(VolatilityKey::FarmStartData,
                                                Make<Farm::FarmStartData>(memberId, false));
    SceneChange(SceneId::SceneMoveFarm);
    RemoveVolatilityData(VolatilityKey::FarmFromMessage);
}

Ref<LoadOperation> GameManager::SceneAdd(SceneId sceneId, const Ref<SceneArgument>& sceneArg, bool isForceFirst,
                                         bool isTouchDisable) {
    return SceneAdd(SceneIdToName(sceneId), sceneArg, isForceFirst, isTouchDisable);
}

Ref<LoadOperation> GameManager::SceneAdd(const std::string& sceneName, const Ref<SceneArgument>& sceneArg,
                                         bool isForceFirst, bool isTouchDisable) {
    return SceneAddFromAssetBundle({}, sceneName, sceneArg, isForceFirst, isTouchDisable);
}

Ref<LoadOperation> GameManager::SceneAddFromAssetBundle(const std::string& assetBundleName,
                                                        const std::string& sceneName,
                                                        const Ref<SceneArgument>& sceneArg, bool isForceFirst,
                                                        bool isTouchDisable) {
    const auto changer = _SceneChanger();
    // Asked before Add, which may itself change the answer. A scene that is turned down must not
    // leave a touch panel behind.
    const bool isAccepted = changer->CanAdd(sceneName);
    auto operation = changer->Add(assetBundleName, sceneName, sceneArg, isForceFirst);
    // The argument is what keeps hold of the panel, so without one no panel is made.
    if (isAccepted && sceneArg && isTouchDisable) sceneArg->SystemTouchDisable = AddSystemTouchDisable(sceneName);
    return operation;
}

void GameManager::SceneDelete(SceneId sceneId) { SceneDelete(SceneIdToName(sceneId)); }

void GameManager::SceneDelete(const std::string& sceneName) {
    if (const auto changer = _SceneChanger()) changer->Delete(sceneName);
}

Ref<SceneNode> GameManager::GetSceneNode(SceneId sceneId) { return GetSceneNode(SceneIdToName(sceneId)); }

Ref<SceneNode> GameManager::GetSceneNode(const std::string& sceneName) {
    const auto changer = _SceneChanger();
    return changer ? changer->GetSceneNode(sceneName) : nullptr;
}

bool GameManager::IsSceneLoaded(SceneId sceneId) { return static_cast<bool>(GetScene(sceneId)); }

}  // namespace MrlApp::Scenes::Global
