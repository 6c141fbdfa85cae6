/*
 * Runs a list of farm records against local data and then uploads the outcome. ASyncExecute starts
 * _RunFarm, which leads to the main coroutine: ExecuteFarm runs the records, CheckExecuteResult
 * tests the rows they queued, Update applies them and ExecuteUpdate sends them. Steps share `user`
 * as the running count of AP, and the result as the place for rows and failure codes. Cells held
 * for provisional items are released when ExecuteFarm ends, however it ends.
 */
#include "actions/farm/ActionFarm.h"

#include "actions/farm/FarmDataManager.h"
#include "actions/farm/FarmExpression.h"
#include "api/ActionUpdate.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/rules/MirrelYear.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts {

namespace {

using Code = MirrelActionResultCode;
using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

// Auto-care gives one AP back for this many.
constexpr int OmakaseApPerRefund = 10;

// The player's own farm is shown from the owner's profile too.
void ShareDayWithOwner() {
    // Does nothing while another member's farm is being visited or when no owner profile is
    // loaded.
    const auto data = GameManager::UserData;
    if (data->OwnerProf && data->OwnerProf->memberId == data->Profile->memberId)
        data->OwnerProf->day = data->Profile->day;
}

[[noreturn]] void ThrowNotOwned(int assetId) {
    throw ActionException(Code::NgItemNotFound,
                          fmt::format(fmt::runtime(Localize("指定されたアイテムが存在しません:{}")), assetId));
}

}  // namespace

ActionFarm::ActionFarm(const Ref<UserProfile>& inUser, const Ref<ActionFarmParam>& param)
    : MirrelAction(inUser), actionFarmParam(param ? param : Make<ActionFarmParam>()) {
    // Result and actionFarmResult are one object, so a code set through the first is there for the
    // checks made through the second.
    Result = actionFarmResult;
}

Ref<MirrelOperation> ActionFarm::ASyncExecute(const Ref<MirrelActionParam>&) {
    const auto operation = Make<MirrelOperation>();
    operation->Result = Result;
    StartRoutine(nullptr, _RunFarm(operation));
    return operation;
}

Routine ActionFarm::_RunFarm(Ref<MirrelOperation> operation) {
    // The result is put in place before SetDone, so that whoever waits on the operation finds it
    // there.
    const auto finish = [&] {
        operation->Result = Result;
        operation->SetDone();
    };
    try {
        co_await _ASyncExecuteCoroutine(operation);
    } catch (const ActionException& error) {
        // An ActionException is an ordinary outcome: it becomes a result code and the operation
        // finishes normally.
        Result->Set(error.ResultCode, error.Message());
    } catch (const std::exception& error) {
        Result->Set(Code::NgUnknownError, error.what());
        // Must come before the rethrow, or the operation would never be marked done and its
        // waiters would hang.
        finish();
        throw;
    }
    finish();
}

Routine ActionFarm::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    return _ASyncExecuteCoroutineMain(operation);
}

Routine ActionFarm::_ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) {
    // Within one frame, so that nothing else sees or changes the data half way.
    {
        // Runs when this block is left, by an exception too, and so before the upload begins. A
        // subclass can undo in Discard what its steps did outside the rows.
        const ScopeExit discardUnlessApplied([this] {
            if (!actionFarmResult->IsApplied()) Discard();
        });
        // The order matters: Update is reached only after every record has run, the rows have
        // passed together and the result has been marked Ok.
        if (ExecuteFarm() && CheckExecuteResult() && Result->SetOk() == Code::Ok) actionFarmResult->Update();
    }
    // The local data has already changed by now, so the upload reports a finished change. After a
    // failure nothing is sent.
    if (Result->IsOk()) co_await ExecuteUpdate(operation);
    ShareDayWithOwner();
    co_await NextFrame();
}

bool ActionFarm::ExecuteFarm() {
    const ScopeExit freeCells([this] { ExecuteActionCommonAfter(); });
    // Starts the running count from the present AP, which the costs and gains of the steps then
    // change.
    user->ap = user->ApCur();
    // Turns a thrown failure into a result code, then lets Check give the verdict. Steps that
    // throw and steps that set the result thus end the same way.
    const auto run = [this](auto&& step) {
        try {
            step();
        } catch (const ActionException& error) {
            Result->Set(error.ResultCode, error.Message());
        }
        return actionFarmResult->Check(user);
    };
    // A failed expiry check leaves the record to its step, whose own failure then tells what went wrong.
    for (const auto& record : actionFarmParam->actionHistories) {
        if (!run([&] { ExecuteActionCommon(*record); })) return false;
        // isEnable is read after the common step because that step clears it for an expired item.
        // The first failure ends the run, and later records are not tried.
        if (record->isEnable && !run([&] { ExecuteAction(*record); })) return false;
    }
    // An AP shortage found here is only set on the result. This method still returns true, and the
    // caller goes on to CheckExecuteResult.
    ExecuteActionCommonLast();
    return true;
}

