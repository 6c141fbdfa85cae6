#include "api/LoadUnitGameAPI.h"

#include "api/GameAPIOperation.h"

namespace MrlApp::Scenes::Global {

LoadUnitGameAPI::LoadUnitGameAPI(Ref<Common::Loader::LoadRetryOperation> request)
    : LoadUnit(LoadType::Api), operation(std::move(request)) {
    operation->IsRetry = true;
    HashCode = operation->HashCode();
}

void LoadUnitGameAPI::OnUpdate() {
    if (std::exchange(operation->IsRetry, false)) operation->Start();
}

void LoadUnitGameAPI::OnCancel() {
    // A request that was started goes on by itself; one that was not must end, or its callers wait for good.
    if (operation->IsRetry) operation->OnDropped();
}

}  // namespace MrlApp::Scenes::Global
