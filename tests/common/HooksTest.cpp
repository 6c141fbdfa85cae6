/*
 * Checks that the listed hooks hold something callable by the time a test body runs. The test
 * assigns no hook itself, so it depends on the filling done at startup by the features linked into
 * the test program. It collects a name and a filled flag for each hook, then reports on them one
 * by one.
 */
#include <gtest/gtest.h>

#include "core/FeatureHooks.h"
#include "data/DataHooks.h"
#include "farm/FarmHooks.h"
#include "items/dialogs/DetailHooks.h"
#include "quests/QuestHooks.h"
#include "tutorial/TutorialHooks.h"
#include "ui/KitHooks.h"

namespace MrlApp {

using Parts::Tutorial::TutorialHooks;
using Parts::UI::DetailHooks;
using Scenes::Farm::FarmHooks;
using Scenes::Global::FeatureHooks;
using Scenes::Global::KitHooks;
using Scenes::Quest::QuestHooks;

// A lower floor reaches the features above it only through hooks that they fill in as the program starts; one
// left empty throws only when the player gets there.
TEST(HooksTest, EveryHookIsFilledOnceTheProgramStarts) {
    // Only the accessor is called here; the cast asks whether the hook it returns is set and does
    // not run it, so no dialog or tutorial opens. The names are typed by hand and must be kept in
    // step with the accessor beside them, and a new hook is covered only once it has a row here.
    const std::vector<std::pair<const char*, bool>> hooks = {
        {"DataHooks::StartTutorial", static_cast<bool>(DataHooks::StartTutorial())},
        {"DataHooks::ShownFarmSeason", static_cast<bool>(DataHooks::ShownFarmSeason())},
        {"FeatureHooks::InitializeTutorial", static_cast<bool>(FeatureHooks::InitializeTutorial())},
        {"FeatureHooks::RestartTutorial", static_cast<bool>(FeatureHooks::RestartTutorial())},
        {"FeatureHooks::AreLongPressesRestricted", static_cast<bool>(FeatureHooks::AreLongPressesRestricted())},
        {"FeatureHooks::CloseHubMenu", static_cast<bool>(FeatureHooks::CloseHubMenu())},
        {"KitHooks::OpenHelp", static_cast<bool>(KitHooks::OpenHelp())},
        {"KitHooks::OpenRecovery", static_cast<bool>(KitHooks::OpenRecovery())},
        {"KitHooks::SetHubSelectCallback", static_cast<bool>(KitHooks::SetHubSelectCallback())},
        {"KitHooks::HubSelectCallback", static_cast<bool>(KitHooks::HubSelectCallback())},
        {"KitHooks::SetHubMenuActive", static_cast<bool>(KitHooks::SetHubMenuActive())},
        {"KitHooks::IsHubMenuMoving", static_cast<bool>(KitHooks::IsHubMenuMoving())},
        {"KitHooks::HubUserSearchEnd", static_cast<bool>(KitHooks::HubUserSearchEnd())},
        {"KitHooks::NoteHubAlchemy", static_cast<bool>(KitHooks::NoteHubAlchemy())},
        {"DetailHooks::OpenOtomoDetail", static_cast<bool>(DetailHooks::OpenOtomoDetail())},
        {"DetailHooks::OpenAccessoryInfo", static_cast<bool>(DetailHooks::OpenAccessoryInfo())},
        {"TutorialHooks::OpenComic", static_cast<bool>(TutorialHooks::OpenComic())},
        {"FarmHooks::OpenCheckPoint", static_cast<bool>(FarmHooks::OpenCheckPoint())},
        {"FarmHooks::OpenRaidList", static_cast<bool>(FarmHooks::OpenRaidList())},
        {"FarmHooks::OpenGuildBoard", static_cast<bool>(FarmHooks::OpenGuildBoard())},
        {"QuestHooks::OpenEventDraw", static_cast<bool>(QuestHooks::OpenEventDraw())},
    };
    // EXPECT rather than ASSERT lets the loop carry on after a failure, so one run names every
    // empty hook in the table. Without the streamed name, failures would look alike, since they
    // all come from this line and the same expression.
    for (const auto& [name, isFilled] : hooks) EXPECT_TRUE(isFilled) << name;
}

}  // namespace MrlApp
