#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/UpdateFarmItem.h"

namespace MrlApp::Parts {

// Sends nothing, and reports Ok a frame later.
class ActionUpdate : public MirrelAction {
public:
    using MirrelAction::MirrelAction;

    // Null when a failure has put another kind of result there.
    virtual Ref<ActionUpdateResult> GetASyncResult(const Ref<MirrelOperation>& operation) const {
        return operation->GetResult<ActionUpdateResult>();
    }

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

// The flush of the change log, and nothing else. Its outcome is GetASyncResult.
class ActionUpdateUser : public ActionUpdate {
public:
    using ActionUpdate::ActionUpdate;

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override {
        return _ASyncUpdateExecuteCoroutine(operation);
    }
};

// The flush whose reply also brings the changed items and companions.
class ActionUpdateItem : public MirrelActionBase {
public:
    // Afterwards: puts the server's ids into the rows of a farm operation's result. Always true.
    bool ResultUpdate(const UpdateFarmItemList& updateFarmItems) const;

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

private:
    void _TakeResponse();

    Ref<Response::ResponseUpdateItem> responseWork;
};

}  // namespace MrlApp::Parts
