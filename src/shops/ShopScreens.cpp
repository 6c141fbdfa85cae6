#include "core/Screens.h"
#include "shops/alchemy/RenkinUITop.h"

namespace MrlApp {

void RegisterShopScreens() {
    using Scenes::Renkin::RenkinUITop;
    Registry::Fill(Keys::OpenEventDraw, [](Callback<> actionEnd, int sortOrder, int gachaShopId) {
        RenkinUITop::Create(actionEnd, sortOrder, RenkinUITop::StartRenkinType::RP, gachaShopId);
    });
}

}  // namespace MrlApp
