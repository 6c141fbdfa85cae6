#include "quests/SceneQuest.h"

#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "platform/scene/Scene.h"
#include "support/GlobalSceneTest.h"

namespace {

using namespace MrlApp;
using Parts::UI::UICommonMessage;
using Scenes::Quest::SceneQuest;

class SceneQuestTest : public Testing::GlobalSceneTest {
public:
    SceneQuestTest() {
        LoadMastersAndTexts();
        server.Answer("sm_quest_event_list.php", R"({"events": []})");
    }
};

// A word that the farm put up a moment before, a task done, would lie over the cards of the quests that the player
// opens at once: it gives way to them, and says it has ended.
TEST_F(SceneQuestTest, AWordStillUpFromTheFarmGivesWayToTheQuests) {
    int ends = 0;
    UICommonMessage::Create(
        "You completed the task.", [&ends](Ref<SceneArgument>) { ++ends; }, UISortOrder::MainMenuOnModal);
    Step(10);
    ASSERT_TRUE(Scene::FindActive("TX_message"));
    SceneQuest::Create({}, {});
    for (int frame = 0; frame < 60 && !Scene::FindActive("BTN_Home"); ++frame) Step();
    ASSERT_TRUE(Scene::FindActive("BTN_Home"));
    Step(2);
    EXPECT_FALSE(Scene::FindActive("TX_message"));
    EXPECT_EQ(ends, 1);
}

}  // namespace
