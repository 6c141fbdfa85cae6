/*
 * Holds the offers and finds one by its id. The table goes through `indexes`, where the entry at
 * an id is the position of the row in Items, so rows need not stand in the order of their ids. The
 * two lists must change together, or an id leads to the wrong row.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/Expression.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// An offer of the market or the shop.
struct MarketBuy : Object {
    // This jewel price belongs to the opening condition and is separate from the offer's own
    // priceJewel.
    struct OpenConditionData : OpenConditionBase {
        std::int16_t priceJewel = 0;
        std::int16_t farmLevel = 0;
        FIELDS_AFTER(OpenConditionBase, priceJewel, farmLevel);
    };

    using CloseConditionData = CloseConditionBase;

    int marketBuyId = 0;
    int managePeriodId = 0;
    int sortOrder = 0;
    int farmItemId = 0;
    std::int16_t quantity = 0;
    int priceDeny = 0;
    std::int16_t priceJewel = 0;
    std::uint8_t limitType = 0;
    std::uint8_t limitTime = 0;
    std::int16_t limitNum = 0;
    OpenConditionData OpenCond;
    CloseConditionData CloseCond;
    std::string thumbnail;
    bool isSale = false;
    bool isCampaign = false;
    FIELDS(marketBuyId, managePeriodId, sortOrder, farmItemId, quantity, priceDeny, priceJewel, limitType, limitTime,
           limitNum, OpenCond, CloseCond, thumbnail, isSale, isCampaign);
};

struct MarketBuyTable : Object {
    std::vector<Ref<MarketBuy>> Items;
    std::vector<std::int16_t> indexes;
    FIELDS(Items, indexes);

    // Ids start at 1. If indexes[7] is 3, id 7 gives Items[3]; id 0, an id past the end and a
    // negative entry give null.
    Ref<MarketBuy> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

}  // namespace MrlApp::Types::Master
