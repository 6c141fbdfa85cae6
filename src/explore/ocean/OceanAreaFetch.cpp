/*
 * Fetches the player's ocean area and explains a refusal. Run loads the explore master tables,
 * waits for them, then sends the action and keeps its result, code and message. A caller reads
 * these only after Run has finished, and calls ShowRefusal when the code is not Ok.
 */
#include "explore/ocean/OceanAreaFetch.h"

#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "explore/ocean/OceanRules.h"
#include "texts/Island.h"

namespace MrlApp::Parts::UI {

Routine OceanAreaFetch::Run() {
    GameManager::MasterData->Load(GameMasterData::LoadType::Explore);
    co_await Until([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Explore); });
    const auto action = Make<ActionGetOceanArea>(GameManager::UserData->Profile);
    const auto operation = action->ASyncExecute();
    co_await operation;
    Result = action->GetASyncResult(operation);
    Code = operation->Result->ResultCode;
    Message = operation->Result->Message;
}

Routine OceanAreaFetch::ShowRefusal() {
    // Any refusal but the time limit shows the server's own message. The time limit has a text of
    // its own, which must be loaded before GetText can read it.
    if (Code != MirrelActionResultCode::NgTimeLimit) {
        GameManager::PlaySE(MrlSE::se0003);
        ModalCommon::Create(Message, {}, false, OceanRules::CommonMessageOrder);
        co_return;
    }
    // The text file is loaded no longer than it takes.
    GameManager::GameText->Load(TextLabel::FILE_ISLAND);
    co_await Until([] { return GameManager::GameText->IsLoaded(TextLabel::FILE_ISLAND); });
    GameManager::PlaySE(MrlSE::se0003);
    ModalCommon::Create(
        GameManager::GameText->GetText(TextLabel::FILE_ISLAND, TextLabel::ISTEXT_ERR_EVENT_END_ALREADY_FROM_FARM), {},
        false, OceanRules::CommonMessageOrder);
    GameManager::GameText->Remove(TextLabel::FILE_ISLAND);
}

}  // namespace MrlApp::Parts::UI
