/*
 * Works through the queued requests in one routine, _Work, which Add starts when none is running
 * and which otherwise picks up new requests by itself. A request passes through the walk, the
 * confirming tap, the item's own animation, the farm action and the showing of its outcome. These
 * steps share the list's cancel flag and _modifyLockAns, which taps and cancels write and the
 * waiting loops read. Another mode may take over during a wait, so the queue clears its message
 * and its bar on condition that the processing type is still ItemModify.
 */
#include "farm/operations/OperationQueue.h"

#include "actions/farm/OtomoCareActions.h"
#include "actions/farm/RuleActions.h"
#include "actions/farm/VisitActions.h"
#include "api/ActionUpdate.h"
#include "common/Localize.h"
#include "data/AnimationName.h"
#include "data/master/CallFunctionType.h"
#include "data/master/FarmItem.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "farm/operations/FailureTexts.h"
#include "farm/operations/GainEffect.h"
#include "farm/operations/ItemFlows.h"
#include "farm/operations/WorkMotion.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

namespace {

using ProcessingType = FarmFunction::ProcessingType;
using FarmStateType = PartsItem::FarmStateType;

// A companion that is being nursed plays none of its item's own animations.
bool IsNursed(const PartsItem& item) {
    const FarmStateType state = item.GetFarmState();
    return state == FarmStateType::Weak || state == FarmStateType::Trauma || state == FarmStateType::Damage ||
           state == FarmStateType::OpeDamage;
}

std::string AnimationOption(const std::vector<std::string>& options, int index) {
    // An index past the end and an empty entry both fall back to Standby2: with two options, index
    // 2 gives Standby2.
    return index < CountOf(options) && !options[index].empty() ? options[index] : AnimationName::Standby2;
}

void PrepareAfterAnimation(PartsItem& target) {
    // Called just before the action is sent, so the follow-up animation is chosen by the state the
    // item has before the reply changes it.
    if (IsNursed(target) || target.GetFarmState() == FarmStateType::Other) return;
    const auto options = target.GetFarmItem()->Info.GetCallFunction(CallFunctionType::FI_FUNC_ID_MODIFY_AFTER_PLAY);
    if (!options.empty()) target.SetAfterPlayAnimation(AnimationOption(options, 1));
}

Ref<ActionHistory> RecordOf(const ModifyRequestData& request) {
    const int assetId = request.Target->GetAssetId();
    // The two companion recoveries are told apart by action type alone; the operation type counts
    // only under FarmOperate. What matches none of the special records ends in the general one
    // below, with its place marked Unknown.
    if (request.ActionType == ActionFarmType::FarmRecoverCondition)
        return Make<ActionHistoryOtomoRecoverCondition>(assetId);
    if (request.ActionType == ActionFarmType::FarmRecoverHP) return Make<ActionHistoryOtomoRecoverHP>(assetId);
    if (request.ActionType == ActionFarmType::FarmOperate) {
        if (request.OperationType == OperationType::RecoverWithered) return Make<ActionHistoryRemove>(assetId);
        if (request.OperationType == OperationType::Watering) return Make<ActionHistoryWatering>(assetId);
        if (request.OperationType == OperationType::Harvest) return Make<ActionHistoryHarvest>(assetId);
    }
    const auto record = Make<ActionHistory>(assetId, request.ActionType, request.OperationType);
    record->locate = UserFarmItemLocate::Unknown;
    return record;
}

}  // namespace

void OperationQueue::Add(const Ref<ModifyRequestData>& request) {
    if (!_Accepts(*request)) return;
    // _Accepts has refused the request if a lock was already set, so this assignment cannot clear
    // one that is still pending. The condition matches the one under which _Confirm asks its
    // question.
    _isModifyLock = _farmMgr->IsMyFarm() && !request->Target->GetFarmItem()->Info.operationMsg.empty();
    if (_isModifyLock) _modifyLockAns = LockAnswer::Cancel;
    request->Target->Lock(false, _isModifyLock);
    _modifyList->Add(request);

    if (Function().NowProcessing() != ProcessingType::ItemModify) {
        Function().SetProcessingType(ProcessingType::ItemModify);
        Frame().ChangeModeMenu(ModeType::Modify, Bind(this, &OperationQueue::_SelectModifyCancel));
        Frame().SetActiveModeMenu(true);
    }
    // A running _Work finds the new request through getNext; a second routine would send the
    // avatar to two items at once.
    if (!_isRunning) _Run(_Work());
}

