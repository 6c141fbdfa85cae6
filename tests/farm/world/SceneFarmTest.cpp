/*
 * Checks that a farm the server refuses to load shows a message whose closing leads on to the
 * player's own farm, and that a second refusal there restarts the title.
 */
#include "farm/world/SceneFarm.h"

#include "core/dialogs/ModalCommon.h"
#include "core/scenes/FarmStartData.h"
#include "data/VolatilityKey.h"
#include "support/GlobalSceneTest.h"

namespace {

using namespace MrlApp;
using Scenes::SceneId;
using Scenes::Farm::FarmStartData;

class SceneFarmTest : public Testing::GlobalSceneTest {
public:
    // Closes one message as a player would and returns once the farm scene is gone. It runs once
    // per failure, and each time no farm manager may exist.
    static Routine CloseTheMessage() {
        co_await Until([] { return SceneRoot::FindLoaded<UI::ModalCommon>(); });
        co_await Seconds(1);
        EXPECT_FALSE(GameManager::FarmMgr());
        GameManager::SceneDelete(UI::ModalCommon::SceneName);
        co_await Until([] { return !GameManager::IsSceneLoaded(SceneId::SceneFarm); });
    }
};

TEST_F(SceneFarmTest, AFarmThatFailsToLoadLeadsHomeAndFromThereToTheTitle) {
    LoadMastersAndTexts();
    for (const char* command : {"sm_other_farm.php", "sm_user_farm.php"}) {
        server.Answer(command, R"({"header": {"error": {"code": 1008, "message": "No such farm"}}})");
    }
    GameManager::SetVolatilityData<Ref<FarmStartData>>(VolatilityKey::FarmStartData, Make<FarmStartData>("77", false));
    GameManager::SceneChange(SceneId::SceneFarm);

    Finish(CloseTheMessage());
    // The start data asked for another's farm and now names the player's own, which the second
    // message belongs to.
    EXPECT_TRUE(GameManager::GetVolatilityData<Ref<FarmStartData>>(VolatilityKey::FarmStartData)->IsMyFarm);
    EXPECT_FALSE(GameManager::IsTitleRestarting);
    Finish(CloseTheMessage());
    EXPECT_TRUE(GameManager::IsTitleRestarting);
}

}  // namespace
