// An event's end waits while the player's own farm has an ocean map open, and shows once it has closed.

#include "core/notice/NoticeChecker.h"
#include "explore/ocean/CheckPointUI.h"
#include "explore/ocean/IslandUI.h"
#include "farm/Farm.h"

namespace MrlApp::Parts::UI {

void RegisterOceanNotices() {
    Scenes::Notice::NoticeChecker::Features().IsEventEndHeld = [] {
        return Scenes::Farm::IsMyMainFarmLoaded() && (IslandUI::IsOpen() || CheckPointUI::IsOpen());
    };
}

}  // namespace MrlApp::Parts::UI
