#include "core/GameManager.h"

namespace MrlApp::Scenes::Title {

// The title screen.
class TitleUITop : public Component {
    void OnBegin() override { StartRoutine(this, GameManager::Ready(), &GameManager::SetSceneInStartOk); }
};

REGISTER_COMPONENT(TitleUITop);

}  // namespace MrlApp::Scenes::Title
