/*
 * Turns the records of a player's item handling into UpdateFarmItem rows and queues them. Each
 * method looks its item up first and makes its checks before it queues a row, so a record refused
 * by them leaves no half-done change. Selling and deleting share a running balance per asset in
 * ActionFarmTake, because several records may draw on one stack. Selling also adds experience to
 * the user directly, while money and counts travel in the row.
 */
#include "actions/farm/ItemActions.h"

#include "actions/farm/FarmDataManager.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

using Code = MirrelActionResultCode;
using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

Ref<FarmItem> RequireMaster(const UserFarmItem& item) {
    if (const auto master = FarmItemManager::GetFarmItem(item.farmItemId)) return master;
    throw ActionException(
        Code::NgItemNotFound,
        fmt::format(fmt::runtime(Localize("指定されたアイテムが存在しません farmItemId:{}")), item.farmItemId));
}

}  // namespace

void ActionFarmMove::ExecuteActionMove(ActionHistory& record) {
    const auto item = RequireItem(record.assetId);
    const auto row = Make<UpdateFarmItem>(item->assetId, LogActionPlace::Move, record.posX, record.posY, record.dir,
                                          Locate::Unknown, ResultType::Update);
    // A move changes cell and direction but not the place, so the row's own locate stays Unknown
    // and the item's present one is noted here.
    row->locateInfo = item->locate;
    Queue(row);
    Result->SetIsUpdate(true);
}

// A change of place is two rows, first a LocateDelete for the old place and then a LocateInsert
// for the new one. The warehouse count goes down by one only if the item came from there.
void ActionFarmPick::ExecuteActionPick(ActionHistory& record) {
    const auto item = RequireItem(record.assetId);
    const auto removal =
        Make<UpdateFarmItem>(item->assetId, LogActionPlace::Pick, item->locate, ResultType::LocateDelete);
    if (item->locate == Locate::Warehouse) removal->warehouseNum = user->warehouseNum - 1;
    Queue(removal);
    // A record that names no place puts the item on Farm.
    Queue(Make<UpdateFarmItem>(item->assetId, LogActionPlace::Pick, record.posX, record.posY, record.dir,
                               record.locate == Locate::Unknown ? Locate::Farm : record.locate,
                               ResultType::LocateInsert));
    Result->SetIsUpdate(true);
}

void ActionFarmStore::ExecuteActionStore(ActionHistory& record) {
    const auto item = RequireItem(record.assetId);
    // Asks whether one more item would be too many, before either row is queued; otherwise the
    // item could leave its old place without arriving.
    if (GetIsWarehouseOver(RequireMaster(*item), 1)) {
        throw ActionException(
            Code::NgWarehouseFull,
            fmt::format(fmt::runtime(Localize("倉庫がいっぱいなので収納できません farmItemId:{} warehouseNum:{}")),
                        item->farmItemId, user->warehouseNum));
    }
    Queue(Make<UpdateFarmItem>(item->assetId, LogActionPlace::Store, item->locate, ResultType::LocateDelete));
    const auto arrival =
        Make<UpdateFarmItem>(item->assetId, LogActionPlace::Store, Locate::Warehouse, ResultType::LocateInsert);
    arrival->warehouseNum = user->warehouseNum + 1;
    Queue(arrival);
    Result->SetIsUpdate(true);
}

std::optional<std::int16_t> ActionFarmTake::Take(const UserFarmItem& item, int quantity) {
    // The item's quantity is read only at the first call for an asset; later calls go on from the
    // balance. From a stack of 10, taking 4 leaves 6, then asking for 7 gives nothing and keeps
    // the 6, and asking for 6 leaves 0.
    std::int16_t& left = _left.try_emplace(item.assetId, item.quantity).first->second;
    if (quantity < 0 || quantity > left) return std::nullopt;
    // The check above keeps quantity between 0 and left, so the cast to 16 bits loses nothing.
    return left -= static_cast<std::int16_t>(quantity);
}

void ActionFarmSell::ExecuteActionSell(ActionHistory& record) {
    const auto item = RequireItem(record.assetId);
    const int quantity = record.quantity;
    const auto row = Make<UpdateFarmItem>(item->assetId, LogActionPlace::Sell, item->locate);
    const bool isStack = RequireMaster(*item)->Attribute.isQuantity;
    if (isStack) row->quantity = Take(*item, quantity);
    // A stack is refused when Take had too few, a single item when the quantity is not 0 or 1.
    if (isStack ? !row->quantity : quantity < 0 || quantity > 1)
        throw ActionException(Code::NgItemNotFound,
                              fmt::format(fmt::runtime(Localize("不正な指定 quantity:{}")), quantity));
    // A single item has no quantity filled in above and so counts as used up, like a stack that
    // reached 0.
    if (row->quantity.value_or(0) == 0) {
        row->resultType = ResultType::Delete;
        row->deletedFlg = UserFarmItemDeletedFlg::MarketSell;
    }

    const auto data = GameManager::UserData;
    if (const int exp = quantity * data->GetFarmItemAddSellExp(item->assetId); exp > 0) {
        row->addExp = exp;
        // Applied to the user at once, unlike the money below, which goes into the row as gain and
        // new total: 3 sold at 20 each with 100 in hand gives 60 and 160.
        user->exp += exp;
    }
    row->addDeny = quantity * data->GetFarmItemAddDeny(item->assetId);
    row->deny = data->Profile->deny + *row->addDeny;
    row->warehouseNum = user->warehouseNum - quantity;
    row->isUpdate = true;
    Queue(row);
    Result->SetIsUpdate(true);
}

void ActionFarmDelete::ExecuteActionDelete(ActionHistory& record) {
    const auto item = RequireItem(record.assetId);
    const auto row = Make<UpdateFarmItem>(item->assetId, LogActionPlace::Delete, item->locate);
    // Stacks and single items alike go through Take, with no look at the master.
    row->quantity = Take(*item, record.quantity);
    if (!row->quantity) {
        throw ActionException(
            Code::NgItemShortage,
            fmt::format(fmt::runtime(Localize("指定された数よりアイテムの数が少ないです assetId:{} quantity:{}")),
                        item->assetId, record.quantity));
    }
    // What remains of a stack keeps its flag; only a balance of 0 marks the item as thrown away.
    if (row->quantity == 0) row->deletedFlg = UserFarmItemDeletedFlg::Throw;
    Queue(row);
}

}  // namespace MrlApp::Parts
