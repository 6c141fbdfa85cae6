#include "farm/Farm.h"

#include "core/GameManager.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Farm {

void FarmFadeOut(const Callback<>& endAction) { FarmManager::FarmFadeOut(endAction); }
void FarmFadeIn(const Callback<>& endAction) { FarmManager::FarmFadeIn(endAction); }
bool IsFarmFadeOutEnd() { return FarmManager::IsFarmFadeOutEnd(); }

bool IsMyFarmShown() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->IsMyFarm();
}

void SetFarmShown(bool isShown) {
    if (const auto farm = GameManager::FarmMgr()) farm->SetActive(isShown);
}

}  // namespace MrlApp::Scenes::Farm
