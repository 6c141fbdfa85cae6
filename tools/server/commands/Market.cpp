// The market sells for money and the shop for gems. An offer with a price in gems is the shop's.

#include "data/master/ManagePeriod.h"
#include "data/master/MarketBuy.h"
#include "data/response/MarketReplies.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"
#include "server/game/Farms.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

using Offer = Master::MarketBuy;

// The most units one sale may have; Sell refuses more, whatever the offer's own limit.
constexpr int MaxUnits = 999;
constexpr int SecondsPerHour = 60 * 60;

// What the player has seen and bought, with one entry for each offer that _EntryOf was ever asked
// about, in both stores alike.
struct Purchases : Object {
    static constexpr auto PartName = "purchases";

    struct Entry {
        int offer = 0;
        // Set by buying the offer or by MarkSeen. A restock does not clear it.
        bool isSeen = false;
        // Since the last restock.
        int bought = 0;
        // When bought goes back to 0. It is 0 itself while nothing has been bought since the last
        // restock, and for offers that never restock.
        int restockTime = 0;
        FIELDS(offer, isSeen, bought, restockTime);
    };

    std::vector<Entry> entries;
    FIELDS(entries);
};

// The record in the field "deploy": the cells to place purchases on. The number of cells is also
// the number of units bought.
struct Deployment : Object {
    std::vector<Cell> items;
    FIELDS(items);
};

// One of the two stores, as one player finds it.
class Stall {
public:
    Stall(Request& request, DataType currency) : player(request), _currency(currency) {}

    // Shows only offers that are both on sale and unlocked. Though const, it may change the
    // player's purchases, since _Row goes through _EntryOf, which adds missing entries and carries
    // out restocks that are due.
    Ref<Market> List() const {
        const auto market = Make<Market>();
        for (const auto& offer : Masters().Markets->Items) {
            if (_IsOffered(*offer) && _IsUnlocked(*offer)) market->items.push_back(_Row(*offer));
        }
        return market;
    }

    // Takes the stock and the price of the offer in the field "id".
    const Offer& Sell(int units) const {
        const auto offer = Masters().Markets->GetItem(player.request.Int("id"));
        // The null test must stay first, as _IsOffered reads the offer. An offer of the other
        // store is refused here too, because its currency differs.
        if (!offer || !_IsOffered(*offer)) Refuse(ResponseCode::NgMarketNotExist, "That is not on sale.");
        if (!_IsUnlocked(*offer)) Refuse(ResponseCode::NgMarketLock, "That is not on sale yet.");
        if (units < 1 || units > MaxUnits) Refuse(ResponseCode::NgMarketQuantityInvalid, "That many cannot be bought.");

        Purchases::Entry& entry = _EntryOf(*offer);
        entry.isSeen = true;
        // The wait starts with the first purchase after a restock, so this must run before units
        // are added; later purchases keep the time already set.
        if (entry.bought == 0) entry.restockTime = _NextRestock(*offer);
        entry.bought += units;
        // A limitNum of 0 means no limit. With a limit of 5 and 3 bought already, 2 more pass and
        // 3 more are refused, as 6 is over 5.
        if (offer->limitNum > 0 && entry.bought > offer->limitNum)
            Refuse(ResponseCode::NgMarketLimitOver, "There are not that many left.");
        // The price is for one unit, whatever number of items the unit holds: 3 units at 50 cost
        // 150.
        player.Pay({_currency, 1, _PriceOf(*offer) * units},
                   {JewelUsePlace::OutgoBuy, ItemMaster(offer->farmItemId).Info.CommonName()});
        return *offer;
    }

    // The field "quantity" counts units, while the offer's quantity is the items in each: 2 units
    // of 5 put 10 in the warehouse. For a companion the returned list is empty.
    OwnedItems SellToWarehouse() const {
        const int units = player.request.Int("quantity");
        const Offer& offer = Sell(units);
        player.RequireRoom(offer.farmItemId, offer.quantity * units);
        if (!ItemMaster(offer.farmItemId).IsOtomo()) return player.AddItem(offer.farmItemId, offer.quantity * units);
        // A purchase's reply has no place for a companion's record.
        player.Send({DataType::Farm, offer.quantity * units, offer.farmItemId});
        return {};
    }

    // Ids that match no offer are skipped. Whether an offer is on sale or belongs to this store is
    // not checked.
    void MarkSeen(const std::vector<int>& ids) const {
        for (const int id : ids) {
            if (const auto offer = Masters().Markets->GetItem(id)) _EntryOf(*offer).isSeen = true;
        }
    }

