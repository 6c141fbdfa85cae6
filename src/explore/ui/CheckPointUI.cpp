/*
 * Reports the scene's start as done before it hands control to the home callback, if one is set.
 */
#include "explore/ui/CheckPointUI.h"

#include "common/NotYet.h"
#include "core/GameManager.h"

namespace MrlApp::Parts::UI {

void CheckPointUI::Create(const Callback<>& actionHome, const Ref<ActionGetOceanArea::ActionResult>&, bool) {
    NotYet("CheckPointUI");
    GameManager::SetSceneInStartOk();
    actionHome.CallIfSet();
}

}  // namespace MrlApp::Parts::UI
