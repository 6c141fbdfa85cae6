/*
 * Reads the master tables from the content folder when first asked, and lends them to the client's
 * rules through GameManager while a ClientRules lives. A new folder drops them, so references into
 * the tables should not be kept across SetContentFolder.
 */
#include "server/game/Masters.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"

namespace Server {

namespace {

std::string contentFolder;
Ref<GameMasterData> masters;

const Ref<GameMasterData>& LoadedMasters() {
    if (!masters) {
        const auto loaded = Make<GameMasterData>();
        loaded->LoadPacked(contentFolder);
        // Set only once loading has succeeded, so that after an exception the next call tries
        // again.
        masters = loaded;
    }
    return masters;
}

}  // namespace

const GameMasterData& Masters() { return *LoadedMasters(); }

const std::string& ContentFolder() { return contentFolder; }

void SetContentFolder(const std::string& folder) {
    if (std::exchange(contentFolder, folder) != folder) masters = nullptr;
}

const Master::FarmItem& ItemMaster(int farmItemId) {
    const auto master = Masters().FarmItems->GetItem(farmItemId);
    if (!master) Refuse(ResponseCode::NgIdInvalid, fmt::format("There is no item {}.", farmItemId));
    return *master;
}

const Master::FarmLevelTable::Level& LevelMaster(int level) {
    const auto& levels = Masters().FarmLevels->Items;
    // With 100 rows, level 120 gets row 99.
    return *levels.at(std::min(level, CountOf(levels) - 1));
}

ClientRules::ClientRules()
    : _clientMasters(std::exchange(GameManager::MasterData, LoadedMasters())),
      _clientUser(std::exchange(GameManager::UserData, Make<Types::UserData>())) {}

ClientRules::~ClientRules() {
    GameManager::MasterData = _clientMasters;
    GameManager::UserData = _clientUser;
}

}  // namespace Server
