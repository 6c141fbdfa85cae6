/*
 * Fills the game's global tables and texts from the packed data, and lets a test swap in tables of
 * its own or add items to the farm. The destructor empties the globals again, so that nothing
 * loaded here reaches the next test.
 */
#include "support/GameDataTest.h"

#include "data/GameResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarm.h"
#include "pack/masters/MasterTables.h"

namespace Testing {

using namespace MrlApp;

GameDataTest::GameDataTest() { GameManager::LoadPackedData(); }

GameDataTest::~GameDataTest() {
    Utility::SetServerTime(static_cast<int>(Clock::UnixSeconds()));
    GameManager::GameResource = nullptr;
    GameManager::MasterData = nullptr;
    GameManager::GameText = nullptr;
}

void GameDataTest::UseTables(std::string_view source) {
    Pack::MasterSources sources;
    sources.AddFile(source);
    sources.Expand();
    const Pack::MasterTables tables(sources);
    for (const DataError& error : sources.errors)
        ADD_FAILURE() << "line " << error.Line() << " of the tables: " << error.what();
    // Each table is written out as text and read back into the live master data, so the object
    // stays the same and its contents change.
    for (const auto& table : GameMasterData::Tables()) table.read(*GameManager::MasterData, table.write(*tables.data));
}

Ref<UserFarmItem> GameDataTest::Own(int farmItemId, int quantity, UserFarmItemLocate locate) const {
    return PutItem(*user->Farm, user->Farm->GetMaxAbsAssetId() + 1, farmItemId, quantity, locate);
}

Ref<UserFarmItem> PutItem(UserFarm& farm, int assetId, int farmItemId, int quantity, UserFarmItemLocate locate) {
    const auto item = Make<UserFarmItem>(assetId);
    item->farmItemId = farmItemId;
    // The quantity must fit 16 bits: 40000 would become -25536.
    item->quantity = static_cast<std::int16_t>(quantity);
    item->locate = locate;
    item->MItem = Utility::GetItemData(farmItemId);
    farm.Add(item);
    return item;
}

}  // namespace Testing
