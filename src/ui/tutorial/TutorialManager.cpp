#include "ui/tutorial/TutorialManager.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserTutorial.h"

namespace MrlApp::Parts::Tutorial {

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::SetStartTutorial(const Ref<UserTutorial>& tutorial) {
    tutorial->Locks.clear();
    tutorial->Packs.clear();
}

void TutorialManager::Restart() { GameManager::UserData->Tutorial->ClearSendParameter(); }

}  // namespace MrlApp::Parts::Tutorial
