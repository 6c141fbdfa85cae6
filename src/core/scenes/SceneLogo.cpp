#include "common/device/AdjustManager.h"
#include "core/GameManager.h"
#include "platform/device/Settings.h"

namespace MrlApp::Scenes::Logo {

// The first scene. It loads the global scene and the splash beside itself, and goes with the first scene change.
class SceneLogo : public Component {
    void OnBegin() override { StartRoutine(this, _Start()); }

    Routine _Start() {
        Log::SetEnabled(false);
        AdjustManager::Setup(Owner()->GetScene()->FindRoot("Adjust"));
        const std::string global = ScenesType::GetSceneName(SceneId::SceneGlobal);
        co_await Until([&] { return !Scene::Named(global); });
        Scene::Load(global);
        // The developer start opens the developers' launcher in place of the title's way in.
        const bool isDeveloper = Settings::Current().developer;
        Scene::Load(
            ScenesType::GetSceneName(isDeveloper ? SceneId::SceneDebugLauncher : SceneId::title_ui_splash_screen));
    }
};

REGISTER_COMPONENT(SceneLogo);

}  // namespace MrlApp::Scenes::Logo
