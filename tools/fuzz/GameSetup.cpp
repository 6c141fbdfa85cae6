#include "fuzz/GameSetup.h"

#include "core/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace Fuzz {

using namespace MrlApp;

void LoadTablesOnce() {
    if (!GameManager::MasterData) GameManager::LoadPackedData();
}

void StartGameManagerOnce() {
    static bool isStarted = false;
    if (isStarted) return;
    isStarted = true;
    Platform::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    // Its start leaves empty tables in place of the packed ones.
    GameManager::LoadPackedData();
}

}  // namespace Fuzz
