// How the products of the master rules become rows.

#include "actions/farm/ActionFarm.h"
#include "actions/farm/FarmDataManager.h"
#include "actions/farm/FarmExpression.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmLevel.h"
#include "data/master/GameMasterData.h"
#include "data/master/PrizePackage.h"
#include "data/rules/Utility.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

using Code = MirrelActionResultCode;
using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

// In place of a product's master id.
constexpr int Unchanged = -1;
constexpr int Nothing = 0;

bool IsStack(const UserFarmItem& item) { return item.MItem && item.MItem->Attribute.isQuantity; }

// Takes one unit. A stack of 3 becomes an update to 2; a stack of 1 reaches 0 and goes on to the
// delete below, as does an item that is not a stack.
void UseUp(UpdateFarmItem& row, const UserFarmItem& item, UserFarmItemDeletedFlg deletedFlg) {
    row.isUpdate = true;
    if (IsStack(item)) {
        row.resultType = ResultType::Update;
        row.quantity = static_cast<std::int16_t>(item.quantity - 1);
        if (row.quantity != 0) return;
    }
    row.resultType = ResultType::Delete;
    row.deletedFlg = deletedFlg;
}

// Being noreturn, it lets callers use a looked-up pointer straight after the null check that leads
// here.
[[noreturn]] void ThrowBadData(std::string_view message, int number) {
    throw ActionException(Code::NgDataError, fmt::format("{}{}", Localize(message), number));
}

}  // namespace

// Returns whether the row was changed. The counter is both input and output: the expression starts
// from its values and the result replaces them, so the caller's later steps go on from there.
// Stacks and empty expressions leave both row and counter alone.
bool ActionFarm::ExecuteActionCounterUpdate(UpdateFarmItem& row, const ChangeItem& product, FarmCounter& counter,
                                            const FarmCounter* parent, const Ref<UserFarmItem>& item) {
    if ((item && IsStack(*item)) || product.Expr.isEmpty) return false;
    counter = FarmExpression(product.Expr, counter, parent, nullptr, item).GetUpdateCounters().farmCounter;
    row.SetUpdateCounters(counter.counters, counter.flags);
    row.resultType = ResultType::Update;
    row.isUpdate = true;
    return true;
}

// True means only that the item was used up; a change of form or place still returns false.
// Unchanged leaves the place alone too, whatever the destination says.
bool ActionFarm::ExecuteActionChangeItem(UpdateFarmItem& row, const ChangeItem& product, const UserFarmItem& item,
                                         const Destination& to, LogActionPlace log, UserFarmItemDeletedFlg deletedFlg) {
    if (product.farmItemId == Unchanged) return false;
    if (product.farmItemId == Nothing || product.Expr.isDelete) {
        UseUp(row, item, deletedFlg);
        return true;
    }
    const auto master = FarmItemManager::GetFarmItem(product.farmItemId);
    // The form is settled before the move, because _Relocate looks for a cell that fits the id now
    // in the row and then replaces the result type with its own. An id without a master is passed
    // over here, but the move still happens.
    if (master && product.farmItemId != item.farmItemId) _ChangeMaster(row, *master, item, log, deletedFlg);
    if (to.locate != item.locate) _Relocate(row, item, to, log);
    return false;
}

// Turns the row into a change of form. The expire time is written when the new form is endless,
// which gives 0, or when the item had no clock yet: an item due at 5000 that takes on another
// timed form keeps 5000.
void ActionFarm::_ChangeMaster(UpdateFarmItem& row, const FarmItem& master, const UserFarmItem& item,
                               LogActionPlace log, UserFarmItemDeletedFlg deletedFlg) {
    row.resultType = ResultType::Update;
    row.farmItemId = master.farmItemId;
    row.preFarmItemId = item.farmItemId;
    row.isUpdate = true;
    // A clock that is running already is not wound back.
    if (const auto expireTime = ExpireTimeOfNew(master); expireTime && (expireTime == 0 || item.expireTime == 0))
        row.expireTime = expireTime;
    Result->SetIsFullUpdate(log != LogActionPlace::Watering);
    Result->SetIsUpdate(log != LogActionPlace::Watering);

    // Only crossing the line between companion and plain item matters here: becoming one brings an
    // explore item, ceasing to be one marks the companion as deleted. From companion to companion
    // neither field is set.
    if (master.IsOtomo() && !item.IsOtomo()) row.exploreItemId = master.Info.exploreItemId;
    if (!master.IsOtomo() && item.IsOtomo()) row.otomoDeletedFlg = deletedFlg;
}

