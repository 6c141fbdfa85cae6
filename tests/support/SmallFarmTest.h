/*
 * Wraps the small farm in a fixture.
 */
#pragma once

#include "data/master/GameMasterData.h"
#include "support/SmallFarm.h"
#include "support/UserDataTest.h"

namespace Testing {

class SmallFarmTest : public UserDataTest {
public:
    // The base constructor has already set the user data that `Install` fills.
    SmallFarmTest() { SmallFarm::Install(); }
    ~SmallFarmTest() override { MrlApp::GameManager::MasterData = nullptr; }
};

}  // namespace Testing
