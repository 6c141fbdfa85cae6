/*
 * Carries out the master data's rules for a tapped item and for one item put onto another. Both
 * paths hand WalkRules a test for a rule's conditions and a step that applies the rule. That step
 * changes and adds items, books costs and gains on an UpdateFarmItem row, and queues the row if it
 * is marked as an update. The counters are captured by reference, so the rules of one walk share
 * them. Rows already queued matter too: an operation checks them for a deletion of its item, and
 * an attach may rewrite one.
 */
#include "actions/farm/RuleActions.h"

#include "actions/farm/FarmDataManager.h"
#include "actions/farm/FarmExpression.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts {

using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

// ---- Operating

void ActionFarmOperate::ExecuteActionOperate(ActionHistory& record) {
    const auto item = UserFarmItemManager::GetUserFarmItem(record.assetId);
    // A missing item is only logged, so the record is passed over without an exception.
    if (!item) return Log::Info(fmt::format("Item {} is not on the main farm", record.assetId));
    ExecuteActionOperateOne(item, record.operationType);
}

void ActionFarmOperate::ExecuteActionOperateOne(const Ref<UserFarmItem>& item, OperationType type) {
    FarmCounter counter(*item);
    const auto holds = [&](const ItemCondition& condition) {
        // A valid ctRate takes the rate from that counter in place of the fixed one: if the
        // counter holds 30, the rate is 30 whatever condition.rate says. The cast below keeps 8
        // bits, so such a counter has to stay within 0 to 255.
        const int rate =
            FarmCounter::IsIndexValid(condition.ctRate) ? counter.counters[condition.ctRate] : condition.rate;
        return ConditionSeason(condition.season) && ConditionRate(static_cast<std::uint8_t>(rate)) &&
               ConditionExpression(condition.Expr, counter, nullptr, item, nullptr);
    };
    WalkRules(MasterDataUtility::GetFarmOperations(item->farmItemId, type), holds,
              [&](const FarmItemOperation::Operation& rule) { _Apply(rule, item, type, counter); });
}

// Production comes first because it decides the clickTime. A rule that only pays or earns still
// marks the row as an update, but gets no clickTime here.
void ActionFarmOperate::_Apply(const FarmItemOperation::Operation& rule, const Ref<UserFarmItem>& item,
                               OperationType type, FarmCounter& counter) {
    const auto row = Make<UpdateFarmItem>(item->assetId, GetLogActionPlaceFromOperationType(type), Locate::Farm);
    row->targetFarmItemId = item->farmItemId;
    if (_Produce(*row, rule, item, type, counter)) {
        row->isUpdate = true;
        if (!row->clickTime) row->clickTime = Utility::NowUT();
    }
    _PayAndEarn(*row, rule, counter);
    // An earlier rule may have queued the deletion of this item; no further row for it is queued
    // then.
    if (row->isUpdate && !_IsDeleted(item->assetId)) Queue(row);
}

// With isOtomoMove, two products trade places. Normally the tapped item changes into ItemChange
// and ItemGetFarm is added at its position; in a move ItemChange is the one added and the tapped
// item changes into ItemGetFarm.
bool ActionFarmOperate::_Produce(UpdateFarmItem& row, const FarmItemOperation::Operation& rule,
                                 const Ref<UserFarmItem>& item, OperationType type, FarmCounter& counter) {
    const auto change = [&](const ChangeItem& product) {
        return ExecuteActionChangeItem(row, product, *item, Destination::Of(*item), row.log,
                                       ConvertOperationTypeToDeletedFlg(type));
    };
    const auto add = [&](const ChangeItem& product, Locate locate) {
        return ExecuteActionAddItem(product, {counter}, row.log, {locate, item->posX, item->posY});
    };
    // Comes before the add steps, which are given the same counter.
    bool isChanged = ExecuteActionCounterUpdate(row, rule.ItemChange, counter, nullptr, item);
    // The steps are joined with |= and not ||, because each has to run even when an earlier one
    // has already changed something.
    isChanged |= isOtomoMove ? add(rule.ItemChange, Locate::Farm) : change(rule.ItemChange);
    isChanged |= add(rule.ItemGetWarehouse, Locate::Warehouse);
    isChanged |= isOtomoMove ? change(rule.ItemGetFarm) : add(rule.ItemGetFarm, Locate::Farm);
    return isChanged;
}

