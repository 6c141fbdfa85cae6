#include "companions/menu/OtModalMenu.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Otomo {

void OtModalMenu::Create(const Callback<>& actionHome) {
    NotYet("OtModalMenu");
    actionHome.CallIfSet();
}

}  // namespace MrlApp::Scenes::Otomo
