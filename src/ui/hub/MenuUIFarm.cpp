/*
 * Finds the menu among what is loaded, so a caller must expect null; closing only calls NotYet.
 */
#include "ui/hub/MenuUIFarm.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

Handle<MenuUIFarm> MenuUIFarm::GetComponent() { return FindLoaded<MenuUIFarm>(); }
void MenuUIFarm::SetSelectCallback(const Callback<>&) {}
void MenuUIFarm::Close() { NotYet("MenuUIFarm"); }
Routine MenuUIFarm::OnStart(Ref<SceneArgument>) { return {}; }

}  // namespace MrlApp::Parts::UI