void ActionFarmOperate::_PayAndEarn(UpdateFarmItem& row, const FarmItemOperation::Operation& rule,
                                    const FarmCounter& counter) {
    // An invalid amount leaves the field empty and the row unmarked. A valid one marks the row
    // even when it comes to 0. Costs pass -1 as the sign, so a CostEp of 3 gives an addEp of -3.
    const auto take = [&](std::optional<int>& change, const ExNum& amount, int sign = 1) {
        if (!amount.IsValid()) return;
        change = sign * GetNumFromExpression(amount, counter);
        row.isUpdate = true;
    };

    // Read before SpendAp, since GainExp is to be given the AP from before the cost.
    const int apBefore = user->ap;
    if (rule.CostAp.IsValid()) {
        const int cost = GetNumFromExpression(rule.CostAp, counter);
        if (const auto send = GameManager::UserData->Send; send->IsOmakase) send->OmakaseSubApAll -= cost;
        SpendAp(row, cost);
    }
    take(row.addEp, rule.CostEp, -1);
    take(row.addBp, rule.CostBp, -1);
    if (rule.AddExp.IsValid()) GainExp(row, GetNumFromExpression(rule.AddExp, counter), apBefore);
    take(row.addDeny, rule.AddDeny);
    take(row.addPiyometal, rule.AddPiyoMetal);
    take(row.addFood, rule.AddFood);
    take(row.addGuildTicket, rule.AddGuildTicket);
    take(row.addEvp, rule.AddEvp);
    take(row.addRp, rule.AddRp);
    take(row.addGachaTicket, rule.AddGachaTicket);
    // Tests whether the fields are set, not their values, so an Evp or Rp gain of 0 also counts.
    Result->SetIsFullUpdate(row.addEvp || row.addRp);
}

// Looks only at the rows in this action's result, not at the user's stored items.
bool ActionFarmOperate::_IsDeleted(int assetId) const {
    return std::ranges::any_of(actionFarmResult->updateFarmItems,
                               [&](const auto& row) { return row->assetId == assetId && row->IsDeleted(); });
}

// ---- Attaching

void ActionFarmAttach::ExecuteActionAttach(ActionHistory& record) {
    // Throws std::bad_cast when the record is not an attach record; ids that lead to no item are
    // merely logged below.
    const int targetId = dynamic_cast<const ActionHistoryAttach&>(record).assetId2;
    const auto source = UserFarmItemManager::GetItem(record.assetId);
    const auto target = UserFarmItemManager::GetItem(targetId);
    if (!source)
        return Log::Info(
            fmt::format(fmt::runtime(Localize("指定されたアイテムが存在しない assetId : {}")), record.assetId));
    if (!target)
        return Log::Info(
            fmt::format(fmt::runtime(Localize("指定された合成先アイテムが存在しない assetId : {}")), targetId));
    ExecuteActionAttachOne({source}, {target});
}

// Each Side comes with a counter made from its item, and both counters last for the whole walk. A
// source without attach rules returns before the result is touched; otherwise the update flags are
// set even if no rule holds.
void ActionFarmAttach::ExecuteActionAttachOne(Side source, Side target) {
    if (!MasterDataUtility::IsExistFarmAttach(source.item->farmItemId)) return;
    const auto holds = [&](const ItemCondition& condition) {
        return ConditionSeason(condition.season) && ConditionRate(condition.rate) &&
               ConditionExpression(condition.Expr, source.counter, &target.counter, source.item, target.item);
    };
    // The exchange hands true to the first rule that is applied and false to those after it; rules
    // whose conditions fail do not use it up.
    bool isFirst = true;
    WalkRules(MasterDataUtility::GetFarmAttaches(source.item->farmItemId, target.item->farmItemId), holds,
              [&](const FarmItemAttach::Attach& rule) { _Apply(rule, source, target, std::exchange(isFirst, false)); });
    Result->SetIsUpdate(true);
    Result->SetIsFullUpdate(true);
}

