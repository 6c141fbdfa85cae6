#include "core/GameManager.h"

namespace MrlApp::Scenes::Farm {

// A change to the scene that is loaded would keep it, so the way from one farm to another leads through this one.
class SceneMoveFarm : public Component {
    void OnBegin() override { StartRoutine(this, _Relay()); }

    static Routine _Relay() {
        co_await NextFrame();
        co_await Until(GameManager::IsSceneChangeOK);
        GameManager::SceneChange(SceneId::SceneFarm);
    }
};

REGISTER_COMPONENT(SceneMoveFarm);

}  // namespace MrlApp::Scenes::Farm
