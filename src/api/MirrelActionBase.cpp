/*
 * Starts an action's coroutine and turns the way it ends into a result that the caller can read.
 */
#include "api/MirrelActionBase.h"

namespace MrlApp::Parts {

Ref<MirrelOperation> MirrelActionBase::ASyncExecute(const Ref<MirrelActionParam>&) {
    const auto operation = Make<MirrelOperation>();
    // Both share one result object until the routine puts another in the operation, as the flush
    // does.
    operation->Result = Result;
    StartRoutine(nullptr, _Run(operation));
    return operation;
}

Ref<MirrelActionResult> MirrelActionBase::Execute(const Ref<MirrelActionParam>&) { return Make<MirrelActionResult>(); }

Routine MirrelActionBase::_Run(Ref<MirrelOperation> operation) {
    // Also when the routine is stopped.
    struct Counted {
        Counted() { ++_underWay; }
        ~Counted() { --_underWay; }
    } counted;
    try {
        co_await _ASyncExecuteCoroutine(operation);
    } catch (const ActionException& error) {
        _ASyncExecuteCoroutineErrorCallback(error);
        // The operation may hold another result by now; adopting it shows the failure to readers
        // of either.
        Result = operation->Result;
        Result->Set(error.ResultCode, error.Message());
        Result->ResponseCode = error.Code();
    } catch (const std::exception& error) {
        _ASyncExecuteCoroutineErrorCallback(error);
        Result->Set(MirrelActionResultCode::NgServerError, error.what());
        throw;
    }
    operation->SetDone();
}

}  // namespace MrlApp::Parts
