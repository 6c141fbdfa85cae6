/*
 * Loads the market's listing, buys from it and marks entries as read, with the server deciding
 * each outcome. Every action sends one request and hands the market part of the reply to
 * SetMarket, so the listing is renewed along with the purchase. Bought goods go to the warehouse,
 * are placed at chosen cells, or are attached to an asset named in the request. The two placing
 * actions share _Deploy for the cells and report their changes as UpdateFarmItem rows.
 */
#include "actions/farm/MarketActions.h"

#include "actions/Command.h"
#include "common/Localize.h"
#include "data/response/FarmRecords.h"
#include "data/response/MarketReplies.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

using ChangeType = ActionFarmItemResultType;

void SetMarketItem(UserMarketItem& item, const MarketItem& row) {
    item.BuyId = row.buy_id;
    item.farmItemId = row.iid;
    item.quantity = row.quantity;
    item.limitType = row.limit_type;
    item.limitNum = row.limit_num;
    item.limitTime = row.limit_time;
    item.num = row.num;
    item.price = row.price;
    item.priceOrigin = row.price_org;
    // The reply has a number here, and only 1 counts as new.
    item.isNew = row.is_new == 1;
    item.isLock = row.is_lock;
    item.isUsable = row.is_usable;
    item.isUseTo = row.is_use_to;
    item.sortOrder = row.sort_order;
    item.saleTime = row.sale_time;
    item.endTime = row.end_time;
    item.unlockPriceJewel = row.unlock_price_jewel;
    item.unlockFarmLevel = row.unlock_farm_level;
    item.unlockQuestId = row.unlock_quest_id;
}

// Whether the row is an update or an insert depends on the farm still being in its old state. A
// held item takes over the reply's fid, while one not yet held has its master checked first.
Ref<UpdateFarmItem> AttachChange(const ResponseUserFarmItem& row) {
    const bool isHeld = GameManager::UserData->Farm->IsExist(row.id);
    if (!isHeld) RequireFarmItemMaster(row.fid);
    const auto change =
        Make<UpdateFarmItem>(row.id, LogActionPlace::MarketBuyAttach, row.x, row.y, row.d, UserFarmItemLocate::Farm,
                             isHeld ? ChangeType::Update : ChangeType::Insert);
    if (isHeld) change->farmItemId = row.fid;
    return change;
}

}  // namespace

ActionMarket::ActionMarket() : ActionFarm(GameManager::UserData->Profile, Make<ActionFarmParam>()) {}

// The qualified call goes straight to MirrelAction's version, so an override in ActionFarm does
// not run for market actions.
Routine ActionMarket::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    return MirrelAction::_ASyncExecuteCoroutine(operation);
}

Routine ActionMarket::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseMarket>("sm_market.php");
    // checkServerError is asked only about a refused reply, and the action ends only if it returns
    // true. A refusal that it lets pass still reaches SetMarket.
    if (IsRefused(reply) && checkServerError(reply)) co_return;
    SetMarket(reply->market);
}

void ActionMarket::SetMarket(const Ref<Market>& market) {
    // A reply without a market leaves the listing as it was; otherwise the items are replaced as a
    // whole, not merged.
    if (!market) return;
    userMarket->discountGuild = market->discount_guild;
    userMarket->discountFunction = market->discount_function;
    userMarket->Items = FillEach(market->items, SetMarketItem);
}

Routine ActionMarketBuy::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseMarketBuy>("sm_market_buy.php", {{"id", id}, {"quantity", quantity}});
    checkError(reply);
    SetMarket(reply->market);
    SetWarehouseResult(reply->warehouse_insert_items);
    TakeIfSent(GameManager::UserData->Profile->deny, *reply, reply->deny);
    GameManager::UserData->Profile->SetModify();
    // Saving follows all the changes above, so that the new goods and the new balance are in what
    // is written.
    SaveFarm();
    SaveProfile();
    Result->SetOk();
}

void ActionMarketBuy::SetWarehouseResult(const std::vector<Ref<UserWarehouseItemInsert>>& rows) {
    // Adds to the bought items already listed; it does not clear them first.
    for (const auto* row : NonNull(rows)) userMarket->BuyItems.push_back(Make<BuyItem>(row->id, row->fid, row->q));
    UserDataResponse::SetUserWarehouse(rows);
    // Has to follow SetUserWarehouse, or the count would be taken without the new rows.
    GameManager::UserData->UpdateWarehouseNum(true);
}

// Works on a copy of the list, so a second call does not add the positions twice. It runs while
// the request's arguments are built, which means that a malformed position throws before anything
// is sent.
std::string ActionMarketBuyFarmPick::_Deploy() const {
    RequestMarketBuyFarmPick info;
    info.items = items;
    for (const auto& row : positions) {
        // Guards the fixed reads of row[0] to row[2] below.
        if (CountOf(row) != NumPosElement) {
            throw ActionException(MirrelActionResultCode::NgParameterError, 0,
                                  fmt::format(fmt::runtime(Localize("配置設定の要素数が不正です:{}")), row.size()));
        }
        info.items.push_back(Make<RequestMarketBuyFarmPickItem>(row[0], row[1], row[2]));
    }
    return ToJson(info);
}

Routine ActionMarketBuyFarmPick::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseMarketBuyFarmPick>(
        "sm_market_buy_farm_pick.php", {{"id", id}, {"locate", locate}, {"deploy", _Deploy()}});
    checkError(reply);
    SetMarket(reply->market);
    TakeIfSent(GameManager::UserData->Profile->deny, *reply, reply->deny);
    // The server may name another place than the one asked for. This must precede the loop, which
    // uses locate for both the new items and their rows.
    TakeIfSent(locate, *reply, reply->locate);
    for (const auto* row : NonNull(reply->farm_insert_items)) {
        const auto master = Utility::GetItemData(row->fid);
        // An item without master data is left out of the farm and of the result alike: three rows
        // with one unknown fid give two items and two rows.
        if (!master) continue;
        GameManager::UserData->Farm->Add(Make<UserFarmItem>(*row, master, locate));
        actionFarmResult->updateFarmItems.push_back(Make<UpdateFarmItem>(row->id, LogActionPlace::MarketBuyPick, row->x,
                                                                         row->y, row->d, locate, ChangeType::Insert));
    }
    actionFarmResult->SetResultOnly();
    Result->SetOk();
}

// Unlike the pick, which adds each item to the farm itself, this one leaves storing to
// SetUserFarmItems, since the reply can hold changed items as well as new ones.
Routine ActionMarketBuyFarmAttach::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseMarketBuyFarmAttach>(
        "sm_market_buy_farm_attach.php", {{"id", id}, {"uid", assetId}, {"deploy", _Deploy()}});
    checkError(reply);
    // Before the reply is applied, while new items can still be told from held ones.
    for (const auto* row : NonNull(reply->farm_update_items))
        actionFarmResult->updateFarmItems.push_back(AttachChange(*row));
    SetMarket(reply->market);
    UserDataResponse::SetUserProfile(reply->user);
    UserDataResponse::SetUserFarmItems(reply->farm_update_items);
    actionFarmResult->SetResultOnly();
    Result->SetOk();
}

// The command is taken by value, so the string lives in the coroutine's own frame while the
// request is awaited. The reply brings a full market, which replaces the listing and with it the
// marks for new entries.
Routine ActionMarketRead::_MarkRead(std::string command) {
    const auto reply = co_await Send<ResponseMarket>(command, {{"ids", JoinIds(idList)}});
    checkError(reply);
    SetMarket(reply->market);
    Result->SetOk();
}

}  // namespace MrlApp::Parts
