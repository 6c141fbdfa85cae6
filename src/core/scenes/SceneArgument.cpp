/*
 * Empties the panel handle before destroying the panel, so repeated calls are harmless.
 */
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes {

void SceneArgument::RemoveSystemTouchDisable() {
    if (const auto panel = std::exchange(SystemTouchDisable, nullptr)) panel->Destroy();
}

}  // namespace MrlApp::Scenes
