/*
 * Runs the mission list dialog in a scene with prepared server replies, taps its controls by path
 * and reads back the texts on show. A reply has to be set before the step that asks for it: the
 * first list before Create(), the collect and the new list before the tap on the cleared mission.
 * Step() then gives the dialog frames to load and redraw.
 */
#include "quests/missions/MissionModalList.h"

#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace {

using namespace MrlApp;
using Scenes::Mission::MissionModalList;

// The two missions differ in type and status, so each gets a tab of its own and a different panel:
// mission_list for this one, mission_list_clear for the cleared one.
constexpr auto SpecialInProgress =
    R"({"quest_id": 3, "mission_type": 4, "title": "Reach farm level 10", "status": 4, "progress": 1, "target": 10,
        "reward_fixed": [{"type": 4, "value": 50, "quantity": 1}]})";
constexpr auto NormalCleared =
    R"({"quest_id": 12, "mission_type": 1, "title": "Store 5 carrots", "status": 5, "progress": 5, "target": 5,
        "reward_fixed": [{"type": 3, "value": 500, "quantity": 1}]})";

class MissionModalListTest : public Testing::GlobalSceneTest {
public:
    MissionModalListTest() { LoadMastersAndTexts(); }

    void List(const std::string& missions) {
        server.Answer("sm_mission_list.php", R"({"quest_list": [)" + missions + "]}");
    }
    // Gives "hidden" for an object that is missing or inactive, and also for one without a Text.
    static std::string Shown(const char* path) {
        const auto object = Scene::FindActive(path);
        const auto text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "hidden";
    }
};

// Collecting the last mission of the tab shown takes that tab away: the list goes on with the tabs that are left.
TEST_F(MissionModalListTest, ATabThatGoesAfterACollectLeavesTheFirstOne) {
    List(std::string(SpecialInProgress) + "," + NormalCleared);
    int ends = 0;
    MissionModalList::Create([&](Ref<SceneArgument>) { ++ends; }, 903);
    Step(60);
    EXPECT_EQ(Shown("tab_on/tab01/TXM_text"), "Special");
    Testing::Touches::Tap("tab_btn/tab02");
    Step(5);
    EXPECT_EQ(Shown("mission_list_clear/TX_text"), "Store 5 carrots");

    // The new list lacks quest 12, the sole mission of the second tab. The dialog must therefore
    // leave the selected tab and fall back on the first.
    server.Answer("sm_mission_clear.php", R"({"result": {"quest_id": 12}})");
    List(SpecialInProgress);
    Testing::Touches::Tap("mission_list_clear");
    Step(40);
    Testing::Touches::Tap("BTN_OK");
    Step(40);
    EXPECT_EQ(Shown("tab_on/tab01/TXM_text"), "Special");
    EXPECT_EQ(Shown("tab_off/tab02/TXM_text"), "hidden");
    EXPECT_EQ(Shown("mission_list/TX_text"), "Reach farm level 10");

    Testing::Touches::Tap("CV_modal_mission_ui_list/BTN_Close");
    Step(5);
    // Counting the calls, rather than setting a flag, also catches a dialog that ends twice.
    EXPECT_EQ(ends, 1);
}

// With no list at all there are no tabs and no panels, and the dialog still closes.
TEST_F(MissionModalListTest, AnEmptyListShowsNoTabs) {
    List("");
    int ends = 0;
    MissionModalList::Create([&](Ref<SceneArgument>) { ++ends; }, 903);
    Step(60);
    EXPECT_FALSE(Scene::FindActive("tab_on/tab01"));
    EXPECT_FALSE(Scene::FindActive("mission_list"));
    Testing::Touches::Tap("CV_modal_mission_ui_list/BTN_Close");
    Step(5);
    EXPECT_EQ(ends, 1);
}

}  // namespace
