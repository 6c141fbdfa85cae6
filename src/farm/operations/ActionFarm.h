#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "farm/operations/ActionFarmResult.h"
#include "farm/operations/ActionHistory.h"

namespace MrlApp::Parts {

// The base of every action that changes a farm. Unlike other actions it does not flush the change log first.
class ActionFarm : public MirrelAction {
public:
    ActionFarm(const Ref<UserProfile>& inUser, const Ref<ActionFarmParam>& param);

    // Runs the constructor's parameter. A failure always ends up in the farm result.
    Ref<MirrelOperation> ASyncExecute(const Ref<MirrelActionParam>& param = {}) override;
    Ref<ActionFarmResult> GetResult() const { return actionFarmResult; }
    Ref<ActionFarmResult> GetASyncResult(const Ref<MirrelOperation>&) const { return actionFarmResult; }

    // Both also mark the result Ok for a reply without an error.
    bool checkError(const Ref<Response::ResponseBase>& response) override;
    bool checkServerError(const Ref<Response::ResponseBase>& response) override;

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    // Puts the server's ids in place of provisional ones.
    void ResponseApplyParam(const Ref<Response::ResponseUpdateUser>& response) override;

    // Never null.
    Ref<ActionFarmParam> actionFarmParam;
    Ref<ActionFarmResult> actionFarmResult = Make<ActionFarmResult>();

private:
    Routine _RunFarm(Ref<MirrelOperation> operation);
};

}  // namespace MrlApp::Parts
