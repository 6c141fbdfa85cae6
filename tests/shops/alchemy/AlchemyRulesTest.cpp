/*
 * Checks the alchemy shop's decision rules as plain static functions, without a server or a scene:
 * which shop opens first, how server markup is converted, which production plays for a draw, and
 * whether a price still stands. The inputs are built as server replies and passed through the real
 * constructors, so the conversion from reply to shop object is exercised too. Most tests walk a
 * table of cases and print the failing row. Where chance plays a part, the roll is passed in or
 * the call is repeated.
 */
#include <gtest/gtest.h>

#include "data/response/AlchemyReplies.h"
#include "shops/alchemy/ModalRenkinUIConfirm.h"
#include "shops/alchemy/RenkinDetail.h"
#include "shops/alchemy/RenkinResultUI.h"
#include "shops/alchemy/RenkinUITop.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Parts::Alchemy;
using Scenes::Renkin::RenkinDetail;
using Scenes::Renkin::RenkinResultUI;
using Scenes::Renkin::RenkinUITop;
using Product = RenkinResultUI::ProductType;
using Start = RenkinUITop::StartRenkinType;
namespace Reply = Response::Alchemy;

// Price ids are derived from the shop id and the position in the list: shop 2 with two prices gets
// 20 and 21, because CountOf is read before the push. Each price costs 30 for a count of 1. The
// prizes are pairs of value and cm_flg, and the flag is what marks a pickup.
Ref<Shop> MakeShop(int id, ShopType type, std::vector<PayType> payTypes = {PayType::Jewel},
                   std::vector<std::pair<int, int>> prizes = {}) {
    Reply::Shop reply;
    reply.gacha_shop_id = static_cast<std::int16_t>(id);
    reply.gacha_type = static_cast<std::uint8_t>(type);
    for (const PayType payType : payTypes) {
        const auto price = Make<Reply::Price>();
        price->gacha_price_id = static_cast<std::int16_t>(id * 10 + CountOf(reply.prices));
        price->pay_type = static_cast<std::uint8_t>(payType);
        price->gacha_price = 30;
        price->gacha_count = 1;
        reply.prices.push_back(price);
    }
    for (const auto& [value, flag] : prizes) {
        const auto prize = Make<Reply::Prize>();
        prize->value = value;
        prize->cm_flg = static_cast<std::uint8_t>(flag);
        reply.prizes.push_back(prize);
    }
    return Make<Shop>(reply);
}

// Only rarity and value are filled in, since TopRarity and IsPickup are tested on nothing else.
Ref<PrizeLottery> Drawn(Rarity rarity, int value = 1) {
    Reply::LotteryItem reply;
    reply.rarity = static_cast<std::uint8_t>(rarity);
    reply.value = value;
    return Make<PrizeLottery>(reply);
}

// Id 2 occurs at indexes 1 and 4, so asking for it gives 4, even with type RP. Id 99 is unknown,
// so RP falls back on the last RP shop, index 2. Default with the unknown id 9 has no type to
// match and gives 0. An empty list also gives 0, so a caller can't take the result as proof that a
// shop exists.
TEST(AlchemyRulesTest, TheFirstShopIsTheLastWithTheIdElseTheLastOfTheTypeElseTheFirst) {
    const std::vector shops{MakeShop(1, ShopType::Jewel), MakeShop(2, ShopType::RP), MakeShop(3, ShopType::RP),
                            MakeShop(4, ShopType::Piyometal), MakeShop(2, ShopType::Item)};
    const struct {
        Start type;
        int id;
        int chosen;
    } cases[] = {
        {Start::Default, 0, 0}, {Start::RP, 99, 2},     {Start::RP, 2, 4},      {Start::Piyometal, 0, 3},
        {Start::Item, 77, 4},   {Start::Default, 3, 2}, {Start::Default, 9, 0},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(RenkinUITop::ChooseFirstShop(shops, row.type, row.id), row.chosen)
            << EnumName(row.type) << " " << row.id;
    }
    EXPECT_EQ(RenkinUITop::ChooseFirstShop({}, Start::RP, 2), 0);
}

