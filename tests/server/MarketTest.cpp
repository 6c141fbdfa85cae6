/*
 * Plays a freshly registered player against the market, the jewel shop and the farm placing
 * commands, and compares the replies with what later requests and control lines report. Prices,
 * limits and item ids are mostly read from the market listing, so the expected sums follow the
 * master data. Control lines set up money, level and stock before a purchase. Their order matters,
 * since purchases, gifts and skipped time carry over to the later steps of the same test.
 */
#include "data/response/FarmReplies.h"
#include "data/response/JewelReplies.h"
#include "data/response/MarketReplies.h"
#include "data/user/RecordLists.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;

// Offers of the sample game.
constexpr int Carrot = 1, Tomato = 3, Fence = 30, Timber = 55, DailyFertiliser = 60, Tea = 1001, Bunny = 1023;

struct StandInMarket : Testing::WireTest {
    StandInMarket() { Register(); }

    static Fields Order(int offer, int units) {
        return {{"id", std::to_string(offer)}, {"quantity", std::to_string(units)}};
    }
    // Cells are bare JSON objects joined by commas; the items array is put around them here. One
    // cell or several can therefore be passed as a single string.
    static Fields Placing(int offer, const std::string& cells, const char* locate = "3") {
        return {{"id", std::to_string(offer)}, {"locate", locate}, {"deploy", R"({"items":[)" + cells + "]}"}};
    }
    // Asks for the market again at each call, so price, is_new and num are current. The result is
    // empty when the offer is not listed, so dereference it only for an offer known to be there.
    Ref<MarketItem> Listed(int offer) {
        return FirstWhere(Post<ResponseMarket>("sm_market")->market->items,
                          [&](const MarketItem& item) { return item.buy_id == offer; });
    }
};

TEST_F(StandInMarket, MoneyGoesAndGoodsArrive) {
    Control("do money 1000");
    const auto first = Post<ResponseMarketBuy>("sm_market_buy", Order(Timber, 2));
    const auto second = Post<ResponseMarketBuy>("sm_market_buy", Order(Timber, 1));
    // The second purchase joins the stack of the first: same id, and 2 + 1 = 3 units.
    EXPECT_EQ(second->warehouse_insert_items.at(0)->id, first->warehouse_insert_items.at(0)->id);
    EXPECT_EQ(second->warehouse_insert_items.at(0)->q, 3);

    const auto fences = Post<ResponseMarketBuyFarmPick>("sm_market_buy_farm_pick",
                                                        Placing(Fence, R"({"x":80,"y":100},{"x":103,"y":101,"d":1})"));
    // Three timbers came from the two earlier orders and two fences from this one, all paid out of
    // the same 1000.
    EXPECT_EQ(fences->deny, 1000 - 3 * Listed(Timber)->price - 2 * Listed(Fence)->price);
    EXPECT_EQ(ToJson(Post<ResponseFarm>("sm_user_farm")->farm_items.back()), ToJson(fences->farm_insert_items.at(1)));
}

// The purchase stands at the one cell given, beside the target, and the reply names both; what cannot be done
// is refused, and the money stays.
TEST_F(StandInMarket, AnAttachPlacesOneBesideItsTargetAndNamesBoth) {
    Control("do money 1000");
    const int target = Post<ResponseMarketBuyFarmPick>("sm_market_buy_farm_pick", Placing(Fence, R"({"x":80,"y":100})"))
                           ->farm_insert_items.at(0)
                           ->id;
    const auto attaching = [&](int offer, int uid, const std::string& cells) {
        return Fields{
            {"id", std::to_string(offer)}, {"uid", std::to_string(uid)}, {"deploy", R"({"items":[)" + cells + "]}"}};
    };
    ExpectRefusal(Code::NgItemNotFound, "sm_market_buy_farm_attach", attaching(Fence, 777777, R"({"x":82,"y":100})"));
    // An attach takes a single cell; two are refused even though the target exists.
    ExpectRefusal(Code::NgMarketQuantityInvalid, "sm_market_buy_farm_attach",
                  attaching(Fence, target, R"({"x":82,"y":100},{"x":84,"y":100})"));
    ExpectRefusal(Code::NgMarketShiftInvalid, "sm_market_buy_farm_attach",
                  attaching(Timber, target, R"({"x":82,"y":100})"));
    ExpectRefusal(Code::NgMarketPosInvalid, "sm_market_buy_farm_attach",
                  attaching(Fence, target, R"({"x":103,"y":101})"));

    const auto reply =
        Post<ResponseMarketBuyFarmAttach>("sm_market_buy_farm_attach", attaching(Fence, target, R"({"x":82,"y":100})"));
    ASSERT_EQ(reply->farm_update_items.size(), 2u);
    EXPECT_EQ(reply->farm_update_items[0]->id, target);
    EXPECT_EQ(reply->farm_update_items[1]->x, 82);
    // Two fences are paid for, the target and the attached one. A refused attempt that had charged
    // anything would show up here.
    EXPECT_EQ(reply->user->deny, 1000 - 2 * Listed(Fence)->price);
    EXPECT_EQ(ToJson(Post<ResponseFarm>("sm_user_farm")->farm_items.back()), ToJson(reply->farm_update_items[1]));
}

