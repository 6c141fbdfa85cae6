#pragma once

#include "farm/operations/FarmFlow.h"
#include "farm/operations/ModifyList.h"

namespace MrlApp::Scenes::Farm {

// Carries out tapped operations one after another: the avatar walks up, the player confirms if the item asks for that,
// the farm action runs, and its gains are shown. One full item update closes each run.
class OperationQueue : public FarmFlow {
public:
    using FarmFlow::FarmFlow;

    // A refused request is dropped without a message.
    void Add(const Ref<ModifyRequestData>& request);
    // A second tap on the current target.
    void SetModifyTarget(const Handle<PartsItem>& target);
    // Drops every request. An action that is under way still finishes.
    void Cancel();
    bool IsRunning() const { return _isRunning; }

    // A quest notice is pending.
    bool IsModifyLockQuest = false;

private:
    // The player's answer while the queue waits for a tap.
    enum class LockAnswer { Cancel, Wait, Enter };

    bool _Accepts(const ModifyRequestData& request) const;
    void _SelectModifyCancel(PartsType select);
    void _SetCancelShown(bool isShown);

    Routine _Work();
    void _ModifyMyFarmEnd();
    Routine _ModifyMyFarmApproach(Handle<PartsItem> target);
    Routine _Confirm(Handle<PartsItem> target);
    Routine _PlayBeforeAnimation(Handle<PartsItem> target);
    Routine _ModifyMyFarmExec(Ref<ModifyRequestData> request);
    Routine _Operate(Ref<ModifyRequestData> request);
    Ref<ActionFarm> _MakeAction(const ModifyRequestData& request) const;
    Routine _Present(Ref<ModifyRequestData> request, UpdateFarmItemList updateFarmItems);
    void _ModifyMyFarmExecFailed(MirrelActionResultCode code, const Handle<PartsItem>& target);
    // Until the signal comes or the queue is cancelled: whoever cancels may also take the avatar over.
    Routine _WaitForAvatar(Signal signal);

    Ref<ModifyList> _modifyList = Make<ModifyList>();
    LockAnswer _modifyLockAns = LockAnswer::Cancel;
    // A request that needs confirming is queued; no other may join it.
    bool _isModifyLock = false;
    bool _isRunning = false;
    // The item update that closed the last run.
    Ref<MirrelOperation> _closingUpdate;
};

}  // namespace MrlApp::Scenes::Farm