bool OperationQueue::_Accepts(const ModifyRequestData& request) const {
    // These refusals hold on every farm. After them, the player's own farm takes any request, a
    // sub farm none, and another player's farm needs membership plus an item open to helpers.
    // Companion recovery is let through there even on an isNoHelp item.
    if (!Function().IsInterruptible() || Items().IsAvatarMoveLock() || _isModifyLock || IsModifyLockQuest) return false;
    if (_farmMgr->IsSubFarm()) return false;
    if (_farmMgr->IsMyFarm()) return true;
    return _farmMgr->IsMember() &&
           (!request.Target->GetFarmItem()->Attribute.isNoHelp || IsOtomoRecovery(request.ActionType));
}

void OperationQueue::SetModifyTarget(const Handle<PartsItem>& target) {
    const auto& current = _modifyList->Current();
    // The answer counts for the item now being worked on; a tap on one further back in the queue
    // changes nothing here.
    if (current && current->Target == target) _modifyLockAns = LockAnswer::Enter;
}

void OperationQueue::Cancel() {
    // All three are needed: the answer ends a wait in _Confirm, the list's flag ends the avatar
    // waits and stops _Work from going on with the request, and the last call stops the avatar
    // itself.
    _modifyLockAns = LockAnswer::Cancel;
    _modifyList->SetCancel();
    Items().MoveCancelMyAvatar();
}

// A mode that has cancelled the queue owns the bar and its buttons by now.
void OperationQueue::_SetCancelShown(bool isShown) {
    if (Function().NowProcessing() == ProcessingType::ItemModify) Frame().SetActiveCancel(isShown);
}

void OperationQueue::_SelectModifyCancel(PartsType select) {
    // The menu callback can still fire after another mode has taken over, and must not cancel on
    // that mode's behalf.
    if (select == PartsType::CmnCancel && Function().NowProcessing() == ProcessingType::ItemModify) Cancel();
}

Routine OperationQueue::_Work() {
    _isRunning = true;
    // A cancel left over from the last run would otherwise make goesOn false for the first request
    // of this one.
    _modifyList->ReleaseCancel();
    Items().SetItemMoveLock(true);
    while (const auto request = _modifyList->getNext()) {
        // Tested again after each wait, because both the cancel flag and the target can change
        // while the routine is suspended.
        const auto goesOn = [&] { return !_modifyList->IsCancel() && request->IsAlive(); };
        co_await _ModifyMyFarmApproach(request->Target);
        if (goesOn()) co_await _Confirm(request->Target);
        if (!goesOn()) continue;
        // Once the item's own animation has begun, a cancel comes too late.
        co_await _PlayBeforeAnimation(request->Target);
        // Checks the target alone and leaves the cancel flag out on purpose of the rule above:
        // from here the request is carried through.
        if (request->IsAlive()) co_await _ModifyMyFarmExec(request);
    }
    _ModifyMyFarmEnd();
}

void OperationQueue::_ModifyMyFarmEnd() {
    _isRunning = false;
    // _Confirm opens the lock after an answer, but it may return early or not be reached at all,
    // so the end of the run opens it too. Otherwise _Accepts would refuse all further requests.
    _isModifyLock = false;
    // Kept rather than awaited, so the run can end at once; _Operate waits for it before it sends
    // the next action.
    _closingUpdate = Make<ActionUpdateItem>()->ASyncExecute();
    Items().SetItemMoveLock(false);
    // A mode that has cancelled the queue owns the bar by now.
    if (Function().NowProcessing() != ProcessingType::ItemModify) return;
    Frame().SetActiveModeMenu(false);
    Function().SetProcessingType(ProcessingType::None);
}

Routine OperationQueue::_WaitForAvatar(Signal signal) {
    // Does not tell the caller which of the two ended the wait; _Work finds out by looking at the
    // cancel flag.
    co_await Until([&] { return signal->IsDone() || _modifyList->IsCancel(); });
}

Routine OperationQueue::_ModifyMyFarmApproach(Handle<PartsItem> target) {
    if (const auto cell = _FindApproach(*target, false)) {
        co_await _WaitForAvatar(_WalkTo(Items().GetMyAvatar(), *cell, target));
    } else {
        _Toast(_Text(TextLabel::FARM_ERROR_MOVE_OPE, target->GetUserFarmItem()->Name()));
        // An item that cannot be reached cancels the whole queue, not just its own request.
        _modifyList->SetCancel();
    }
}

