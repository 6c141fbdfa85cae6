#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "title/TitleUITop.h"

namespace MrlApp::Scenes::Title {

// The title's main scene: it starts the music and brings up the screen.
class SceneTitle : public Component {
    void OnBegin() override {
        AfterFrames(this, 1, [] {
            GameManager::PlayBGM(MrlBGM::bgm_m02);
            Scene::Load(TitleUITop::SceneName);
        });
    }
};

REGISTER_COMPONENT(SceneTitle);

}  // namespace MrlApp::Scenes::Title
