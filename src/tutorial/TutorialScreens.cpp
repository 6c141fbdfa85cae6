// What the hub, its presses, the new game's save and the farm ask of the tutorial.

#include "core/GameManager.h"
#include "core/Screens.h"
#include "tutorial/TutorialFarm.h"
#include "tutorial/TutorialManager.h"

namespace MrlApp {

// Nothing here touches a manager at registration: each lambda that needs one looks it up when its
// key is called, so the start-up order of the two does not matter. Entries that test the handle
// answer false or an empty list without a manager; those that go straight through it need a live
// one when called.
void RegisterTutorialScreens() {
    using namespace Parts::Tutorial;
    Registry::Fill(Keys::HubTutorialManager,
                   [] { return GameManager::Instance()->Find<TutorialManager>("TutorialManager"); });
    Registry::Fill(Keys::InitializeTutorial, [] { return GameManager::TutorialMgr()->Initialize(); });
    Registry::Fill(Keys::RestartTutorial, [] { GameManager::TutorialMgr()->Restart(); });
    Registry::Fill(Keys::AreLongPressesRestricted, [] {
        const auto tutorial = GameManager::TutorialMgr();
        // Without a manager the test stops at the null handle, so long presses count as
        // unrestricted.
        return tutorial && tutorial->IsRestrictLongTapGesture;
    });
    Registry::Fill(Keys::ReportTutorialScene, [](SceneNo sceneNo, TutoLocator locator, bool isLockDisplay) {
        GameManager::TutorialMgr()->StartTutorial(sceneNo, locator, isLockDisplay);
    });
    Registry::Fill(Keys::TourWordsOnScreen, [] {
        const auto tutorial = GameManager::TutorialMgr();
        // With no manager the caller gets an empty list and can loop over it without a test of its
        // own.
        return tutorial ? tutorial->WordsOnScreen() : std::vector<Rect>{};
    });
    Registry::Fill(Keys::IsTutorialMode, [] { return GameManager::TutorialMgr()->TutorialMode(); });
    Registry::Fill(Keys::IsFarmTourAhead, [] {
        const auto tutorial = GameManager::TutorialMgr();
        return tutorial && tutorial->IsFarmTourAhead();
    });
    Registry::Fill(Keys::MayFarmActOnTap,
                   [](Handle<Object> tapped) { return GameManager::TutorialMgr()->CheckTutoTapObject(tapped); });
    Registry::Fill(Keys::IsTutorialFarmPutMode, [] { return GameManager::TutorialMgr()->IsFarmPutMode; });
    Registry::Fill(Keys::TourFarmTargetsAhead, [] {
        const auto tutorial = GameManager::TutorialMgr();
        return tutorial ? tutorial->FarmTargetsAhead() : std::vector<int>{};
    });
    Registry::Fill(Keys::TutorialFramedTarget, [] { return Parts::Tutorial::TutorialFarm::FramedTarget(); });
    Registry::Fill(Keys::TourDraggedOnFarm, [] {
        // A drag with no manager in place is simply dropped.
        if (const auto tutorial = GameManager::TutorialMgr()) tutorial->AnswerDragOnFarm();
    });
    // Set on the class, so unlike its neighbours this entry looks up no manager.
    Registry::Fill(Keys::StartTutorial,
                   [](const Ref<UserTutorial>& tutorial) { TutorialManager::SetStartTutorial(tutorial); });
}

}  // namespace MrlApp
