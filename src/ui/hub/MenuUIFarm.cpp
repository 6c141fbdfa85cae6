#include "ui/hub/MenuUIFarm.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void MenuUIFarm::Close() { NotYet("MenuUIFarm"); }

}  // namespace MrlApp::Parts::UI
