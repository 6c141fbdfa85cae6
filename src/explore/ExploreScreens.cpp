#include "core/Screens.h"
#include "explore/ocean/CheckPointUI.h"
#include "explore/raid/RaidModalBattlelist00.h"

namespace MrlApp {

void RegisterExploreScreens() {
    Registry::Fill(Keys::OpenCheckPoint,
                   [](Callback<> actionHome) { UI::CheckPointUI::Create(actionHome, nullptr, false); });
    Registry::Fill(Keys::OpenRaidList, [] { Scenes::Explore::RaidModalBattlelist00::Create({}); });
}

}  // namespace MrlApp
