#pragma once

#include "data/GameText.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserFarmItem.h"
#include "support/UserDataTest.h"

namespace Testing {

// Gives the game an empty user data, an empty resource cache, and the packed tables and texts.
class GameDataTest : public UserDataTest {
public:
    GameDataTest();
    ~GameDataTest() override;

    // Replaces every table with those of this master source (see docs/content.md). Its references are not
    // checked, so it need hold only what the test reads.
    static void UseTables(std::string_view source);

    // Adds an item to the player's farm, under the next free asset id.
    Ref<MrlApp::UserFarmItem> Own(int farmItemId, int quantity = 1,
                                  MrlApp::UserFarmItemLocate locate = MrlApp::UserFarmItemLocate::Warehouse) const;
};

// Adds an item to the farm, with its master.
Ref<MrlApp::UserFarmItem> PutItem(MrlApp::UserFarm& farm, int assetId, int farmItemId, int quantity,
                                  MrlApp::UserFarmItemLocate locate);

}  // namespace Testing
