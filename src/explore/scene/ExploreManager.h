#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {
class ClickEvents;
}

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;
class ExploreSceneEffectManager;
class IBattleItem;

// The explore scene's anchor, on its "ExploreManager" object: the time scale with its conversions, the display
// objects that follow it, the scene's click router and the explore sounds.
class ExploreManager : public Component {
public:
    // The live manager; null outside the explore scene.
    static Handle<ExploreManager> Instance;
    static void RemoveInstance() { Instance = nullptr; }

    Routine Initialize();

    Handle<ExploreEventManager> EventManager();
    Handle<ExploreSceneEffectManager> SceneEffectManager();
    Ref<Parts::ClickEvents> ClickEvents();
    const std::vector<Ref<IBattleItem>>& DisplayObjs() const { return _displayObjs; }

    // 0 until auto-play sets it up; then 1, or 2 at high speed.
    float TimeScale = 0;
    void SetTimeScale(float timeScale);
    // Seconds at normal speed to seconds at this speed. At a scale below 0.1 the factor is 0.1, not 10.
    float TimeScaleToSec(float sec) const { return sec * _Factor(); }
    int TimeScaleToCount(int count) const;
    Routine WaitTimeScaleToSec(float sec);
    float TimeScaleValue(float value) const { return TimeScale * value; }

    // Follows the time scale until its drawing is destroyed.
    void AddDisplayObj(const Ref<IBattleItem>& item);

    // Stands for the screen base's rule (mirrored there).
    static std::string GetCheckPointBgName(int oceanId, int islandId, int pointId, bool isIcon);
    static Handle<SceneObject> GetGameObjectFromThisScene(const std::string& sceneName, const std::string& objectName,
                                                          const std::string& parentName);

private:
    void OnCreate() override;
    void OnDestroy() override;
    float _Factor() const { return TimeScale < 0.1f ? 0.1f : 1.0f / TimeScale; }

    Handle<ExploreEventManager> _eventManager;
    Handle<ExploreSceneEffectManager> _sceneEffectManager;
    std::vector<Ref<IBattleItem>> _displayObjs;
    bool _isInitializeSound = false;
    Ref<Parts::ClickEvents> _clickEvents;
};

}  // namespace MrlApp::Scenes::Explore
