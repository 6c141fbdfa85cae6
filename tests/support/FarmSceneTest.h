#pragma once

#include "data/UpdateFarmItem.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"
#include "support/GlobalSceneTest.h"

namespace Testing {

// The real farm scene with the sample masters. A test fills the user data, and then opens it.
// The player starts with an empty main farm on the dry land of cells 80 to 95 by 96 to 103.
class FarmSceneTest : public GlobalSceneTest {
public:
    FarmSceneTest();

    static MrlApp::UserData& User() { return *MrlApp::GameManager::UserData; }
    // Into the user data, with the next asset id from 1 up.
    static Ref<MrlApp::UserFarmItem> Own(int farmItemId, int gridX, int gridY);
    // Also to leave it and come back. Another player's farm needs an answer to "sm_other_farm.php".
    static void Open(const std::string& memberId = {}, bool isSubFarm = false);

    static MrlApp::Scenes::Farm::FarmManager& Farm() { return *MrlApp::GameManager::FarmMgr(); }
    static MrlApp::Scenes::Farm::FarmItems& Items() { return *Farm().FarmItems; }
};

}  // namespace Testing