Routine OperationQueue::_Confirm(Handle<PartsItem> target) {
    const std::string message = target->GetFarmItem()->Info.operationMsg;
    if (!_farmMgr->IsMyFarm() || message.empty() || target->IsCanNotCrop() || target->IsCanNotOperation()) co_return;

    // The master text spells a line break as the two characters backslash and n, which are turned
    // into a real one here.
    Frame().SetFixMessage(Strings::Replace(message, "\\n", "\n"));
    // Set to Wait only now, so that a tap made during the walk does not count as the answer. The
    // wait ends with Enter, with Cancel, or when the item leaves the farm.
    _modifyLockAns = LockAnswer::Wait;
    co_await Until([&] { return _modifyLockAns != LockAnswer::Wait || !IsOnFarm(target); });
    _isModifyLock = false;
    if (Function().NowProcessing() == ProcessingType::ItemModify) Frame().EndMessage();
}

Routine OperationQueue::_PlayBeforeAnimation(Handle<PartsItem> target) {
    const Ref<FarmItem> master = target->GetFarmItem();
    const auto options = master->Info.GetCallFunction(CallFunctionType::FI_FUNC_ID_MODIFY_BEFORE_PLAY);
    if (options.empty() || IsNursed(*target)) co_return;

    const std::string animation = AnimationOption(options, 2);
    Signal played;
    // Option 1 names the kind of function and option 2 the animation. The GARAPON kind sets a flag
    // that its animation's end clears, and leaves played empty, so the routine returns below
    // without waiting for it.
    if (CountOf(options) > 1 && Strings::ParseInt(options[1]) == CallFunctionType::FI_FUNC_4_GARAPON) {
        target->SetCallFunctionBeforePlayMode(true);
        target->PlayAnimation(animation, [](Handle<PartsItem> item) { item->SetCallFunctionBeforePlayMode(false); });
    } else if (target->IsShow()) {
        played = NewSignal();
        target->PlayAnimation(animation, [played](Handle<PartsItem>) { played->CallbackEndAction(); });
    }
    if (master->Attribute.harvest == FarmItemType::AttrCropModifyBeforeUse1) {
        Items().PlayAnimMyAvatar(AnimationName::Use1, target);
        GameManager::PlaySE(MrlSE::se0016);
    }
    target->RemoveLockFilter();
    if (!played) co_return;

    // An item that has scrolled out of view stops animating. A second tap cuts the animation short.
    _modifyLockAns = LockAnswer::Wait;
    while (!played->IsDone() && IsOnFarm(target) && target->IsShow()) {
        if (_modifyLockAns == LockAnswer::Enter) {
            // Resets the answer so that one tap ends the animation once; the loop then goes on
            // until the end callback signals played.
            _modifyLockAns = LockAnswer::Cancel;
            target->SetAnimationEnd();
        }
        co_await NextFrame();
    }
    _modifyLockAns = LockAnswer::Cancel;
}

Routine OperationQueue::_ModifyMyFarmExec(Ref<ModifyRequestData> request) {
    const Handle<PartsItem> target = request->Target;
    if (_RemoveIfExpired(target)) {
        // An expired target has been removed by the check itself, and the requests behind it are
        // dropped as well.
        _modifyList->SetCancel();
    } else if (request->OperationType == OperationType::PlayFrame) {
        // A PlayFrame request is dealt with by this call and sends no farm action from here.
        const auto options = target->GetFarmItem()->Info.GetCallFunction(CallFunctionType::FI_FUNC_ID_PLAY_FRAME);
        if (!options.empty()) Function().CallFunctionPlayFrame(target, options, true);
    } else {
        // Stays in scope across the whole of _Operate, so it covers the presentation as well as
        // the sending.
        const NoticeHold hold;
        co_await _Operate(request);
    }
}

Routine OperationQueue::_Operate(Ref<ModifyRequestData> request) {
    const Ref<UserFarmItem> userItem = request->Target->GetUserFarmItem();
    const bool isMyFarm = _farmMgr->IsMyFarm();
    int clickTime = 0;
    if (request->IsAlsoUseFarmFunc) {
        co_await Make<ItemFlows>(_farmMgr)->Use(request->Target);
        // The use has spent the item's tap, which the operation needs as well.
        clickTime = std::exchange(userItem->clickTime, 0);
    }

    if (isMyFarm) Frame().SetHiokuri(false);
    // While the answer is on its way a cancel comes too late for this one, and the connecting mark stands where the
    // Cancel does: it gives way until the next request.
    _SetCancelShown(false);
    // Its reply may renumber the items, and would undo what an action did meanwhile.
    co_await _closingUpdate;
    Ref<ActionFarmResult> result;
    // Asked again because the use and the closing update may both have taken time. If the target
    // has gone, result stays null and the request ends with neither a presentation nor a failure
    // report.
    if (request->IsAlive()) {
        PrepareAfterAnimation(*request->Target);
        const Ref<ActionFarm> action = _MakeAction(*request);
        co_await action->ASyncExecute();
        result = action->GetResult();
    }
    if (isMyFarm) Frame().SetHiokuri(true);
    _SetCancelShown(true);

    if (result && result->IsOk()) {
        co_await _Present(request, result->updateFarmItems);
        co_return;
    }
    // Gives the tap back after a failure. A clickTime of 1200 was taken above and left as 0, so
    // 1200 is restored; a 0 means nothing was taken, and the item's present value stands.
    if (clickTime != 0) userItem->clickTime = clickTime;
    if (result) _ModifyMyFarmExecFailed(result->ResultCode, request->Target);
}

