/*
 * Runs a queue of sub-actions one by one against a single operation, whose result decides whether
 * the next may start. A sub-action may add more to the queue while it runs. When a run fails, by a
 * recorded result or by an exception, the queue is emptied before control leaves.
 */
#include "api/MirrelActionMany.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts {

bool MirrelActionMany::IsFailed(const Ref<MirrelActionResult>& result) {
    return result && result->ResultCode != MirrelActionResultCode::Unexecuted && !result->IsOk();
}

void MirrelActionMany::_AddSubAction(const Ref<SubAction>& subAction) {
    subAction->Parent = this;
    SubActions.push_back(subAction);
}

Routine MirrelActionMany::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    while (!SubActions.empty()) {
        const Ref<SubAction> subAction = SubActions.front();
        try {
            co_await subAction->UpdateAction(operation);
        } catch (...) {
            SubActions.clear();
            throw;
        }
        // Erased by value, since the queue may have changed during the wait; a sub-action queued
        // twice therefore runs once.
        std::erase(SubActions, subAction);
        // A refusal that a sub-action wrote without throwing ends the run just the same.
        if (IsFailed(operation->Result)) {
            SubActions.clear();
            co_return;
        }
    }
    if (!operation->Result) operation->Result = Make<MirrelActionResult>();
    operation->Result->SetOk();
}

Routine MirrelActionMany::_ASyncUpdateExecuteCoroutine(Ref<MirrelOperation> operation) {
    if (GameManager::UserData->Send->IsRequested) co_return;
    // The server's refusal of the flush is written to the action's own result: catch it apart.
    const Ref<MirrelActionResult> kept = Result;
    const auto refusal = Result = Make<MirrelActionResult>();
    try {
        co_await MirrelActionBase::_ASyncUpdateExecuteCoroutine(operation);
    } catch (...) {
        // Put back before the exception leaves, or the action would go on with the temporary
        // result.
        Result = kept;
        throw;
    }
    Result = kept;
    if (refusal->ResultCode != MirrelActionResultCode::Unexecuted) {
        operation->Result->Set(refusal->ResultCode, refusal->Message);
        operation->Result->ResponseCode = refusal->ResponseCode;
    }
    // With the queue empty, the run loop only reaches SetOk, which keeps the failure recorded
    // here.
    if (!operation->Result->IsOk()) SubActions.clear();
}

}  // namespace MrlApp::Parts