// A move takes two rows: a removal from the old place, queued here, and the caller's row, which
// becomes the insertion and is left for the caller to queue.
void ActionFarm::_Relocate(UpdateFarmItem& row, const UserFarmItem& item, const Destination& to, LogActionPlace log) {
    const auto removal = Make<UpdateFarmItem>(item.assetId, log, item.locate);
    removal->resultType = ResultType::LocateDelete;
    // Has to be read before row.locate is overwritten below. The lowered number goes into the
    // removal row only; the profile keeps its own.
    if (row.locate == Locate::Warehouse) removal->warehouseNum = user->warehouseNum - 1;
    Queue(removal);

    row.locate = row.locateInfo = to.locate;
    row.resultType = ResultType::LocateInsert;
    row.isUpdate = true;
    // Other places have no grid, so the row gets no position there.
    if (to.locate != Locate::Farm && to.locate != Locate::Farm2) return;
    // Uses the new form's id if the row has one, since that is what will stand on the cell.
    const FarmItemPosition cell = _PlaceProvisional(row.farmItemId.value_or(item.farmItemId), to);
    row.posX = static_cast<std::int16_t>(cell.x);
    row.posY = static_cast<std::int16_t>(cell.y);
}

// Returns false only when there is no product. The amount is a plain number, a count of prize
// draws or an expression over the counters, tested in that order.
bool ActionFarm::ExecuteActionAddItem(const ChangeItem& product, const ProductCounters& counters, LogActionPlace log,
                                      const Destination& to) {
    if (product.farmItemId == Nothing) return false;
    Result->SetIsFullUpdate(to.locate == Locate::Farm);
    const auto evaluate = [&](const std::string& text) {
        return FarmExpression::GetIntegerValueReplaceCounter(text, counters.self, counters.parent1, counters.parent2);
    };

    const ExNum& amount = product.Num;
    // A countable amount of 0 stands for one: a rule that names an item without a number adds a
    // single one.
    if (amount.isCountable) {
        _AddItems(product.farmItemId, amount.num == 0 ? 1 : amount.num, product.Expr, counters, log, to);
    } else if (FarmExpression::IsPrizePackage(amount.expr)) {
        Result->SetIsUpdate(true);
        // The number of draws is evaluated once, then each turn draws its own prize, so three
        // draws can give three different things.
        for (int draws = evaluate(FarmExpression::GetNumOfPrizePackage(amount.expr)); draws > 0; --draws)
            _AddPrize(product, counters, log, to);
    } else {
        _AddItems(product.farmItemId, evaluate(amount.expr), product.Expr, counters, log, to);
    }
    return true;
}

// Adds several products that share one expression. A list such as "1,2,3" gives ids 10, 11 and 12
// the amounts 1, 2 and 3, while an amount without a comma goes to each id in full.
void ActionFarm::ExecuteActionAddItem(const ChangeItems& products, const ProductCounters& counters, LogActionPlace log,
                                      const Destination& to) {
    const std::vector<int>& ids = products.farmItemIds;
    if (ids.empty()) return;
    std::vector<std::string> amounts(ids.size(), products.Num.expr);
    if (!products.Num.isCountable && Strings::Contains(products.Num.expr, ","))
        amounts = Strings::Split(products.Num.expr, ',');
    // Checked before the loop, so a list of the wrong length adds nothing at all.
    if (amounts.size() != ids.size())
        throw ActionException(Code::NgDataError,
                              fmt::format(fmt::runtime(Localize("数設定データ不整合:{}")), fmt::join(ids, ",")));

    for (std::size_t i = 0; i < ids.size(); ++i) {
        ChangeItem product{ids[i], products.Num, products.Expr};
        product.Num.expr = amounts[i];
        ExecuteActionAddItem(product, counters, log, to);
    }
}

