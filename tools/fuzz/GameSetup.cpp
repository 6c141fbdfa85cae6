#include "fuzz/GameSetup.h"

#include "core/GameManager.h"
#include "data/GameResource.h"
#include "data/GameText.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "platform/assets/Resources.h"

namespace Fuzz {

using namespace MrlApp;

void LoadTablesOnce() {
    if (GameManager::MasterData) return;
    Utility::SetServerTime(static_cast<int>(Clock::UnixSeconds()));
    GameManager::GameResource = Make<GameResource>();
    GameManager::MasterData = Make<GameMasterData>();
    GameManager::MasterData->LoadPacked(Resources::ContentFolder());
    GameManager::GameText = Make<GameText>();
    GameManager::GameText->LoadPacked(TextLabel::FILE_TITLE, Resources::ContentFolder());
    for (const std::string& file : Resources::OpenPacked(GameText::BundleName)->AssetNames()) {
        GameManager::GameText->LoadPacked(file, Resources::ContentFolder());
    }
}

}  // namespace Fuzz
