/*
 * Queues requests on the loader and calls back once they are answered, with the error on failure
 * or with the reply while its session lasts.
 */
#include "api/GameAPIOperation.h"
#include "api/LoadUnitGameAPI.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"

namespace MrlApp::Scenes::Global {

using Common::Loader::LoadRetryOperation;

namespace {

// Taken by value, since the routine outlives the call that starts it.
Routine AwaitAnswer(Ref<LoadRetryOperation> request, Callback<> onReply,
                    Callback<void(int, const std::string&)> onError) {
    co_await request;
    if (request->IsError()) {
        onError.CallIfSet(request->Error, request->ErrorMessage);
        co_return;
    }
    // A reply whose session a title restart has closed is nobody's any more.
    const auto api = request.As<AnyGameAPIOperation>();
    // A request that is no API operation has no session to check, so its reply counts. Unlike
    // onError, onReply must be set.
    if (!api || !api->IsSessionOver()) onReply();
}

}  // namespace

void GameManager::KeepAcrossSceneChange(const Ref<LoadRetryOperation>& request) {
    // The unit is found by the request's hash code, so the request has to be queued first; without
    // a unit nothing happens.
    if (const auto unit = Loader()->GetExistLoadUnit(request->HashCode())) unit->OutlastsSceneChange = true;
}

void GameManager::_QueueRequest(const Ref<LoadRetryOperation>& request) {
    Loader()->AddLoadUnit(Make<LoadUnitGameAPI>(request));
}

void GameManager::_WhenAnswered(const Ref<LoadRetryOperation>& request, const Callback<>& onReply,
                                const Callback<void(int, const std::string&)>& onError) {
    StartRoutine(Instance(), AwaitAnswer(request, onReply, onError));
}

}  // namespace MrlApp::Scenes::Global