// The product's farmItemId is a package number here, not an item id. Item prizes go on to
// _AddItems with the drawn quantity; the other kinds pass on the prize's value.
void ActionFarm::_AddPrize(const ChangeItem& product, const ProductCounters& counters, LogActionPlace log,
                           const Destination& to) {
    const int packageNo = product.farmItemId;
    const auto package = Utility::GetPrizePackageData(packageNo);
    if (!package) ThrowBadData("追加するアイテム(景品パッケージNo)の指定が不正です:", packageNo);
    const auto prize = package->Lot();
    if (!prize) ThrowBadData("景品パッケージの指定が不正です:", packageNo);

    switch (prize->type) {
        case DataType::Farm: return _AddItems(prize->value, prize->quantity, product.Expr, counters, log, to);
        case DataType::Deny: return actionFarmResult->AddDeny(log, prize->value);
        case DataType::FriendShip: return actionFarmResult->AddPiyometal(log, prize->value);
        case DataType::Exp: return actionFarmResult->AddExp(log, user, prize->value);
        case DataType::Evp: return actionFarmResult->AddEvp(log, prize->value);
        case DataType::Rp: return actionFarmResult->AddRp(log, prize->value);
        case DataType::GachaTicket: return actionFarmResult->AddGachaTicket(log, prize->value);
        default: ThrowBadData("景品パッケージの指定が不正です:", prize->value);
    }
}

// The new items' counters are the given ones as they stand, or else the assignments worked out
// from an empty counter with self as parent, or else empty. Given counters take precedence, and
// the assignments are then not evaluated.
void ActionFarm::_AddItems(int farmItemId, int count, const Expression& assignments, const ProductCounters& counters,
                           LogActionPlace log, const Destination& to) {
    // Needed because AddFarmItem passes silently over an unknown id.
    if (!FarmItemManager::GetFarmItem(farmItemId)) ThrowBadData("追加するアイテムの指定が不正です:", farmItemId);
    FarmCounter counter;
    if (counters.isGiven)
        counter = counters.self;
    else if (!assignments.isEmpty)
        counter = FarmExpression(assignments, counter, &counters.self).GetUpdateCounters().farmCounter;

    if (to.locate == Locate::Warehouse)
        return actionFarmResult->AddItem(user, log, farmItemId, count, to.locate, &counter);
    // A destination other than the warehouse or the second farm ends up on the main farm.
    const Locate farm = to.locate == Locate::Farm2 ? Locate::Farm2 : Locate::Farm;
    // Each item gets a row and a cell of its own. The cell is held before the next search, so
    // items added together do not land on each other.
    for (int i = 0; i < count; ++i) {
        const FarmItemPosition cell = _PlaceProvisional(farmItemId, to);
        actionFarmResult->AddFarmItem(log, farmItemId, cell.x, cell.y, 0, &counter, farm);
    }
}

// Finds a cell for the item, starting from the wanted one, and holds it under a provisional id.
// Without a free cell it throws, unless the destination is forced.
FarmItemPosition ActionFarm::_PlaceProvisional(int farmItemId, const Destination& to) {
    const auto found = farmItemPut.FindEmpty(provisionalAssetId, farmItemId, to.x, to.y, 0, false);
    if (!found && !to.isForce)
        throw ActionException(Code::NgFarmEmptyNotFound, Localize("牧場に空き地がみつかりません"));
    // The forced cell is another item's: holding and then freeing it would free it under that item.
    if (!found) return {to.x, to.y};
    farmItemPut.Put(provisionalAssetId, farmItemId, found->x, found->y, 0);
    // The id steps down only after Put has used it, so grid and list agree on it and the next item
    // gets another: after -1 comes -2.
    provisionalItems.push_back({provisionalAssetId--, farmItemId, *found});
    return *found;
}

// A negative cost gives AP back, up to the maximum. With 10 of 20 AP, a cost of 3 leaves 7 and
// reports -3, while a cost of -15 leaves 20 and reports 10, what was really gained.
void ActionFarm::SpendAp(UpdateFarmItem& row, int cost) {
    const int before = user->ap;
    const int max = user->ApMax();
    user->ap = std::min(before - cost, max);
    row.addAp = before < max ? user->ap - before : -cost;
    row.isUpdate = true;
}

// apBefore is the AP to measure the refill from. It is used only on a level-up, where addAp is
// written anew over what SpendAp may have put there.
void ActionFarm::GainExp(UpdateFarmItem& row, int amount, int apBefore) {
    row.addExp = Utility::GetAddExp(user, amount);
    row.isUpdate = true;
    // Added before the level check, which looks at the profile.
    user->exp += *row.addExp;
    if (!Utility::IsLevelUp(user)) return;

    ++user->level;
    // The base follows the new level and has to be set before ApMax is asked, or the refill would
    // go by the old level. From 12 AP to a new maximum of 30, addAp is 18.
    user->apMaxBase = GameManager::MasterData->FarmLevels->apMax(user->level, user->apMaxBase);
    row.ap = user->ap = user->ApMax();
    row.addAp = user->ap - apBefore;
    Result->SetIsUpdate(true);
}

}  // namespace MrlApp::Parts
