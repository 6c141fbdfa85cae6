#pragma once

#include "actions/farm/ActionFarmResult.h"
#include "actions/farm/ActionHistory.h"
#include "actions/farm/FarmCounter.h"
#include "actions/farm/FarmItemPut.h"
#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/Season.h"
#include "data/master/Expression.h"

namespace MrlApp::Parts {

// The farm's rule engine, and the base of every action that changes a farm.
//
// It works the records out on the device: each adds rows to the result, the rows are checked and applied together or
// not at all, and only then does the server hear of them. Meanwhile AP and experience are counted on `user`, a copy.
// A subclass overrides the step for its kind of record. Run one farm action at a time.
class ActionFarm : public MirrelAction {
public:
    ActionFarm(const Ref<UserProfile>& inUser, const Ref<ActionFarmParam>& param);

    // Runs the constructor's parameter. The operation always finishes, with the farm result.
    Ref<MirrelOperation> ASyncExecute(const Ref<MirrelActionParam>& param = {}) override;
    Ref<ActionFarmResult> GetResult() const { return actionFarmResult; }
    Ref<ActionFarmResult> GetASyncResult(const Ref<MirrelOperation>&) const { return actionFarmResult; }

    // Both also mark the result Ok for a reply without an error.
    bool checkError(const Ref<Response::ResponseBase>& response) override;
    bool checkServerError(const Ref<Response::ResponseBase>& response) override;

    static UserFarmItemDeletedFlg ConvertOperationTypeToDeletedFlg(OperationType type);
    // In percent, of a roll from 0 to 98.
    static bool ConditionRate(std::uint8_t rate);
    static int GetNumFromExpression(const ExNum& amount, const FarmCounter& self, const FarmCounter* parent = nullptr);

protected:
    // Where a product goes. The cell is the one that it is put next to.
    struct Destination {
        UserFarmItemLocate locate;
        int x = 0;
        int y = 0;
        // Onto that very cell when there is no room around it.
        bool isForce = false;

        static Destination Of(const UserFarmItem& item) { return {item.locate, item.posX, item.posY}; }
    };

    // The counters that a product's formulas read.
    struct ProductCounters {
        const FarmCounter& self;
        // A new item starts with `self`, and not with what the product assigns.
        bool isGiven = false;
        const FarmCounter* parent1 = nullptr;
        const FarmCounter* parent2 = nullptr;
    };

    // ---- The run

    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    // Puts the server's ids in place of provisional ones.
    void ResponseApplyParam(const Ref<Response::ResponseUpdateUser>& response) override;
    // The records have run, and their rows will not be applied.
    virtual void Discard() {}

    // ---- The steps for one record. They fail by throwing ActionException, or by setting the result.

    virtual void ExecuteAction(ActionHistory& record);
    virtual void ExecuteActionOperate(ActionHistory&) {}
    virtual void ExecuteActionMove(ActionHistory& record);
    virtual void ExecuteActionFarmThrow(ActionHistory&) {}
    virtual void ExecuteActionPick(ActionHistory&) {}
    virtual void ExecuteActionStore(ActionHistory&) {}
    virtual void ExecuteActionSell(ActionHistory&) {}
    virtual void ExecuteActionUseItem(ActionHistory&) {}
    virtual void ExecuteActionUseItemToOtomo(ActionHistory&) {}
    virtual void ExecuteActionOtomoRecoverHP(ActionHistory&) {}
    virtual void ExecuteActionOtomoRecoverCondition(ActionHistory&) {}
    virtual void ExecuteActionDelete(ActionHistory& record);
    virtual void ExecuteActionAttach(ActionHistory&) {}

    // ---- Rules

    virtual Season GetSeason() const;
    // A season outside 1 to 4 stands for any, and a current one of 0 for the action's.
    bool ConditionSeason(int season, Season current = Season::Unknown) const;
    // Leaves in `isOtomoMove` whether the condition speaks of that, unless it is empty.
    bool ConditionExpression(const Expression& condition, const FarmCounter& self, const FarmCounter* parent,
                             const Ref<UserFarmItem>& item, const Ref<UserFarmItem>& item2);

