// What the hub, its presses and the new game's save ask of the tutorial.

#include "core/GameManager.h"
#include "core/Screens.h"
#include "tutorial/TutorialManager.h"

namespace MrlApp {

void RegisterTutorialScreens() {
    using Parts::Tutorial::TutorialManager;
    Registry::Fill(Keys::InitializeTutorial, [] { return GameManager::TutorialMgr()->Initialize(); });
    Registry::Fill(Keys::RestartTutorial, [] { GameManager::TutorialMgr()->Restart(); });
    Registry::Fill(Keys::AreLongPressesRestricted, [] {
        const auto tutorial = GameManager::TutorialMgr();
        return tutorial && tutorial->IsRestrictLongTapGesture;
    });
    Registry::Fill(Keys::StartTutorial,
                   [](const Ref<UserTutorial>& tutorial) { TutorialManager::SetStartTutorial(tutorial); });
}

}  // namespace MrlApp