// The control line that journeys compare the warehouse and the farm with.
TEST_F(StandInMarket, StockCountsTheWarehouseAndTheFarm) {
    // Reads the number before the given character: "12/150" with '/' gives 12. The fence line is
    // first cut after "0 stored, ", so the count relies on no fences lying in the warehouse at the
    // start.
    const auto number = [](const std::string& text, char end) { return std::stoi(text.substr(0, text.find(end))); };
    const int stored = number(Control("stock"), '/');
    const int fences = number(Control("stock 5001").substr(std::string("0 stored, ").size()), ' ');
    Control("do money 1000");
    Post("sm_market_buy", Order(Timber, 2));
    Post("sm_market_buy_farm_pick", Placing(Fence, R"({"x":80,"y":100},{"x":82,"y":100})"));
    // Stock goes by item id, not by offer id: offer 55 arrives as item 7301, and the fences of
    // offer 30 count as item 5001.
    EXPECT_EQ(Control("stock 7301"), "2 stored, 0 placed");
    EXPECT_EQ(Control("stock 5001"), fmt::format("0 stored, {} placed", fences + 2));
    // Units are counted, not stacks, so two timbers add 2. The fences went straight to the farm
    // and take no room.
    EXPECT_EQ(Control("stock"), fmt::format("{}/150", stored + 2));
}

TEST_F(StandInMarket, ARefusalChangesNothing) {
    ExpectRefusal(Code::NgMarketNotExist, "sm_market_buy", Order(Tea, 1));
    ExpectRefusal(Code::NgMarketLock, "sm_market_buy", Order(Tomato, 1));
    // These fail on the quantity itself. The 100 ordered next passes that check and fails on money
    // instead.
    for (const int units : {-1, 0, 1000})
        ExpectRefusal(Code::NgMarketQuantityInvalid, "sm_market_buy", Order(Carrot, units));
    ExpectRefusal(Code::NgDenyShortage, "sm_market_buy", Order(Carrot, 100));
    // The jewel shop knows the offer that sm_market_buy has just refused as not existing, so here
    // it is the jewels that fall short.
    ExpectRefusal(Code::Ng_jewel_shortage, "sm_shop_buy", Order(Tea, 100));
    ExpectRefusal(Code::NgMarketShiftInvalid, "sm_market_buy_farm_pick", Placing(Timber, R"({"x":80,"y":100})"));
    // MoneyGoesAndGoodsArrive places fences on these same two cells, but with "d":1 on the second.
    // Without it that cell is refused, and the good first cell does not save the order.
    ExpectRefusal(Code::NgMarketPosInvalid, "sm_market_buy_farm_pick",
                  Placing(Fence, R"({"x":80,"y":100},{"x":103,"y":101})"));
    // The cell is one that other tests place on with the default locate; the 9 alone makes it
    // invalid.
    ExpectRefusal(Code::NgMarketPosInvalid, "sm_market_buy_farm_pick", Placing(Fence, R"({"x":80,"y":100})", "9"));
    // Kept for last, because a full warehouse would get in the way of the purchases above.
    Control("do fill-warehouse 7001");
    ExpectRefusal(Code::NgWarehouseFull, "sm_market_buy", Order(Carrot, 1));
}

