#include "core/GameManager.h"

namespace MrlApp::Scenes::Global {

// Starts the game manager on its own object.
class SceneGlobal : public Component {
    void OnBegin() override {
        Log::SetEnabled(false);
        const auto manager = GetComponent<GameManager>();
        StartRoutine(manager, manager->Init());
    }
};

REGISTER_COMPONENT(SceneGlobal);

}  // namespace MrlApp::Scenes::Global
