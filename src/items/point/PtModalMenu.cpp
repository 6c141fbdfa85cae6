#include "items/point/PtModalMenu.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Point {

void PtModalMenu::Create(const Callback<>& actionHome) {
    NotYet("PtModalMenu");
    actionHome.CallIfSet();
}

}  // namespace MrlApp::Scenes::Point
