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
    // It will never be posted now. The system error dialog, which outlasts scene changes, may be waiting for it.
    if (operation->IsRetry) operation->Error = AnyGameAPIOperation::Failed;
}

}  // namespace MrlApp::Scenes::Global
