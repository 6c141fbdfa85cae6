#include "fuzz/GameSetup.h"

#include "core/GameManager.h"

namespace Fuzz {

using namespace MrlApp;

void LoadTablesOnce() {
    if (!GameManager::MasterData) GameManager::LoadPackedData();
}

}  // namespace Fuzz