// Exactly the money held, and exactly the room left, are enough.
TEST_F(StandInMarket, TheLastCoinAndTheLastPlaceCanBeSpent) {
    const auto carrot = Listed(Carrot);
    const int units = 3;
    Control(fmt::format("do money {}", units * carrot->price));
    const std::string stock = Control("stock");
    // The stock line reads used/capacity, and stoi stops at the slash: "20/150" gives 150 - 20 =
    // 130.
    const int room = std::stoi(stock.substr(stock.find('/') + 1)) - std::stoi(stock);
    // Leaves just the room that the order needs. One unit of an offer brings carrot->quantity
    // goods, so with 130 free and a quantity of 1, 127 are given and 3 places stay open.
    Control(fmt::format("do give 7001 {}", room - units * carrot->quantity));
    EXPECT_EQ(Post<ResponseMarketBuy>("sm_market_buy", Order(Carrot, units))->deny, 0);
    // Money is topped up so that the refusal can only come from the missing room.
    Control("do money 1000");
    ExpectRefusal(Code::NgWarehouseFull, "sm_market_buy", Order(Carrot, 1));
}

TEST_F(StandInMarket, OffersOpenRestockAndStopBeingNew) {
    EXPECT_FALSE(Listed(Tomato));
    Control("do level 2");
    EXPECT_EQ(Listed(Tomato)->is_new, 1);
    // The unknown id in the list does not keep the tomato from being marked as read.
    Post("sm_market_read", {{"ids", "3,777777"}});
    EXPECT_EQ(Listed(Tomato)->is_new, 0);

    // Uses up the whole limit in one order, so that a single unit more goes over it.
    Post("sm_market_buy", Order(DailyFertiliser, Listed(DailyFertiliser)->limit_num));
    ExpectRefusal(Code::NgMarketLimitOver, "sm_market_buy", Order(DailyFertiliser, 1));
    // limit_time is a point in time, so the start time is taken off to get the length of the skip.
    // Once it is reached, the count of units bought is back to 0.
    Time::Skip(Listed(DailyFertiliser)->limit_time - StartTime);
    EXPECT_EQ(Listed(DailyFertiliser)->num, 0);
}

// New marks only goods that are new to the player: not what they bought, hold, or once had.
TEST_F(StandInMarket, GoodsBoughtOrHeldAreNotNew) {
    constexpr int BlueBottle = 61, SmallDecoration = 62;
    Control("do money 1000");
    // The starting farm has fences.
    EXPECT_EQ(Listed(Fence)->is_new, 0);
    // All three must begin as new, or the zeros below would prove nothing. The small decoration is
    // left untouched for comparison.
    for (const int offer : {Timber, BlueBottle, SmallDecoration}) ASSERT_EQ(Listed(offer)->is_new, 1) << offer;
    Post("sm_market_buy", Order(Timber, 1));
    // Giving takes the item id, hence iid rather than the offer number.
    Control("do give " + std::to_string(Listed(BlueBottle)->iid));
    EXPECT_EQ(Listed(Timber)->is_new, 0);
    EXPECT_EQ(Listed(BlueBottle)->is_new, 0);
    EXPECT_EQ(Listed(SmallDecoration)->is_new, 1);
}

TEST_F(StandInMarket, TheShopKeepsALedgerAndSendsCompanionsWhole) {
    const auto before = Post<ResponseFarm>("sm_user_farm");
    const int left = Post<ResponseShopBuy>("sm_shop_buy", Order(Bunny, 1))->jewel;
    const auto spent = Post<ResponseJewelHistoryOutgo>("sm_jewel_history_outgo", {{"start", "0"}, {"count", "10"}});
    EXPECT_EQ(spent->count_all, 1);
    // The shop reply holds the balance after the purchase, so the ledger entry must equal the
    // difference from the balance before.
    EXPECT_EQ(spent->items.at(0)->use_point, before->user_profile->jewel - left);
    // Every gem here is a free one that never expires.
    const auto expiring = Post<ResponseJewelExpireList>("sm_jewel_expire_list", {{"start", "0"}, {"count", "10"}});
    EXPECT_EQ(expiring->free_balance, left);
    EXPECT_EQ(expiring->count_all, 0);
    EXPECT_TRUE(expiring->items.empty());

    const auto after = Post<ResponseFarm>("sm_user_farm");
    ASSERT_EQ(after->otomos.size(), before->otomos.size() + 1);
    // A companion arrives as two records, a warehouse item and the companion itself, tied together
    // by oid and object_id.
    EXPECT_EQ(after->warehouse_items.back()->oid, after->otomos.back()->object_id);
    EXPECT_GT(after->otomos.back()->vit_cur, 0);
}

}  // namespace
