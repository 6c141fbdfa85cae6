#pragma once

#include "data/master/FarmItem.h"
#include "data/master/FarmLevel.h"
#include "data/master/GameMasterData.h"
#include "server/Command.h"

namespace MrlApp::Types {
struct UserData;
}  // namespace MrlApp::Types

namespace Server {

// The master tables of the packed content, read on first use.
const GameMasterData& Masters();
const std::string& ContentFolder();
void SetContentFolder(const std::string& folder);

// Refuses an id that is not in the table.
const Master::FarmItem& ItemMaster(int farmItemId);
// Beyond the table, its last level.
const Master::FarmLevelTable::Level& LevelMaster(int level);

// While one lives, the client's shared rules (Utility, OtomoUtility, MasterDataUtility) read the stand-in's tables,
// and an empty user data.
class ClientRules {
public:
    ClientRules();
    ~ClientRules();
    ClientRules(const ClientRules&) = delete;
    ClientRules& operator=(const ClientRules&) = delete;

private:
    Ref<GameMasterData> _clientMasters;
    Ref<Types::UserData> _clientUser;
};

}  // namespace Server
