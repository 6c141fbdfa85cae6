/*
 * Hands control straight to the home callback when one is set.
 */
#include "explore/ui/IslandUI.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void IslandUI::CreateIslandUI(const Callback<>& actionHome, const Ref<ActionGetOceanArea::ActionResult>&) {
    NotYet("IslandUI");
    actionHome.CallIfSet();
}

}  // namespace MrlApp::Parts::UI
