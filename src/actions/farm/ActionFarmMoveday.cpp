/*
 * Works out what a change of day does to the farm and queues it as update rows.
 * ExecuteActionMoveday sets the season, sorts the items into expired ones and tempItems, and then
 * lets feeding, the change rules and the companions' rest go over tempItems in turn. Feeding swaps
 * the master of the real items at once, so the rules after it see the new form, and Discard puts
 * the old masters back from _formsBefore. foodAdd and foodSub gather during feeding and are
 * written once, by FoodUpdate.
 */
#include "actions/farm/ActionFarmMoveday.h"

#include "actions/farm/FarmDataManager.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts {

namespace {

using Code = MirrelActionResultCode;
using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

constexpr auto Moveday = LogActionPlace::Moveday;

}  // namespace

// One of the three reasons is enough, so the steps that walk tempItems test again for the reason
// that concerns them.
bool FarmMovedayManager::GetIsFarmItemChange(int farmItemId) {
    return GetIsFarmItemChangeByFoodCost(farmItemId) || GetIsFarmItemChangeByChange(farmItemId) ||
           GetIsOtomo(farmItemId);
}

bool FarmMovedayManager::GetIsFarmItemChangeByFoodCost(int farmItemId) {
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    return master && master->Info.foodCost != 0;
}

bool FarmMovedayManager::GetIsFarmItemChangeByChange(int farmItemId) {
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    return master && GameManager::MasterData->FarmItemChanges->IsExist(master->Info.farmItemChangeId);
}

bool FarmMovedayManager::GetIsOtomo(int farmItemId) {
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    return master && master->IsOtomo();
}

ActionFarmMoveday::ActionFarmMoveday(const Ref<UserProfile>& inUser)
    : ActionFarm(inUser, Make<ActionFarmParam>(Make<ActionHistoryMoveDay>())) {
    Result->SetIsUpdate(true);
    GameManager::UserData->Send->IsVisitorsGet = true;
}

void ActionFarmMoveday::ExecuteAction(ActionHistory& record) {
    // Rejects a record of another type before an item or a row is touched.
    if (record.actionFarmType != ActionFarmType::Moveday)
        throw ActionException(Code::NgCodeError,
                              Format::Fill(Localize("操作種類が不正です : {0}"), record.actionFarmType));
    ExecuteActionMoveday();
}

void ActionFarmMoveday::Discard() {
    // Only one feeding branch runs per day and it visits each entry of tempItems once, so the
    // order of restoring does not matter.
    for (const auto& [item, farmItemId] : _formsBefore) UserFarmItemManager::SetMaster(item, farmItemId);
}

void ActionFarmMoveday::ExecuteActionMoveday() {
    season = UserDataManager::GetSeasonOfNextDay();
    SetFarmItemChange();
    // Taken before ExecuteFood swaps masters, so the choice of feeding branch and the companions'
    // rest go by the same answer.
    const FoodCostInfo cost = getFoodCostInfo();
    ExecuteFood(cost);
    ChangeFarmItems();
    if (cost.isFoodFull) RecoverOtomos();
    actionFarmResult->UserUpdateAddDay();
}

void ActionFarmMoveday::SetFarmItemChange() {
    for (const auto& item : UserFarmItemManager::GetFarmItems()) {
        // An expired item gets its delete row and stays out of tempItems, so the later steps do
        // not feed, change or rest it.
        if (item->IsExpire()) {
            const auto row = Make<UpdateFarmItem>(item->assetId, Moveday, Locate::Unknown, ResultType::Delete);
            row->updateType = UpdateType::Update;
            row->deletedFlg = UserFarmItemDeletedFlg::Expire;
            Queue(row);
        } else if (FarmMovedayManager::GetIsFarmItemChange(item->farmItemId)) {
            tempItems.push_back(item);
        }
    }
}

ActionFarmMoveday::FoodCostInfo ActionFarmMoveday::getFoodCostInfo() {
    return {Utility::GetFoodCost(), !Utility::IsShortFoodNextMoveday()};
}

// ---- Food

void ActionFarmMoveday::ExecuteFood(const FoodCostInfo& cost) {
    // Has to come before the branches below: they swap masters, and AddFood reads the cost of the
    // form the item had at the start.
    AddFood();
    if (cost.foodCostSubTotal <= 0)
        ChangeByFoodFull();
    else if (cost.isFoodFull)
        SubFoodByFoodFull();
    else
        ChangeByFoodShortage();
    FoodUpdate();
}

void ActionFarmMoveday::AddFood() {
    for (const auto& item : tempItems) {
        // Production is a negative cost, so a FoodCost of -5 raises foodAdd by 5.
        if (item->IsAddFoodCost()) foodAdd -= item->FoodCost();
    }
}

void ActionFarmMoveday::SubFoodByFoodFull() {
    for (const auto& item : tempItems) {
        // The cost is added before _ChangeForm, since afterwards FoodCost would be that of the
        // full form.
        if (item->IsSubFoodCost() && item->IsUseFood()) foodSub += item->FoodCost();
        _ChangeForm(item, item->MItem->Info.fullFoodFarmItemId);
    }
}

void ActionFarmMoveday::ChangeByFoodShortage() {
    for (const auto& item : tempItems) {
        if (item->IsUseFood()) _ChangeForm(item, item->MItem->Info.lackFoodFarmItemId);
    }
}

