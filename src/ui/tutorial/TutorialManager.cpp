/*
 * Resets parts of the player's tutorial record: SetStartTutorial empties the locks and packs of
 * the record it is given, and Restart clears the current player's send parameters.
 */
#include "ui/tutorial/TutorialManager.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"

namespace MrlApp::Parts::Tutorial {

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::SetStartTutorial(const Ref<UserTutorial>& tutorial) {
    tutorial->Locks.clear();
    tutorial->Packs.clear();
}

Routine TutorialManager::Initialize() { return {}; }

void TutorialManager::Restart() { GameManager::UserData->Tutorial->ClearSendParameter(); }

void TutorialManager::OnFrame() {}

}  // namespace MrlApp::Parts::Tutorial
