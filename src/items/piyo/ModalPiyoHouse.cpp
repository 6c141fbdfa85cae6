#include "items/piyo/ModalPiyoHouse.h"

#include "common/NotYet.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::PiyoHouse {

void ModalPiyoHouse::Create(const Callback<void(bool)>& actionHome) {
    NotYet("ModalPiyoHouse");
    Farm::FarmManager::FarmFadeIn();
    actionHome.CallIfSet(true);
}

}  // namespace MrlApp::Scenes::PiyoHouse