void ActionFarmMoveday::ChangeByFoodFull() {
    for (const auto& item : tempItems) {
        // Hunger is noted before the change. An item is then charged, at its new form's cost, only
        // if this very change ended its hunger; one that keeps its form is skipped.
        const bool wasHungry = item->IsHungry() && !item->IsHunger();
        if (!_ChangeForm(item, item->MItem->Info.fullFoodFarmItemId)) continue;
        if (wasHungry && !item->IsHungry() && !item->IsHunger() && item->IsUseFood() && item->IsGood())
            foodSub += item->FoodCost();
    }
}

bool ActionFarmMoveday::_ChangeForm(const Ref<UserFarmItem>& item, int farmItemId) {
    // The same-id test is needed because ChangeItem answers true, without adding a row, for an
    // item already in that form. ChangeItem also has to run before SetMaster, as it compares the
    // wanted id with the item's present one.
    if (farmItemId == item->farmItemId || !actionFarmResult->ChangeItem(item->assetId, farmItemId, Moveday))
        return false;
    _formsBefore.emplace_back(item, item->farmItemId);
    UserFarmItemManager::SetMaster(item, farmItemId);
    return true;
}

void ActionFarmMoveday::FoodUpdate() {
    // The cut is applied before the sums, so total and change agree: with food 100, foodAdd 20 and
    // a foodSub of 30 after the cut, the row gets 90 and -10.
    foodSub = user->GetCutSubFood(foodSub);
    actionFarmResult->UserUpdateFood(user->food + foodAdd - foodSub, foodAdd - foodSub);
}

// ---- Rules

void ActionFarmMoveday::ChangeFarmItems() {
    for (const auto& item : tempItems) {
        // Asked again with the present id, as feeding may have given the item a form without
        // rules, and tempItems also holds items listed only for their food cost or as companions.
        if (FarmMovedayManager::GetIsFarmItemChangeByChange(item->farmItemId)) ExecuteActionMovedayByChange(item);
    }
}

void ActionFarmMoveday::ExecuteActionMovedayByChange(const Ref<UserFarmItem>& item) {
    const auto rules = MasterDataUtility::GetFarmChanges(item->farmItemId);
    if (rules.empty()) {
        Log::Info(Localize("指定されたマスターデータが存在しない : ") + item->Name());
        throw ActionException(Code::NgMasterNotFound, "Error.");
    }

    // Shared by reference between the conditions and the products, so whatever is evaluated after
    // a counter update sees the new values.
    FarmCounter counter(*item);
    const auto row = Make<UpdateFarmItem>(item->assetId, Moveday, Locate::Farm);
    // A crowded farm must not stop the calendar.
    const Destination here{Locate::Farm, item->posX, item->posY, true};
    const auto holds = [&](const ItemCondition& condition) {
        return ConditionSeason(condition.season) && ConditionRate(condition.rate) &&
               ConditionExpression(condition.Expr, counter, nullptr, item, nullptr);
    };
    WalkRules(rules, holds, [&](const FarmItemChange::ChangeData& rule) {
        // Counters go first: this call sets the result type to Update, which would overwrite the
        // Delete that ExecuteActionChangeItem may set. Added items also get the updated counter.
        ExecuteActionCounterUpdate(*row, rule.ResItem, counter, nullptr, item);
        ExecuteActionChangeItem(*row, rule.ResItem, *item, here, Moveday, UserFarmItemDeletedFlg::Change);
        ExecuteActionAddItem(rule.AddItem, {counter}, Moveday, here);
    });
    // If no rule touched the item itself, the row stays out of the queue, even when products were
    // added.
    if (row->isUpdate) Queue(row);
}

// ---- Companions

void ActionFarmMoveday::RecoverOtomos() {
    for (const auto& item : tempItems) {
        if (const auto otomo = UserFarmItemManager::GetOtomoByItem(item)) RecoverOtomo(*otomo, *item);
    }
}

void ActionFarmMoveday::RecoverOtomo(const UserOtomo& otomo, const UserFarmItem& item) {
    const auto queueRow = [&] {
        const auto row = Make<UpdateFarmItem>(item.assetId, Moveday, Locate::Farm);
        row->objectId = otomo.objectId;
        row->resultTypeOtomo = ResultType::Update;
        Queue(row);
        return row;
    };

    using enum OtomoCondition;
    const OtomoCondition condition = otomo.condition;
    // Forget passes this test and the next one, so such a companion can get two rows, one for
    // health and one for the recovery count. Anorexia gains no health here.
    if (!item.IsHungry() && !item.IsHunger() && (condition == Good || condition == Trauma || condition == Forget)) {
        const auto row = queueRow();
        row->hp = otomo.GetHpAfterAdd(user->recoverHpPerDayCurrent);
        row->addHp = *row->hp - otomo.vitCur;
    }
    if (otomo.MItem && (condition == Anorexia || condition == Forget)) {
        const auto row = queueRow();
        // With a recoverConDayCount of 3, the days that find 0, 1 and 2 raise the count by one,
        // and the day that finds 3 resets it to 0 and sets Good.
        const bool isCured = otomo.recoveryCount >= otomo.MItem->recoverConDayCount;
        row->recoveryCount = isCured ? 0 : otomo.recoveryCount + 1;
        if (isCured) row->condition = Good;
    }
}

}  // namespace MrlApp::Parts
