#include "api/MirrelActionMany.h"

namespace MrlApp::Parts {

void MirrelActionMany::_AddSubAction(const Ref<SubAction>& subAction) {
    subAction->Parent = this;
    SubActions.push_back(subAction);
}

Routine MirrelActionMany::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    while (!SubActions.empty()) {
        const Ref<SubAction> subAction = SubActions.front();
        co_await subAction->UpdateAction(operation);
        if (const auto done = std::ranges::find(SubActions, subAction); done != SubActions.end())
            SubActions.erase(done);
    }
    if (operation->Result) co_return;
    operation->Result = Make<MirrelActionResult>();
    operation->Result->SetOk();
}

}  // namespace MrlApp::Parts
