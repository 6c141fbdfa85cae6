// What the floors below ask of the farm.

#include "core/GameManager.h"
#include "core/Screens.h"
#include "farm/ui/frames/UIMyFarmFrame.h"
#include "farm/world/FarmManager.h"
#include "farm/world/SceneFarm.h"

namespace MrlApp {

void RegisterFarmScreens() {
    Registry::Fill(Keys::FarmSceneManager, [] { return Scenes::Farm::SceneFarm::GetFarmManager(); });
    Registry::Fill(Keys::FarmMapOf, [](const Handle<Scenes::Farm::FarmManager>& manager) { return manager->FarmMap; });
    Registry::Fill(Keys::ShownFarmSeason, []() -> std::optional<Season> {
        if (const auto farm = GameManager::FarmMgr()) return farm->Season();
        return std::nullopt;
    });
    Registry::Fill(Keys::UpdateFarmThumbnail, [] {
        if (const auto frame = Scenes::Farm::UIMyFarmFrame::GetComponent()) frame->UpdateThumbnail();
    });
}

}  // namespace MrlApp