    const Player player;

private:
    // A price in gems above 0 makes the offer the shop's even if it has a price in money as well,
    // so no offer is in both stores.
    bool _IsOffered(const Offer& offer) const {
        const DataType currency = offer.priceJewel > 0 ? DataType::Jewel : DataType::Deny;
        return offer.farmItemId > 0 && currency == _currency && Utility::IsValidManagePeriod(offer.managePeriodId);
    }
    bool _IsUnlocked(const Offer& offer) const { return player.profile.level >= offer.OpenCond.farmLevel; }
    int _PriceOf(const Offer& offer) const { return _currency == DataType::Jewel ? offer.priceJewel : offer.priceDeny; }

    // Works out the restock time for a purchase made now. For a daily limit, a limitTime of 0
    // counts as 1 day; for an hourly one, 2 gives now plus 7200 seconds. Other kinds give 0, which
    // _EntryOf takes as never.
    int _NextRestock(const Offer& offer) const {
        switch (static_cast<MarketLimitType>(offer.limitType)) {
            case MarketLimitType::Day: return DayOf(player.request.now, std::max<int>(offer.limitTime, 1));
            case MarketLimitType::Time: return player.request.now + offer.limitTime * SecondsPerHour;
            default: return 0;
        }
    }

    // Finds the player's entry for the offer, or adds an empty one. The reference points into a
    // vector, so don't hold it across a call for another offer: adding an entry may move them all.
    Purchases::Entry& _EntryOf(const Offer& offer) const {
        auto& entries = player.Part<Purchases>().entries;
        const auto entry = std::ranges::find(entries, offer.marketBuyId, &Purchases::Entry::offer);
        if (entry == entries.end()) return entries.emplace_back(Purchases::Entry{.offer = offer.marketBuyId});
        // Restocking happens here, when the entry is next looked at, and no timer is involved. A
        // time equal to now is already due. Clearing both fields lets the next Sell set a new
        // time.
        if (entry->restockTime > 0 && entry->restockTime <= player.request.now) entry->bought = entry->restockTime = 0;
        return *entry;
    }

    // Must be given a offer that passed both checks in List, since it repeats neither of them.
    Ref<MarketItem> _Row(const Offer& offer) const {
        const Purchases::Entry& entry = _EntryOf(offer);
        const auto row = Make<MarketItem>();
        row->buy_id = offer.marketBuyId;
        row->iid = offer.farmItemId;
        row->quantity = offer.quantity;
        row->limit_type = static_cast<MarketLimitType>(offer.limitType);
        row->limit_num = offer.limitNum;
        // A point in time, not a length; 0 until something has been bought.
        row->limit_time = entry.restockTime;
        row->num = entry.bought;
        // Both prices are the same, so no row shows a reduction.
        row->price = row->price_org = _PriceOf(offer);
        // Goods the player holds or ever had are nothing new to them, wherever they came from.
        row->is_new = !entry.isSeen && !player.Knows(offer.farmItemId);
        row->is_usable = MasterDataUtility::IsUsable(offer.farmItemId);
        row->is_use_to = MasterDataUtility::IsUseTo(offer.farmItemId);
        row->sort_order = offer.sortOrder;
        row->unlock_farm_level = offer.OpenCond.farmLevel;
        // Without a valid period, sale_time and end_time keep their defaults.
        if (Utility::IsValidIdManagePeriodId(offer.managePeriodId)) {
            const auto period = Utility::GetManagePeriodData(offer.managePeriodId);
            row->sale_time = period->trueSTime;
            row->end_time = period->trueETime;
        }
        return row;
    }

    // Not read by name; as a member it lasts as long as the Stall, and so through each lookup its
    // methods make.
    const ClientRules _rules;
    const DataType _currency;
};

// The currency picks the store and Reply the type its answer has; both list commands use this.
template <class Reply, DataType currency>
Ref<Reply> List(Request& request) {
    const auto reply = Make<Reply>();
    reply->market = Stall(request, currency).List();
    return reply;
}

// Marks first and lists afterwards, so the offers just read no longer come back as new. The two
// Stalls share their state through the player's Purchases.
template <DataType currency>
Ref<ResponseMarket> Read(Request& request) {
    Stall(request, currency).MarkSeen(request.IntList("ids"));
    return List<ResponseMarket, currency>(request);
}

