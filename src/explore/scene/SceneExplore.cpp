#include "explore/scene/SceneExplore.h"

#include "core/GameManager.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(SceneExplore);

Routine SceneExplore::_Start() {
    co_await GameManager::Ready();
    const auto managerObject = Owner()->Find("ExploreManager");
    if (!managerObject) co_return;
    managerObject->SetActive(true);
    co_await managerObject->GetComponent<ExploreManager>()->Initialize();
    co_await managerObject->GetComponent<ExploreEventManager>()->Init();
    // A pause is reported here as on the farm, also in a voyage resumed straight from the title, where no farm was.
    GameManager::IsApplicationPauseWatching = true;
    GameManager::SetSceneInStartOk();
}

}  // namespace MrlApp::Scenes::Explore
