/*
 * Defines what is on sale in the market and shop, and the replies to viewing and buying. The
 * replies share the Market record, so a purchase also brings fresh stock and prices. They differ
 * in where the goods arrive: as warehouse inserts, as farm items or as updates to farm items.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"
#include "data/enums/ListEnums.h"
#include "data/response/CommonRecords.h"
#include "data/response/Counts.h"
#include "data/response/FarmRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

// A `limit_num` above 0 limits the stock, of which `num` is bought.
struct MarketItem : WireRecord {
    int buy_id = 0;
    int iid = 0;
    int quantity = 0;
    MarketLimitType limit_type{};
    int limit_num = 0;
    int limit_time = 0;
    int num = 0;
    int price = 0;
    int price_org = 0;
    int is_new = 0;
    int is_lock = 0;
    int is_usable = 0;
    int is_use_to = 0;
    int sort_order = 0;
    int sale_time = 0;
    int end_time = 0;
    int unlock_price_jewel = 0;
    int unlock_farm_level = 0;
    int unlock_quest_id = 0;
    FIELDS(buy_id, iid, quantity, limit_type, limit_num, limit_time, num, price, price_org, is_new, is_lock, is_usable,
           is_use_to, sort_order, sale_time, end_time, unlock_price_jewel, unlock_farm_level, unlock_quest_id);
    // Covers amounts and prices; ids, times and the level are not examined. It does not compare
    // num with limit_num: a limit of 5 with 3 bought leaves 2, but 5 with 7 also passes and would
    // give -2, so clamp any remainder.
    void OnAfterDeserialize() const {
        RefuseNegative("a market item", {quantity, limit_num, num, price, price_org, unlock_price_jewel});
    }
};

struct Market : WireRecord {
    int discount_guild = 0;
    int discount_function = 0;
    std::vector<Ref<MarketItem>> items;
    FIELDS(discount_guild, discount_function, items);
};

struct ResponseMarket : ResponseBase {
    Ref<Market> market;
    FIELDS_AFTER(ResponseBase, market);
};

struct ResponseMarketBuy : ResponseBase {
    Ref<Market> market;
    int deny = 0;
    std::vector<Ref<UserWarehouseItemInsert>> warehouse_insert_items;
    FIELDS_AFTER(ResponseBase, market, deny, warehouse_insert_items);
};

struct ResponseMarketBuyFarmPick : ResponseBase {
    Ref<Market> market;
    int deny = 0;
    // Tells where the inserted items belong, since a farm item record has no location field.
    UserFarmItemLocate locate{};
    std::vector<Ref<ResponseUserFarmItem>> farm_insert_items;
    FIELDS_AFTER(ResponseBase, market, deny, locate, farm_insert_items);
};

struct ResponseMarketBuyFarmAttach : ResponseBase {
    Ref<Market> market;
    Ref<UserProfileUpdate> user;
    // Updates to items on the farm, not inserts, so match them by id.
    std::vector<Ref<ResponseUserFarmItem>> farm_update_items;
    FIELDS_AFTER(ResponseBase, market, user, farm_update_items);
};

struct ResponseShop : ResponseBase {
    std::vector<Ref<Banner>> banners;
    Ref<Market> market;
    FIELDS_AFTER(ResponseBase, banners, market);
};

struct ResponseShopBuy : ResponseBase {
    Ref<Banner> banner;
    Ref<Market> market;
    int jewel = 0;
    std::vector<Ref<UserWarehouseItemInsert>> warehouse_insert_items;
    FIELDS_AFTER(ResponseBase, banner, market, jewel, warehouse_insert_items);
    // Checks the jewel number of the purchase itself; the items inside market and the inserts have
    // checks of their own.
    void OnAfterDeserialize() const { RefuseNegative("a shop's purchase", {jewel}); }
};

}  // namespace MrlApp::Types::Response