// The sale must come before the list and the balance are read, or the reply would show the stock
// and money from before it.
Ref<ResponseMarketBuy> BuyAtMarket(Request& request) {
    const Stall market(request, DataType::Deny);
    const auto reply = Make<ResponseMarketBuy>();
    Replies::AddItems(reply->warehouse_insert_items, market.SellToWarehouse());
    reply->market = market.List();
    reply->deny = market.player.profile.deny;
    return reply;
}

// The same order as in BuyAtMarket, with gems as the currency and the balance.
Ref<ResponseShopBuy> BuyAtShop(Request& request) {
    const Stall shop(request, DataType::Jewel);
    const auto reply = Make<ResponseShopBuy>();
    Replies::AddItems(reply->warehouse_insert_items, shop.SellToWarehouse());
    reply->market = shop.List();
    reply->jewel = shop.player.profile.jewel;
    return reply;
}

// Sells one unit for each cell and puts each on the land there.
OwnedItems SellAndPlace(const Stall& market, UserFarmItemLocate locate, const std::vector<Cell>& cells) {
    // No cells at all means 0 units, which Sell refuses.
    const Offer& offer = market.Sell(CountOf(cells));
    // Each cell takes one item, so an offer with several items to a unit cannot be sold this way.
    if (offer.quantity != 1 || !ItemMaster(offer.farmItemId).Attribute.isShift)
        Refuse(ResponseCode::NgMarketShiftInvalid, "That cannot be placed straight away.");
    OwnedItems placed;
    for (const Cell& cell : cells) {
        // Checked cell by cell, so every cell is tested with the earlier ones already placed.
        if (!IsOnOwnLand(market.player, locate, offer.farmItemId, cell))
            Refuse(ResponseCode::NgMarketPosInvalid, "That place is not on your land.");
        placed.push_back(market.player.PlaceItem(offer.farmItemId, locate, cell));
    }
    return placed;
}

// Several units may be bought at once, one for each cell, and all go to the same locate, which the
// reply repeats.
Ref<ResponseMarketBuyFarmPick> BuyAndPlace(Request& request) {
    const Stall market(request, DataType::Deny);
    const auto locate = static_cast<UserFarmItemLocate>(request.Int("locate"));
    const auto reply = Make<ResponseMarketBuyFarmPick>();
    Replies::AddItems(reply->farm_insert_items,
                      SellAndPlace(market, locate, request.Record<Deployment>("deploy")->items));
    reply->market = market.List();
    reply->deny = market.player.profile.deny;
    reply->locate = locate;
    return reply;
}

// The purchase is placed beside an item of the player's farm, which the reply names too, as it stands.
Ref<ResponseMarketBuyFarmAttach> BuyAndAttach(Request& request) {
    const Stall market(request, DataType::Deny);
    const auto target = market.player.Item(request.Int("uid"), UserFarmItemLocate::Farm);
    const std::vector<Cell> cells = request.Record<Deployment>("deploy")->items;
    // Tested before the sale, so nothing is bought when the count is wrong.
    if (CountOf(cells) != 1) Refuse(ResponseCode::NgMarketQuantityInvalid, "One is attached at a time.");

    const auto reply = Make<ResponseMarketBuyFarmAttach>();
    // The target is added first, so it stands before the purchase in the same list.
    Replies::AddItems(reply->farm_update_items, {target});
    Replies::AddItems(reply->farm_update_items, SellAndPlace(market, UserFarmItemLocate::Farm, cells));
    reply->market = market.List();
    reply->user = Replies::ShortProfile(market.player);
    return reply;
}

const Command MarketCommand("sm_market.php", List<ResponseMarket, DataType::Deny>);
// Both read commands answer with a ResponseMarket, the shop's included; only the currency differs.
const Command MarketReadCommand("sm_market_read.php", Read<DataType::Deny>);
const Command MarketBuyCommand("sm_market_buy.php", BuyAtMarket);
const Command MarketPlaceCommand("sm_market_buy_farm_pick.php", BuyAndPlace);
const Command MarketAttachCommand("sm_market_buy_farm_attach.php", BuyAndAttach);
const Command ShopCommand("sm_shop.php", List<ResponseShop, DataType::Jewel>);
const Command ShopReadCommand("sm_shop_read.php", Read<DataType::Jewel>);
const Command ShopBuyCommand("sm_shop_buy.php", BuyAtShop);

}  // namespace

}  // namespace Server
