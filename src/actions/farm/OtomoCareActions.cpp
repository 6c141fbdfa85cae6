/*
 * Turns care records into queued UpdateFarmItem rows, for the two cares by a tap and for an item
 * used on a companion. A tap care checks the companion, takes its working copy, fills a row, works
 * out the AP and ends in Commit, which changes the user and the copy and queues the row. Refusals
 * are exceptions thrown before Commit, so a refused record queues nothing. The item path keeps no
 * working copy and queues two rows, one for the item spent and one for the companion.
 */
#include "actions/farm/OtomoCareActions.h"

#include "actions/farm/FarmDataManager.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/ItemFunction.h"
#include "data/master/Otomo.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

using Code = MirrelActionResultCode;
using ResultType = ActionFarmItemResultType;

// The message is localized here, so callers pass the plain text as the key. Callers rely on this
// not returning: they use the checked value straight afterwards.
[[noreturn]] void Refuse(Code code, std::string_view message, int assetId, int objectId, std::string_view more = {}) {
    throw ActionException(code, fmt::format("{} assetId:{} objectId:{}{}", Localize(message), assetId, objectId, more));
}

Ref<UserFarmItem> RequireForUse(int assetId) {
    if (const auto item = UserFarmItemManager::GetItem(assetId)) return item;
    throw ActionException(Code::NgItemNotFound,
                          fmt::format(fmt::runtime(Localize("指定されたアイテムが存在しない assetId:{}")), assetId));
}

}  // namespace

// Goes from the farm item to the companion through objectId. MItem is checked here as well because
// both cares read their costs and exp from it without a check of their own.
Ref<UserOtomo> ActionFarmOtomoCare::RequireOtomo(int assetId) {
    const auto item = RequireItem(assetId);
    if (!item->IsOtomo())
        throw ActionException(
            Code::NgItemIsNotOtomo,
            fmt::format(fmt::runtime(Localize("指定されたアイテムはおともではありません assetId:{}")), assetId));
    const auto otomo = GameManager::UserData->Otomo->GetOtomo(item->objectId);
    if (!otomo || !otomo->MItem)
        Refuse(Code::NgOtomoNotFound, "指定されたおともが存在しません", assetId, item->objectId);
    return otomo;
}

// The first request for an objectId finds an empty Ref in the map and fills it with a copy; later
// ones get that same copy. The reference stays good because the map owns the copy and no entry is
// removed or replaced.
UserOtomo& ActionFarmOtomoCare::WorkingCopy(const Ref<UserOtomo>& otomo) {
    Ref<UserOtomo>& copy = UserOtomos[otomo->objectId];
    if (!copy) copy = Make<UserOtomo>(*otomo);
    return *copy;
}

Ref<UpdateFarmItem> ActionFarmOtomoCare::MakeRow(const UserOtomo& otomo, int assetId, LogActionPlace log) {
    const auto row = Make<UpdateFarmItem>(assetId, log, RequireItem(assetId)->locate);
    row->objectId = otomo.objectId;
    row->resultTypeOtomo = ResultType::Update;
    return row;
}

// The cost is signed, and a negative one is a gain. With 3 AP a cost of 5 is refused, while a cost
// of -2 sets addAp to 2. On another's farm a cost of 5 leaves addAp empty, which Commit counts as
// 0. The row needs its objectId by now for the message.
void ActionFarmOtomoCare::SetApCost(UpdateFarmItem& row, const ActionHistory& record, int cost) const {
    if (!record.isMyFarm && cost >= 0) return;
    if (user->ap < cost) Refuse(Code::NgApShortage, "APが足りません", row.assetId, *row.objectId);
    row.addAp = -cost;
}

// Copies only what the row has set, so one method serves both cares: an empty hp or recoveryCount,
// or an Unknown condition, leaves the working copy as it was.
void ActionFarmOtomoCare::Commit(const Ref<UpdateFarmItem>& row, UserOtomo& working, int exp) {
    if (exp > 0) {
        row->addExp = Utility::GetAddExp(user, exp);
        row->isUpdate = true;
        user->exp += *row->addExp;
    }
    user->ap += row->addAp.value_or(0);
    if (row->hp) working.vitCur = *row->hp;
    if (row->recoveryCount) working.recoveryCount = static_cast<std::int16_t>(*row->recoveryCount);
    if (row->condition != OtomoCondition::Unknown) working.condition = row->condition;
    Queue(row);
    Result->SetIsUpdate(true);
}

