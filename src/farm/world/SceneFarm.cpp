#include "farm/world/SceneFarm.h"

#include "core/GameManager.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Farm {

Handle<FarmManager> SceneFarm::GetFarmManager() {
    const auto scene = GameManager::GetScene(SceneId::SceneFarm);
    const auto root = scene ? scene->FindRoot("SceneFarm") : nullptr;
    return root ? root->GetComponent<FarmManager>() : nullptr;
}

}  // namespace MrlApp::Scenes::Farm