bool ActionFarm::CheckExecuteResult() {
    try {
        actionFarmResult->CheckFarmResult();
    } catch (const ActionException& error) {
        Result->Set(error.ResultCode, error.Message());
    }
    return actionFarmResult->Check(user);
}

Routine ActionFarm::ExecuteUpdate(Ref<MirrelOperation> operation) {
    if (actionFarmResult->IsResultOnly() || !actionFarmResult->IsConnect()) co_return;
    // A full update uploads through ActionUpdateItem and hands it the queued rows; otherwise the
    // base class's request is used. Expired items and auto-care refunds ask for the full one.
    if (Result->IsFullUpdate()) {
        const auto upload = Make<ActionUpdateItem>();
        co_await upload->ASyncExecute();
        upload->ResultUpdate(actionFarmResult->updateFarmItems);
    } else {
        co_await _ASyncUpdateExecuteCoroutine(operation);
    }
}

void ActionFarm::ExecuteActionCommon(ActionHistory& record) {
    // These two ids name no item, so there is nothing to look up or expire.
    if (record.assetId == ActionHistory::ASSET_ID_NONE || record.assetId == ActionHistory::ASSET_ID_INVALID) return;
    const auto item = UserFarmItemManager::GetItem(record.assetId);
    if (!item) ThrowNotOwned(record.assetId);
    if (!item->IsExpire()) return;

    const auto row = Make<UpdateFarmItem>(record.assetId, LogActionPlace::Farm, Locate::Unknown, ResultType::Delete);
    row->updateType = UpdateType::Update;
    row->deletedFlg = UserFarmItemDeletedFlg::Expire;
    Queue(row);
    // The record's own step is skipped, since its item is already queued for deletion.
    record.isEnable = false;
    Result->SetIsFullUpdate(true);
}

// Only operating and attaching pass through here. It refuses an item that is not owned or is still
// under its click limit.
void ActionFarm::ExecuteActionCommonOne(const ActionHistory& record) const {
    const auto item = UserFarmItemManager::GetItem(record.assetId);
    if (!item) ThrowNotOwned(record.assetId);
    if (IsClicked(item))
        throw ActionException(Code::NgClickLimit,
                              fmt::format(fmt::runtime(Localize("クリック制限中です:{}")), record.assetId));
}

bool ActionFarm::IsClicked(const Ref<UserFarmItem>& item) {
    // An item without master data is never held back.
    return item->MItem && Utility::IsItemClicked(item->MItem, item);
}

void ActionFarm::ExecuteActionCommonAfter() {
    // The list is emptied as it is taken, so each held cell is given back once and the next run
    // starts with none.
    for (const auto& [assetId, farmItemId, cell] : std::exchange(provisionalItems, {}))
        farmItemPut.Remove(assetId, farmItemId, cell.x, cell.y, 0);
}

void ActionFarm::ExecuteActionCommonLast() {
    const auto send = GameManager::UserData->Send;
    if (send->IsOmakase && send->OmakaseSubApAll < 0) {
        Result->SetIsFullUpdate(true);
        // Whole tens count and the rest is dropped: -35 gives a refund of 3, while -7 gives 0 and
        // queues no row, though the full update is still asked for.
        if (const int refund = -send->OmakaseSubApAll / OmakaseApPerRefund; refund > 0) {
            const auto row = Make<UpdateFarmItem>(LogActionPlace::OmakaseAdd);
            row->updateType = UpdateType::Update;
            row->addAp = refund;
            row->note = std::to_string(send->OmakaseSubAp);
            Queue(row);
            // The row carries the refund to the stored data, and this line keeps the running count
            // in step with it.
            user->ap += refund;
        }
    }
    // Tested after the refund, which can therefore cover a shortage: -2 AP with a refund of 3 ends
    // at 1 and passes.
    if (user->ap < 0) Result->Set(Code::NgApShortage, Localize("APが足りません"));
}

void ActionFarm::ExecuteAction(ActionHistory& record) {
    using enum ActionFarmType;
    switch (record.actionFarmType) {
        case FarmThrow: return ExecuteActionFarmThrow(record);
        case FarmMove: return ExecuteActionMove(record);
        case FarmStore: return ExecuteActionStore(record);
        // The click check throws before the step can queue anything.
        case FarmOperate: ExecuteActionCommonOne(record); return ExecuteActionOperate(record);
        case FarmAttach: ExecuteActionCommonOne(record); return ExecuteActionAttach(record);
        case FarmRecoverHP: return ExecuteActionOtomoRecoverHP(record);
        case FarmRecoverCondition: return ExecuteActionOtomoRecoverCondition(record);
        case WarehousePick: return ExecuteActionPick(record);
        case Delete: return ExecuteActionDelete(record);
        case UseItem: return ExecuteActionUseItem(record);
        case FarmSell:
        case Sell: return ExecuteActionSell(record);
        case UseItemToOtomo: return ExecuteActionUseItemToOtomo(record);
        default:
            throw ActionException(Code::NgCodeError,
                                  Format::Fill(Localize("操作種類が不明です : {0}"), record.actionFarmType));
    }
}

