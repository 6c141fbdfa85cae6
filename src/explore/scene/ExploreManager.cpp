/*
 * Keeps the explore scene's shared services: a lookup of the live manager, the sound bundles, the
 * click router and the time scale. Initialize loads the bundles once and OnDestroy gives them
 * back. Display objects join a list that receives each scale change and drop out when their scene
 * object is destroyed.
 */
#include "explore/scene/ExploreManager.h"

#include "common/loader/LoaderMain.h"
#include "core/ClickEvents.h"
#include "core/GameManager.h"
#include "core/sound/MrlSoundManager.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/view/ExploreSceneEffectManager.h"
#include "explore/view/IBattleItem.h"
#include "ui/bases/ScreenOperations.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(ExploreManager);

Handle<ExploreManager> ExploreManager::Instance;

void ExploreManager::OnCreate() { Instance = this; }

void ExploreManager::OnDestroy() {
    if (_isInitializeSound) {
        for (const auto& name : MrlSoundManager::ExploreAssetBundleNames) GameManager::Loader()->UnloadResource(name);
        _isInitializeSound = false;
    }
    // Another manager may have taken Instance by now; clearing it without this test would hide the
    // live one.
    if (Instance.Get() == this) RemoveInstance();
}

Routine ExploreManager::Initialize() {
    ClickEvents()->RemoveLayers(0);
    _displayObjs.clear();
    // With the sounds already loaded the routine still takes a frame, so callers see it finish
    // later on both paths.
    if (_isInitializeSound) {
        co_await NextFrame();
        co_return;
    }
    std::vector<Ref<Common::Loader::LoadOperation>> loads;
    for (const auto& name : MrlSoundManager::ExploreAssetBundleNames)
        loads.push_back(GameManager::Loader()->LoadResource(name, true));
    // A null load counts as done, so one refused bundle cannot hold up the scene.
    co_await Until(
        [&loads] { return std::ranges::all_of(loads, [](const auto& load) { return !load || load->IsDone(); }); });
    _isInitializeSound = true;
    co_await NextFrame();
}

Handle<ExploreEventManager> ExploreManager::EventManager() {
    if (!_eventManager) _eventManager = GetComponent<ExploreEventManager>();
    return _eventManager;
}

Handle<ExploreSceneEffectManager> ExploreManager::SceneEffectManager() {
    if (!_sceneEffectManager) _sceneEffectManager = GetComponent<ExploreSceneEffectManager>();
    return _sceneEffectManager;
}

Ref<Parts::ClickEvents> ExploreManager::ClickEvents() {
    if (!_clickEvents) _clickEvents = Make<Parts::ClickEvents>();
    return _clickEvents;
}

void ExploreManager::SetTimeScale(float timeScale) {
    TimeScale = timeScale;
    // Loops over a copy, because an item destroyed during the call erases itself from
    // _displayObjs.
    for (const auto& item : std::vector(_displayObjs)) item->SetTimeScale(timeScale);
}

int ExploreManager::TimeScaleToCount(int count) const {
    // Rounds down: at scale 2 a count of 5 becomes 2, and a count of 1 becomes 0.
    return static_cast<int>(std::floor(static_cast<float>(count) * _Factor()));
}

Routine ExploreManager::WaitTimeScaleToSec(float sec) { co_await UnscaledSeconds(TimeScaleToSec(sec)); }

void ExploreManager::AddDisplayObj(const Ref<IBattleItem>& item) {
    if (!item) return;
    _displayObjs.push_back(item);
    item->SetTimeScale(TimeScale);
    if (const auto object = item->GetObject())
        WhenDestroyed(object, [self = Handle<ExploreManager>(this), item] {
            if (self) std::erase(self->_displayObjs, item);
        });
}

std::string ExploreManager::GetCheckPointBgName(int oceanId, int islandId, int pointId, bool isIcon) {
    return ScreenOperations::GetCheckPointBgName(oceanId, islandId, pointId, isIcon);
}

Handle<SceneObject> ExploreManager::GetGameObjectFromThisScene(const std::string& sceneName,
                                                               const std::string& objectName,
                                                               const std::string& parentName) {
    const auto scene = GameManager::GetScene(sceneName);
    Handle<SceneObject> top = scene ? scene->FindRoot(sceneName) : nullptr;
    // An empty parentName searches from the scene's root; a parent that is not found gives null.
    if (top && !parentName.empty()) top = top->Find(parentName);
    return top ? top->Find(objectName) : nullptr;
}

}  // namespace MrlApp::Scenes::Explore
