#include "shops/alchemy/RenkinUITop.h"

#include "common/NotYet.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Renkin {

void RenkinUITop::Create(const Callback<>& actionEnd, int, StartRenkinType, int) {
    NotYet("RenkinUITop");
    Farm::FarmManager::FarmFadeIn();
    actionEnd.CallIfSet();
}

}  // namespace MrlApp::Scenes::Renkin
