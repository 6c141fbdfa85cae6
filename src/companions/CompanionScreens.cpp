/*
 * Registers the functions that open the companion menu and detail modals, so other code can reach
 * them by key without including their headers.
 */
#include "companions/menu/OtModalMenu.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "core/Screens.h"

namespace MrlApp {

void RegisterCompanionScreens() {
    using namespace Scenes::Otomo;
    Registry::Fill(Keys::OpenOtomoDetail, [](Ref<UserFarmItem> owned, Callback<> actionEnd, int sortOrder) {
        OtModalOtomoDetail::Create(owned, [actionEnd](int, std::string) { actionEnd(); }, true, sortOrder);
    });
    Registry::Fill(Keys::OpenCompanions, [](Callback<> actionHome) { OtModalMenu::Create(actionHome); });
}

}  // namespace MrlApp
