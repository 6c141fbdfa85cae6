// What the floors below ask of the farm.

#include "core/GameManager.h"
#include "core/Screens.h"
#include "farm/world/FarmManager.h"

namespace MrlApp {

void RegisterFarmScreens() {
    Registry::Fill(Keys::ShownFarmSeason, []() -> std::optional<Season> {
        if (const auto farm = GameManager::FarmMgr()) return farm->Season();
        return std::nullopt;
    });
}

}  // namespace MrlApp