// Relative sizes count from a base of 20, so +2 becomes 22 and -2 becomes 18. The number is
// replaced wherever a sign stands before it, even in plain text and with a space between, as in "+
// 3". Tags left open are closed at the end, the inner one first, and a closing tag with no partner
// is dropped while the spaces around it stay.
TEST(AlchemyRulesTest, ServerMarkupBecomesSizeAndColourTags) {
    const struct {
        const char *from, *to;
    } cases[] = {
        {R"(<font size="+2">Big</font> day)", R"(<size="22">Big</size> day)"},
        {R"(<font color="#f00">Red</font>)", R"(<color="#f00">Red</color>)"},
        {"A +5 and a -1", "A 25 and a 19"},
        {R"(<font size="+ 3">Open)", R"(<size="23">Open</size>)"},
        {R"(<font color="#0f0"><font size="-2">Both)", R"(<color="#0f0"><size="18">Both</size></color>)"},
        {"Stray </font> end", "Stray  end"},
    };
    for (const auto& row : cases) EXPECT_EQ(RenkinDetail::TabToUGUIText(row.from), row.to) << row.from;
}

TEST(AlchemyRulesTest, OnlyPickupFlagsTwoAndThreeTurnInTheCarousel) {
    // The values follow the order of the flags 0, 2, 1, 3, 4, so the expected 11 and 13 also show
    // that the line-up's order is kept.
    const auto shop = MakeShop(1, ShopType::Jewel, {PayType::Jewel}, {{10, 0}, {11, 2}, {12, 1}, {13, 3}, {14, 4}});
    std::vector<int> values;
    for (const auto& prize : RenkinDetail::Pickups(*shop)) values.push_back(prize->Value);
    EXPECT_EQ(values, (std::vector{11, 13}));
}

// The roll walks through the weights of the table for the top rarity. For Platinum, 15 and 94 both
// land on Normal_S_G_P and 95 is the first roll of the next entry, while 190 reaches the special
// production near the total of 192. A roll beyond the total, such as 500 against 55 for Gold,
// falls back on Normal_S_S_S.
TEST(AlchemyRulesTest, ProductionsAreWeightedByTheBestRarityDrawn) {
    EXPECT_EQ(RenkinResultUI::TotalWeight(Rarity::Platinum), 192);
    EXPECT_EQ(RenkinResultUI::TotalWeight(Rarity::Gold), 55);
    EXPECT_EQ(RenkinResultUI::TotalWeight(Rarity::Silver), 30);
    const struct {
        Rarity top;
        int roll;
        Product product;
    } cases[] = {
        {Rarity::Platinum, 0, Product::Normal_S_S_S},   {Rarity::Platinum, 15, Product::Normal_S_G_P},
        {Rarity::Platinum, 94, Product::Normal_S_G_P},  {Rarity::Platinum, 95, Product::Normal_S_S_P},
        {Rarity::Platinum, 189, Product::Step_S_G_G_P}, {Rarity::Platinum, 190, Product::Special_P_P_P},
        {Rarity::Gold, 4, Product::Normal_S_S_S},       {Rarity::Gold, 45, Product::Step_S_S_S_G},
        {Rarity::Silver, 29, Product::Normal_S_S_S},    {Rarity::Gold, 500, Product::Normal_S_S_S},
    };
    for (const auto& row : cases)
        EXPECT_EQ(RenkinResultUI::PickProduct(row.top, row.roll), row.product) << EnumName(row.top) << " " << row.roll;

    // Silver is the starting point of the search: a Normal prize does not lower it, and an empty
    // draw gives Silver too.
    EXPECT_EQ(RenkinResultUI::TopRarity({Drawn(Rarity::Normal), Drawn(Rarity::Silver)}), Rarity::Silver);
    EXPECT_EQ(RenkinResultUI::TopRarity({Drawn(Rarity::Gold), Drawn(Rarity::Normal), Drawn(Rarity::Platinum)}),
              Rarity::Platinum);
    EXPECT_EQ(RenkinResultUI::TopRarity({}), Rarity::Silver);
}

TEST(AlchemyRulesTest, ShopsPaidInOtherCurrenciesPlayTheEyeForAPickupAndElseThePlainBrew) {
    // The added RP price is what makes this shop count as paid in other currencies. Prize 7
    // carries pickup flag 2 and prize 8 carries none.
    const auto mixed = MakeShop(1, ShopType::Jewel, {PayType::Jewel, PayType::RP}, {{7, 2}, {8, 0}});
    // Repeated because productions are otherwise picked by chance: a weighted pick slipping in
    // here would be likely to show within 20 calls.
    for (int roll = 0; roll < 20; ++roll) {
        EXPECT_EQ(RenkinResultUI::ChoiceProduct(Rarity::Platinum, *mixed, false, 1),
                  (std::vector<std::string>{"start_01", "normal_S_S_Silver"}));
    }
    EXPECT_EQ(RenkinResultUI::ChoiceProduct(Rarity::Platinum, *mixed, true, 11),
              (std::vector<std::string>{"start_11", "medama"}));
    // One pickup among the drawn prizes is enough. Value 99 is not in the line-up at all and must
    // count as no pickup.
    EXPECT_TRUE(RenkinResultUI::IsPickup({Drawn(Rarity::Gold, 8), Drawn(Rarity::Gold, 7)}, *mixed));
    EXPECT_FALSE(RenkinResultUI::IsPickup({Drawn(Rarity::Gold, 8), Drawn(Rarity::Gold, 99)}, *mixed));

    // The start animation's number is the draw count held between 1 and 11, so 30 gives 11 and 0
    // gives 01. A step production is cut into a stop and a restart part, which meet at the same
    // colour, here Gold.
    EXPECT_EQ(RenkinResultUI::Animations(Product::Special_P_P_P, 30),
              (std::vector<std::string>{"start_platinum_11", "special_P_P_Platinum"}));
    EXPECT_EQ(RenkinResultUI::Animations(Product::Step_S_S_G_P, 0),
              (std::vector<std::string>{"start_01", "stop_S_S_Gold", "restart_G_Platinum"}));
}

// A name without a skip point gives an empty result, so callers must test it before reading the
// value. Layouts change between 5 and 6 and between 10 and 11 prizes. Effect names follow the
// count but stay within 01 and 11, so 0 uses the first and 14 the last.
TEST(AlchemyRulesTest, SkipPointsLayoutsAndEffectsFollowTheCountsOfTheTables) {
    EXPECT_FLOAT_EQ(*RenkinResultUI::SkipPoint("normal_S_G_Gold"), 7.8f);
    EXPECT_FLOAT_EQ(*RenkinResultUI::SkipPoint("stop_S_S_Silver"), 386 / 30.f);
    EXPECT_FLOAT_EQ(*RenkinResultUI::SkipPoint("restart_S_Gold"), 259 / 30.f);
    EXPECT_FLOAT_EQ(*RenkinResultUI::SkipPoint("medama"), 5.f);
    EXPECT_FALSE(RenkinResultUI::SkipPoint("start_03"));
    const struct {
        int count, layout;
        const char* effect;
    } cases[] = {{0, 1, "renkin_item_01"}, {1, 1, "renkin_item_01"},  {5, 1, "renkin_item_05"},
                 {6, 2, "renkin_item_06"}, {10, 2, "renkin_item_10"}, {11, 3, "renkin_item_11"},
                 {14, 3, "renkin_item_11"}};
    for (const auto& row : cases) {
        EXPECT_EQ(RenkinResultUI::LayoutNo(row.count), row.layout) << row.count;
        EXPECT_EQ(RenkinResultUI::EffectNameFor(row.count), row.effect) << row.count;
    }
}

TEST(AlchemyRulesTest, APriceIsStillOfferedOnlyWithTheSameIdCountAndAmount) {
    const auto shop = MakeShop(2, ShopType::Piyometal, {PayType::Piyometal, PayType::Piyometal});
    // Copied by value, so raising the copy's amount from 30 to 31 leaves the shop's own price 21
    // as it was. The id still matches then, and the changed amount alone must refuse it.
    const Price offered = *shop->Prices.at(1);
    EXPECT_TRUE(RenkinResultUI::IsPriceOffered({MakeShop(1, ShopType::Jewel), shop}, offered));
    Price dearer = offered;
    dearer.GachaPrice += 1;
    EXPECT_FALSE(RenkinResultUI::IsPriceOffered({shop}, dearer));
    EXPECT_FALSE(RenkinResultUI::IsPriceOffered({}, offered));
}

TEST(AlchemyRulesTest, BeforeAndAfterCapsEachCurrencyAsShown) {
    using Icon = Scenes::Renkin::BeforeAfter::IconType;
    EXPECT_EQ(Scenes::Renkin::BeforeAfter::Cap(Icon::Denny), 99'999'999);
    EXPECT_EQ(Scenes::Renkin::BeforeAfter::Cap(Icon::Stone), 99'999);
    EXPECT_EQ(Scenes::Renkin::BeforeAfter::Cap(Icon::Point), 999'999);
    EXPECT_EQ(Scenes::Renkin::BeforeAfter::Cap(Icon::Ticket), 999);
    // A value outside the enum takes the lowest cap, the same as Ticket.
    EXPECT_EQ(Scenes::Renkin::BeforeAfter::Cap(static_cast<Icon>(9)), 999);
}

// The line-up's prize and the drawn one read the same keys into the same fields, the four counts by name, although the
// draw's reply lists them in another order.
TEST(AlchemyRulesTest, BothPrizesTakeTheirSharedFieldsByName) {
    // A generic lambda, so one body fills both reply types by field name. Each number from 11 to
    // 16 is used once, so two swapped fields can't cancel out.
    const auto fill = [](auto& reply) {
        reply.rarity = static_cast<std::uint8_t>(Rarity::Gold);
        reply.type = static_cast<std::uint8_t>(DataType::Costume);
        reply.value = 11;
        reply.quantity = 12;
        reply.desc = "desc";
        reply.max_quantity = 13;
        reply.cur_quantity = 14;
        reply.max_prize_stock = 15;
        reply.ret_prize_stock = 16;
    };
    const auto shared = [](const auto& prize) {
        return std::tuple(prize.Rarity, prize.Type, prize.Value, prize.Quantity, prize.Desc, prize.MaxQuantity,
                          prize.CurQuantity, prize.MaxPrizeStock, prize.RemainPrizeStock);
    };
    const auto expected = std::tuple(Rarity::Gold, DataType::Costume, 11, 12, std::string("desc"), 13, 14, 15, 16);
    Reply::Prize offered;
    fill(offered);
    EXPECT_EQ(shared(Prize(offered)), expected);
    Reply::LotteryItem drawn;
    fill(drawn);
    drawn.is_new = true;
    drawn.now_count = 17;
    const PrizeLottery lottery(drawn);
    EXPECT_EQ(shared(lottery), expected);
    EXPECT_TRUE(lottery.IsNew);
    EXPECT_EQ(lottery.NowCount, 17);
}

}  // namespace
