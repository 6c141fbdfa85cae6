/*
 * Prepares a player and the shared drawing resources, then opens the farm scene on them. The
 * constructor leaves the user data ready but loads no farm, so a test can add items with `Own`
 * before it calls `Open`. Both work on the global user data.
 */
#include "support/FarmSceneTest.h"

#include "core/scenes/FarmStartData.h"
#include "data/VolatilityKey.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccount.h"
#include "data/user/UserProfile.h"
#include "data/user/UserTutorial.h"
#include "objects/HObjectIcon.h"
#include "objects/HObjectShadow.h"
#include "objects/drawing/PackObject.h"
#include "support/ActionTest.h"
#include "tutorial/TutorialManager.h"

namespace Testing {

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

FarmSceneTest::FarmSceneTest() {
    LoadMastersAndTexts();
    Finish(HObjectShadow::ShadowResouceInitialize());
    Finish(HObjectIcon::IconResouceInitialize());
    Finish(PackObject::ResouceInitialize());
    User().Tutorial->IsTutorialManagerOk = true;
    User().Profile->isTutorialEnd = true;
    Finish(GameManager::TutorialMgr()->Initialize());

    User().Account->user_key = "U";
    User().Account->svkey = "K";
    User().Profile->isValid = true;
    User().Profile->level = 1;
    User().Profile->day = 1;
    User().Farm->userFarmInfos = {FromJson<UserFarmInfo>(
        R"({"farmNo": 1, "locate": 3, "season": 1, "farmAreas": [190, 191], "extend": {"payDeny": 100, "farmAreas": [189]}})")};
}

Ref<UserFarmItem> FarmSceneTest::Own(int farmItemId, int gridX, int gridY) {
    auto& farm = *User().Farm;
    // The next id is one above the largest in use, so items added in turn never share one.
    const auto item = ActionTest::Put(farm, farm.GetMaxAbsAssetId() + 1, farmItemId, 1, UserFarmItemLocate::Farm);
    item->posX = static_cast<std::int16_t>(gridX);
    item->posY = static_cast<std::int16_t>(gridY);
    return item;
}

// A failed ASSERT returns from this method only; the calling test runs on.
void FarmSceneTest::Open(const std::string& memberId, bool isSubFarm) {
    ASSERT_TRUE(StepUntil(&GameManager::IsSceneChangeOK));
    // Kept to tell a first opening from a move, which needs another scene id.
    const auto before = GameManager::FarmMgr();
    User().isLoad = memberId.empty();
    GameManager::SetVolatilityData<Ref<FarmStartData>>(VolatilityKey::FarmStartData,
                                                       Make<FarmStartData>(memberId, isSubFarm));
    GameManager::SceneChange(before ? Scenes::SceneId::SceneMoveFarm : Scenes::SceneId::SceneFarm);
    // On a move the old farm may still be there and ready. The wait therefore also needs `before`
    // to test as empty, which on a first opening it does from the start.
    const auto isOpen = [&] {
        return !before && GameManager::FarmMgr() && Farm().IsReady() && GameManager::IsSceneChangeOK();
    };
    ASSERT_TRUE(StepUntil(isOpen, 3000)) << "the farm never opened";
}

}  // namespace Testing