Ref<ActionFarm> OperationQueue::_MakeAction(const ModifyRequestData& request) const {
    const auto param = Make<ActionFarmParam>();
    // Pending moves go into the parameter ahead of the operation's own record.
    Function().AddActionMoveData(*param);
    param->Add(RecordOf(request));

    // On another player's farm one action class serves every kind of operation; the record inside
    // param tells them apart, and the owner's memberId says whose farm it is.
    if (!_farmMgr->IsMyFarm())
        return Make<ActionOtherFarmEdit>(Profile(), GameManager::UserData->OwnerProf->memberId, param);
    switch (request.ActionType) {
        case ActionFarmType::FarmRecoverCondition: return Make<ActionFarmOtomoRecoverCondition>(Profile(), param);
        case ActionFarmType::FarmRecoverHP: return Make<ActionFarmOtomoRecoverHP>(Profile(), param);
        case ActionFarmType::FarmOperate: return Make<ActionFarmOperate>(Profile(), param);
        default: return Make<ActionFarm>(Profile(), param);
    }
}

Routine OperationQueue::_Present(Ref<ModifyRequestData> request, UpdateFarmItemList updateFarmItems) {
    const Handle<PartsItem> target = request->Target;
    // Both go by what the item was before the change.
    const WorkMotion motion =
        target ? WorkMotion::Of(*target->GetFarmItem(), request->ActionType, request->OperationType) : WorkMotion{};
    // The target may have gone while the action was under way; the gains then rise from the
    // avatar.
    const Vec2 itemPoint = target ? GainEffect::PointOver(*target, _farmMgr->Season()) : _MyAvatarPos();

    _ShowChanges(updateFarmItems);
    if (!_farmMgr->IsMyFarm()) {
        Items().UpdatePiyoItems();
        // The frame's counts change by themselves; this says what they count.
        _Toast(Strings::Replace(Localize("お手伝いしました。\nこの牧場をきょうお手伝いできるのはあと#num#回です。"),
                                "#num#", std::to_string(GameManager::UserData->OwnerProf->helpLeft)));
    }
    GainEffect::Show(_farmMgr, GainEffect::OfOperation(updateFarmItems, itemPoint, _MyAvatarPos()));

    if (motion.effect == EffectNo::fm0002) {
        // An uprooted plant stays until its effect has covered it.
        Items().RemoveItemChancel(target);
        // The removal is handed to the effect as its end callback, so it must not also be done
        // here.
        motion.Accompany(target, Bind(this, [this](Handle<PartsItem> item) { Items().RemoveItem(item); }));
    } else {
        motion.Accompany(target);
    }
    if (motion.animation.empty()) co_return;
    const Signal played = NewSignal();
    Items().PlayAnimMyAvatar(motion.animation, target, played->EndAction(), WorkMotion::ModifyAnimStopTime);
    // The motion is given 300 milliseconds, and a cancel ends the wait earlier.
    co_await _WaitForAvatar(played);
}

void OperationQueue::_ModifyMyFarmExecFailed(MirrelActionResultCode code, const Handle<PartsItem>& target) {
    // Any failure drops the requests that are still waiting, since they could fail for the same
    // reason.
    _modifyList->SetCancel();
    // The offer to extend replaces the failure report and is made to the farm's owner; a visitor
    // gets the plain report.
    if (code == MirrelActionResultCode::NgWarehouseFull && _farmMgr->IsMyFarm()) return _OfferWarehouseExtension();
    // An item past its time is taken off the farm, and the failure is still reported below.
    if (code == MirrelActionResultCode::NgTimeLimit) Items().RemoveItem(target);
    _Run(_ReportFailure(_Text(FailureTexts::OfOperation(code)), FailureTexts::ShortGauge(code)));
}

}  // namespace MrlApp::Scenes::Farm
