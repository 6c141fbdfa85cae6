#include "ui/hub/MenuUIFarm.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void MenuUIFarm::PushUIBtn(SelectType) { NotYet("MenuUIFarm"); }
void MenuUIFarm::Close() { NotYet("MenuUIFarm"); }

}  // namespace MrlApp::Parts::UI