    // Goes through rules that are ordered by priority. One that does not hold drops the rest of its primary
    // priority, and once one is applied no later priority is tried.
    template <class Rule, class Holds, class Apply>
    void WalkRules(const std::vector<Ref<Rule>>& rules, Holds holds, Apply apply) {
        FarmOperateStart();
        for (const Ref<Rule>& rule : rules) {
            if (IsFarmOperateAutoSkip(rule->prioPrimary)) continue;
            if (IsFarmOperateEnd(rule->prioPrimary)) break;
            if (!holds(rule->Con)) {
                FarmOperateSkip(rule->prioPrimary);
                continue;
            }
            apply(*rule);
            FarmOperateUpdate(rule->prioPrimary);
        }
    }

    // ---- Products. The first two fill the caller's row, and leave queueing it to the caller.

    // Runs the product's assignments on `counter`. False when there are none for this item.
    bool ExecuteActionCounterUpdate(UpdateFarmItem& row, const ChangeItem& product, FarmCounter& counter,
                                    const FarmCounter* parent, const Ref<UserFarmItem>& item);
    // Turns the item into the product and takes it to the destination. True when that used it up.
    bool ExecuteActionChangeItem(UpdateFarmItem& row, const ChangeItem& product, const UserFarmItem& item,
                                 const Destination& to, LogActionPlace log, UserFarmItemDeletedFlg deletedFlg);
    // False when the product names nothing.
    bool ExecuteActionAddItem(const ChangeItem& product, const ProductCounters& counters, LogActionPlace log,
                              const Destination& to);
    void ExecuteActionAddItem(const ChangeItems& products, const ProductCounters& counters, LogActionPlace log,
                              const Destination& to);
    // A negative cost is a gain, up to the maximum.
    void SpendAp(UpdateFarmItem& row, int cost);
    // A new level refills the AP, which stood at `apBefore` when the rule began.
    void GainExp(UpdateFarmItem& row, int amount, int apBefore);

    void Queue(const Ref<UpdateFarmItem>& row) { actionFarmResult->updateFarmItems.push_back(row); }
    // Throws ActionException (NgItemNotFound) for an item that is not owned.
    static Ref<UserFarmItem> RequireItem(int assetId);

    // Never null.
    Ref<ActionFarmParam> actionFarmParam;
    Ref<ActionFarmResult> actionFarmResult = Make<ActionFarmResult>();
    FarmItemPut farmItemPut;
    // The rule swaps what becomes of its two items.
    bool isOtomoMove = false;

private:
    static constexpr int FarmOperateCurrentPriorityFirst = -1;

    struct ProvisionalItem {
        int assetId;
        int farmItemId;
        FarmItemPosition cell;
    };

    Routine _RunFarm(Ref<MirrelOperation> operation);
    // These two are false when the rows cannot stand.
    bool ExecuteFarm();
    bool CheckExecuteResult();
    Routine ExecuteUpdate(Ref<MirrelOperation> operation);

    void ExecuteActionCommon(ActionHistory& record);
    void ExecuteActionCommonOne(const ActionHistory& record) const;
    void ExecuteActionCommonAfter();
    void ExecuteActionCommonLast();
    static bool IsClicked(const Ref<UserFarmItem>& item);

    void FarmOperateStart();
    void FarmOperateSkip(int priority);
    void FarmOperateUpdate(int priority);
    bool IsFarmOperateAutoSkip(int priority);
    bool IsFarmOperateEnd(int priority) const { return isFarmOperateUpdate && farmOperateCurrentPriority < priority; }

    void _ChangeMaster(UpdateFarmItem& row, const FarmItem& master, const UserFarmItem& item, LogActionPlace log,
                       UserFarmItemDeletedFlg deletedFlg);
    void _Relocate(UpdateFarmItem& row, const UserFarmItem& item, const Destination& to, LogActionPlace log);
    void _AddPrize(const ChangeItem& product, const ProductCounters& counters, LogActionPlace log,
                   const Destination& to);
    void _AddItems(int farmItemId, int count, const Expression& assignments, const ProductCounters& counters,
                   LogActionPlace log, const Destination& to);
    // Finds a cell, and holds it until the records have run.
    FarmItemPosition _PlaceProvisional(int farmItemId, const Destination& to);

    int provisionalAssetId = -1;
    std::vector<ProvisionalItem> provisionalItems;
    int farmOperateCurrentPriority = FarmOperateCurrentPriorityFirst;
    bool isFarmOperateSkip = false;
    bool isFarmOperateUpdate = false;
};

}  // namespace MrlApp::Parts