void ActionFarm::ExecuteActionMove(ActionHistory& record) {
    // An item that is not on the farm is passed over without an error, and the remaining records
    // still run.
    if (!UserFarmItemManager::IsExist(record.assetId, Locate::Farm)) return;
    Queue(Make<UpdateFarmItem>(record.assetId, LogActionPlace::Move, record.posX, record.posY, record.dir,
                               Locate::Unknown, ResultType::Update));
}

void ActionFarm::ExecuteActionDelete(ActionHistory& record) {
    // A missing item is no failure here, unlike in RequireItem, which throws.
    if (!UserFarmItemManager::IsExist(record.assetId)) return;
    const auto row = Make<UpdateFarmItem>(record.assetId, LogActionPlace::Delete, Locate::Unknown);
    row->deletedFlg = UserFarmItemDeletedFlg::Throw;
    Queue(row);
}

Ref<UserFarmItem> ActionFarm::RequireItem(int assetId) {
    if (const auto item = UserFarmItemManager::GetItem(assetId)) return item;
    throw ActionException(Code::NgItemNotFound,
                          fmt::format(fmt::runtime(Localize("指定されたアイテムが存在しません assetId:{}")), assetId));
}

UserFarmItemDeletedFlg ActionFarm::ConvertOperationTypeToDeletedFlg(OperationType type) {
    switch (type) {
        case OperationType::Harvest:
        case OperationType::Function: return UserFarmItemDeletedFlg::Harvest;
        case OperationType::Remove: return UserFarmItemDeletedFlg::Throw;
        // Other operations have no matching way of removal and give Unknown.
        default: return UserFarmItemDeletedFlg::Unknown;
    }
}

Season ActionFarm::GetSeason() const { return MirrelYear::GetSeason(user->day); }

bool ActionFarm::ConditionSeason(int season, Season current) const {
    if (season < ToInt(Season::Spring) || season > ToInt(Season::Winter)) return true;
    return season == ToInt(current == Season::Unknown ? GetSeason() : current);
}

// A rate of 0 or above 99 is settled without a roll. With 30, the rolls 0 to 29 pass; 99 passes on
// every roll.
bool ActionFarm::ConditionRate(std::uint8_t rate) { return rate > 99 || (rate > 0 && Random::Range(0, 99) < rate); }

bool ActionFarm::ConditionExpression(const Expression& condition, const FarmCounter& self, const FarmCounter* parent,
                                     const Ref<UserFarmItem>& item, const Ref<UserFarmItem>& item2) {
    if (condition.isEmpty) return true;
    FarmExpression formula(condition, self, parent, nullptr, item, item2);
    const bool holds = formula.Evaluate();
    // Set even when the condition fails, and overwritten by the next condition that is not empty,
    // so read it before testing another.
    isOtomoMove = formula.IsOtomoMove();
    return holds;
}

int ActionFarm::GetNumFromExpression(const ExNum& amount, const FarmCounter& self, const FarmCounter* parent) {
    // A plain number is returned as it is. Otherwise the formula is worked out with the counters'
    // values put in.
    return amount.isCountable ? amount.num : FarmExpression::GetIntegerValueReplaceCounter(amount.expr, self, parent);
}

// The skip flag may still be set from an earlier walk. Putting the priority back to -1 makes
// IsFarmOperateAutoSkip drop it at the first rule, so no rule may have the priority -1.
void ActionFarm::FarmOperateStart() {
    isFarmOperateUpdate = false;
    farmOperateCurrentPriority = FarmOperateCurrentPriorityFirst;
}

// With priorities 1, 1, 2, a failure of the first rule passes over the second, and the third is
// tried.
void ActionFarm::FarmOperateSkip(int priority) {
    isFarmOperateSkip = true;
    farmOperateCurrentPriority = priority;
}

// After a rule of priority 1 is applied, others of priority 1 are still tried, and the first of
// priority 2 ends the walk.
void ActionFarm::FarmOperateUpdate(int priority) {
    isFarmOperateUpdate = true;
    farmOperateCurrentPriority = priority;
}

bool ActionFarm::IsFarmOperateAutoSkip(int priority) {
    // Also clears the flag once the priority changes, so this must be asked for each rule in turn,
    // before the rule is tested.
    isFarmOperateSkip = isFarmOperateSkip && priority == farmOperateCurrentPriority;
    return isFarmOperateSkip;
}

}  // namespace MrlApp::Parts
