/*
 * Starts the client by having the hub replace every scene with SceneLogo.
 */
#include "core/Boot.h"

#include "core/GameManager.h"

namespace MrlApp {

void Boot() { GameManager::SystemSceneChange(SceneId::SceneLogo); }

}  // namespace MrlApp
