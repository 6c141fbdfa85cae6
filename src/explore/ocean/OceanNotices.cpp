// An event's end waits while the player's own farm has an ocean map open, and shows once it has closed.

#include "core/notice/NoticeChecker.h"
#include "explore/ocean/CheckPointUI.h"
#include "explore/ocean/IslandUI.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Parts::UI {

namespace {

[[maybe_unused]] const bool EventEndHoldIsFilled = [] {
    Scenes::Notice::NoticeChecker::Features().IsEventEndHeld = [] {
        const auto farm = GameManager::FarmMgr();
        const bool isLoaded = farm && farm->FarmFunction;
        return isLoaded && farm->IsMyMainFarm() && (IslandUI::IsOpen() || CheckPointUI::IsOpen());
    };
    return true;
}();

}  // namespace

}  // namespace MrlApp::Parts::UI
