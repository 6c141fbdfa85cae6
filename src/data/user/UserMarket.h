#pragma once

#include "common/Prelude.h"
#include "data/enums/ListEnums.h"

namespace MrlApp::Types {

// An offer of the market or the shop.
struct UserMarketItem : Object {
    int BuyId = 0;
    int farmItemId = 0;
    int quantity = 0;
    MarketLimitType limitType{};
    int limitNum = 0;
    int limitTime = 0;
    int num = 0;
    int price = 0;
    int priceOrigin = 0;
    bool isNew = false;
    int isLock = 0;
    int isUsable = 0;
    int isUseTo = 0;
    int sortOrder = 0;
    int saleTime = 0;
    int endTime = 0;
    int unlockPriceJewel = 0;
    int unlockFarmLevel = 0;
    int unlockQuestId = 0;
    FIELDS(BuyId, farmItemId, quantity, limitType, limitNum, limitTime, num, price, priceOrigin, isNew, isLock,
           isUsable, isUseTo, sortOrder, saleTime, endTime, unlockPriceJewel, unlockFarmLevel, unlockQuestId);

    bool IsLimited() const { return limitNum > 0; }
    // What is left of a limited stock. The server may count more sales than the limit.
    int StockLeft() const { return std::max(limitNum - num, 0); }
};

// A purchase as it landed.
struct BuyItem : Object {
    int assetId = 0;
    int farmItemId = 0;
    int quantity = 0;
    FIELDS(assetId, farmItemId, quantity);

    BuyItem() = default;
    BuyItem(int assetId, int farmItemId, int quantity) : assetId(assetId), farmItemId(farmItemId), quantity(quantity) {}
};

struct UserMarket : Object {
    int discountGuild = 0;
    int discountFunction = 0;
    std::vector<Ref<UserMarketItem>> Items;
    std::vector<Ref<BuyItem>> BuyItems;
    FIELDS(discountGuild, discountFunction, Items, BuyItems);
};

}  // namespace MrlApp::Types