void ActionFarmOtomoRecoverHP::ExecuteActionOtomoRecoverHP(ActionHistory& record) {
    const auto otomo = RequireOtomo(record.assetId);
    if (otomo->IsHpMax()) Refuse(Code::NgNotMached, "指定されたおとものHPは最大です", record.assetId, otomo->objectId);

    UserOtomo& working = WorkingCopy(otomo);
    const auto row = MakeRow(working, record.assetId, LogActionPlace::OtomoRecoverHP);
    row->hp = working.GetHpAfterAdd(user->recoverHpPerCareCurrent);
    // The gain is taken before Commit overwrites vitCur; after that the difference would be 0.
    row->addHp = *row->hp - working.vitCur;
    if (working.condition == OtomoCondition::Weak && working.IsHpHalf(*row->hp)) row->condition = OtomoCondition::Good;

    SetApCost(*row, record, otomo->MItem->recoverHpFarmApCost);
    // A gain is cut to the room left: at 19 AP of 20, a gain of 3 becomes 1.
    if (row->addAp) row->addAp = std::min(*row->addAp, user->ApMax() - user->ap);
    Commit(row, working, otomo->MItem->recoverHpAddFarmExp);
}

void ActionFarmOtomoRecoverCondition::ExecuteActionOtomoRecoverCondition(ActionHistory& record) {
    const auto otomo = RequireOtomo(record.assetId);
    if (otomo->condition != OtomoCondition::Trauma) {
        Refuse(Code::NgNotMached, "指定されたおともはトラウマ状態ではありません", record.assetId, otomo->objectId,
               Format::Fill(" condition:{0}", otomo->condition));
    }

    UserOtomo& working = WorkingCopy(otomo);
    const auto row = MakeRow(working, record.assetId, LogActionPlace::OtomoRecoverCondition);
    // With a recoverConDayCount of 3, counts 0 and 1 become 1 and 2; at 2 the sum reaches 3, so
    // the count returns to 0 and the condition becomes Good.
    const bool isCured = working.recoveryCount + 1 >= otomo->MItem->recoverConDayCount;
    row->recoveryCount = isCured ? 0 : working.recoveryCount + 1;
    if (isCured) row->condition = OtomoCondition::Good;

    SetApCost(*row, record, otomo->MItem->recoverConFarmApCost);
    // Unlike the HP care, a gain that does not fit is refused whole: 19 AP plus 3 with a maximum
    // of 20 throws.
    if (row->addAp && user->ap + *row->addAp > user->ApMax())
        Refuse(Code::NgApOver, "APが最大です", record.assetId, otomo->objectId);
    Commit(row, working, otomo->MItem->recoverConAddFarmExp);
}

void ActionFarmUseItemToOtomo::ExecuteActionUseItemToOtomo(ActionHistory& record) {
    const auto item = RequireForUse(record.assetId);
    const auto use = Utility::GetUseData(item->MItem);
    if (!use || !use->isFarm) {
        throw ActionException(
            Code::NgNotUsed,
            fmt::format(fmt::runtime(Localize(
                            "指定されたアイテムは{}おともに使用できない assetId:{} farmItemId:{} farmItemId:{}")),
                        use ? Localize("牧場で") : "", item->assetId, item->farmItemId,
                        item->MItem ? item->MItem->Info.farmItemUseId : -1));
    }

    // The second id names the farm item that stands for the companion. The cast is to a reference,
    // so a record of another type throws std::bad_cast.
    const auto body = RequireForUse(dynamic_cast<const ActionHistoryUseItemToOtomo&>(record).assetId2);
    if (!body->IsOtomo())
        throw ActionException(
            Code::NgOtomoNotFound,
            fmt::format(fmt::runtime(Localize("指定されたアイテムはおともではない assetId:{}")), body->assetId));
    const auto otomo = GameManager::UserData->Otomo->GetOtomo(body->objectId);
    if (!otomo)
        throw ActionException(
            Code::NgOtomoNotFound,
            fmt::format(fmt::runtime(Localize("指定されたおともが存在しない objectId:{}")), body->objectId));
    UseItemToOtomo(use, *item, *body, *otomo);
}

void ActionFarmUseItemToOtomo::UseItemToOtomo(const Ref<FarmItemUse>& use, const UserFarmItem& item,
                                              const UserFarmItem& body, const UserOtomo& otomo) {
    // Starts as a deletion; an item with a quantity is turned into an update below, so a stack of
    // 5 becomes a row with 4.
    const auto spent = Make<UpdateFarmItem>(item.assetId, LogActionPlace::UseItem, item.locate, ResultType::Delete);
    spent->warehouseNum = user->warehouseNum - 1;
    if (item.MItem->Attribute.isQuantity) {
        spent->resultType = ResultType::Update;
        spent->quantity = static_cast<std::int16_t>(item.quantity - 1);
    } else {
        spent->deletedFlg = UserFarmItemDeletedFlg::ItemUse;
    }
    Queue(spent);

    // The item works on a copy, so the old vitCur is still there to give addHp as a difference.
    const auto after = Make<UserOtomo>(otomo);
    OtomoUtility::UseCareItem(use, after, true);
    const auto cared = Make<UpdateFarmItem>(body.assetId, LogActionPlace::UseItem, body.locate, ResultType::Update);
    cared->resultTypeOtomo = ResultType::Update;
    cared->objectId = otomo.objectId;
    cared->hp = after->vitCur;
    cared->addHp = after->vitCur - otomo.vitCur;
    cared->condition = after->condition;
    Queue(cared);
    Result->SetIsUpdate(true);
}

}  // namespace MrlApp::Parts