void ActionFarmAttach::_Apply(const FarmItemAttach::Attach& rule, Side& source, Side& target, bool isFirst) {
    const auto change = [&](Side& side, const Side& other, const ChangeItem& own, const ChangeItem& others,
                            const Destination& to) {
        const auto row = Make<UpdateFarmItem>(side.item->assetId, LogActionPlace::Attach, side.item->locate);
        row->targetFarmItemId = side.item->farmItemId;
        ExecuteActionCounterUpdate(*row, own, side.counter, &other.counter, side.item);
        // In a move each side takes the product meant for the other: the source changes into
        // ItemChanged and the target into ItemAttached. The counter update above keeps to the
        // side's own product either way.
        ExecuteActionChangeItem(*row, isOtomoMove ? others : own, *side.item, to, LogActionPlace::Attach,
                                UserFarmItemDeletedFlg::Attach);
        return row;
    };

    // The source moves to the target once.
    const Destination atTarget = Destination::Of(*target.item);
    // With a source in the warehouse and a target on the farm, the first rule sends the source to
    // the farm. Later rules give the source item's own locate, though still with the target's x
    // and y.
    const Destination ofSource{isFirst ? atTarget.locate : source.item->locate, atTarget.x, atTarget.y};
    const auto sourceRow = change(source, target, rule.ItemAttached, rule.ItemChanged, ofSource);
    const auto targetRow = change(target, source, rule.ItemChanged, rule.ItemAttached, atTarget);
    ExecuteActionAttachAddItem(rule.ItemsGetWarehouse, source, target, {Locate::Warehouse});
    ExecuteActionAttachAddItem(rule.ItemsGetFarm, source, target, atTarget);

    // Costs and gains are all booked on the source's row, and before it is queued, because
    // _QueueSuperseding drops a row that is not marked as an update.
    const int apBefore = user->ap;
    if (rule.CostAp.IsNumValid()) SpendAp(*sourceRow, GetNumFromExpression(rule.CostAp, source.counter));
    if (rule.AddExp.IsNumValid()) GainExp(*sourceRow, rule.AddExp.num, apBefore);
    if (rule.AddDeny.IsNumValid()) {
        sourceRow->addDeny = GetNumFromExpression(rule.AddDeny, source.counter);
        sourceRow->isUpdate = true;
    }
    _QueueSuperseding(sourceRow);
    _QueueSuperseding(targetRow);
}

void ActionFarmAttach::ExecuteActionAttachAddItem(const ChangeItems& products, const Side& source, const Side& target,
                                                  const Destination& to) {
    if (products.farmItemIds.empty()) return;
    FarmCounter counter;
    // With an expression, the new items' counter is worked out from the counters of both sides;
    // without one they start from a default counter.
    if (!products.Expr.isEmpty) {
        FarmExpression assignments(products.Expr, counter, &source.counter, &target.counter, target.item);
        counter = assignments.GetUpdateCounters().farmCounter;
    }
    ExecuteActionAddItem(products, {counter, true, &source.counter, &target.counter}, LogActionPlace::Attach, to);
}

// An item is deleted by its last row only, so that the costs and gains of the rows before still count.
void ActionFarmAttach::_QueueSuperseding(const Ref<UpdateFarmItem>& row) {
    if (!row->isUpdate) return;
    for (const auto& earlier : actionFarmResult->updateFarmItems) {
        if (earlier->assetId != row->assetId || earlier->resultType != ResultType::Delete) continue;
        // The new row does not delete, so the earlier one has to remain the deletion.
        if (row->resultType != ResultType::Delete) break;
        // If two rules both delete item 7 and the first cost 2 AP, the first row becomes an update
        // that keeps its cost, and the second carries the deletion.
        earlier->resultType = ResultType::Update;
        earlier->deletedFlg = UserFarmItemDeletedFlg::Unknown;
    }
    Queue(row);
}

}  // namespace MrlApp::Parts
