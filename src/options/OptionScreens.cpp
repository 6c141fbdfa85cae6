#include "core/Screens.h"
#include "options/ModalOption.h"

namespace MrlApp {

void RegisterOptionScreens() {
    Registry::Fill(Keys::OpenOptions, [](SceneArgument::Handler actionEnd, int sortOrder) {
        UI::ModalOption::Create(actionEnd, sortOrder);
    });
}

}  // namespace MrlApp
