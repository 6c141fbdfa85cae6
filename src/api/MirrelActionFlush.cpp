#include "api/MirrelActionBase.h"
#include "common/NotYet.h"
#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts {

Routine MirrelActionBase::_ASyncUpdateExecuteCoroutine(Ref<MirrelOperation> operation) {
    if (GameManager::UserData->Send->IsRequested) co_return;
    operation->Result = Make<ActionUpdateResult>();
    if (GameManager::UserData->IsExistSends()) NotYet("UpdateManager");
    operation->Result->SetOk();
}

}  // namespace MrlApp::Parts
