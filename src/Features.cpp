// The one place that starts every feature's registering function, in plain order, before the first scene.

#include "Features.h"

#include "core/Screens.h"
#include "core/notice/NoticeChecker.h"

namespace MrlApp {

// The hub's own keys, in core/CoreKeys.cpp; the features' each in its folder's *Screens.cpp.
void RegisterCoreKeys();
void RegisterCompanionScreens();
void RegisterExploreScreens();
void RegisterFarmScreens();
void RegisterGuildScreens();
void RegisterHelpScreens();
void RegisterItemScreens();
void RegisterMyHomeScreens();
void RegisterOptionScreens();
void RegisterProfileScreens();
void RegisterQuestScreens();
void RegisterShopScreens();
void RegisterTitleScreens();
void RegisterTutorialScreens();

void RegisterFeatures() {
    // A second start (a test's, say) finds it filled already.
    if (Registry::Fills(Keys::All[0]) > 0) return;
    RegisterCoreKeys();
    RegisterTutorialScreens();
    RegisterHelpScreens();
    RegisterOptionScreens();
    RegisterTitleScreens();
    RegisterProfileScreens();
    RegisterFarmScreens();
    RegisterItemScreens();
    RegisterCompanionScreens();
    RegisterMyHomeScreens();
    RegisterQuestScreens();
    RegisterExploreScreens();
    RegisterGuildScreens();
    RegisterShopScreens();
}

void ClearFeatures() {
    Registry::Clear();
    Scenes::Notice::NoticeChecker::ClearRegistered();
}

}  // namespace MrlApp
