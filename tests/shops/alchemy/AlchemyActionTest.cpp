/*
 * Drives the alchemy shop action against a scripted server: each test sets an answer for an
 * endpoint, calls Top or Lottery, runs the action through Execute and reads a typed result from
 * the finished operation. The answer has to be in place before Execute runs the action. Depending
 * on the test, the checks look at the result, at the fields or endpoints that were requested, and
 * at the shared player data that the reply may change. The last test runs one action twice, to
 * show that a failed run leaves nothing behind.
 */
#include <gmock/gmock.h>

#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"
#include "shops/alchemy/ActionAlchemy.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;
using testing::IsEmpty;
using Code = MirrelActionResultCode;
using Alchemy = Parts::ActionAlchemy;
using AlchemyActionTest = Testing::ActionTest;
using Testing::ActionTest;

// Shop 3 fills the nested lists, while shop 4 has only an id and a type, so its missing keys must
// read as empty lists. Three banners are sent for shop 3, of which the first two are kept.
constexpr auto TopReply = R"({"user_profile": {"jewel": 15}, "alchemy": {"alchemy_icon_no": 2, "raid_point": 40,
    "shops": [{"gacha_shop_id": 3, "gacha_name": "Spring", "gacha_type": 1, "priority": 2,
               "price_banners": ["a.png", "b.png", "c.png"],
               "prices": [{"gacha_price_id": 12, "sp_type": 1, "pay_type": 4, "gacha_price": 5, "gacha_count": 10}],
               "prizes": [{"rarity": 1, "type": 1, "value": 7001, "quantity": 2, "rate": 0.25, "otomos": [{}]},
                          {"rarity": 2, "type": 3, "value": 500, "otomos": [{"oid": 1}, {"oid": 1}]}],
               "rarities": [{"rarity": 1, "rate": 3.5, "rate2_max": 9}]},
              {"gacha_shop_id": 4, "gacha_type": 4}],
    "events": [{"event_id": 8, "raid_point": 12}]}})";

TEST_F(AlchemyActionTest, TheTopFetchReadsEveryShop) {
    server.Answer("sm_alchemy_top.php", TopReply);
    const auto action = Make<Alchemy>(User().Profile);
    action->Top();
    const auto result = Alchemy::GetTopResult(Execute(action));
    ASSERT_TRUE(result->IsOk());
    EXPECT_EQ(result->Message, "OK.");
    EXPECT_EQ(LastFields(), "svkey=K option={}");
    // ResetPlayer gives the player 20 jewels, so 15 shows that the reply's user_profile was merged
    // into the shared profile.
    EXPECT_EQ(User().Profile->jewel, 15);
    EXPECT_EQ(result->Icon, Parts::Alchemy::AlchemyIcon::Sale);
    EXPECT_EQ(result->RP, 40);
    ASSERT_EQ(result->Shops.size(), 2u);
    const auto& shop = *result->Shops.at(0);
    EXPECT_THAT(shop.PriceBanners, ElementsAre("a.png", "b.png"));
    EXPECT_THAT(result->Shops.at(1)->PriceBanners, IsEmpty());
    EXPECT_EQ(shop.Prices.at(0)->PayType, Parts::Alchemy::PayType::Ticket);
    EXPECT_EQ(shop.Prices.at(0)->SpecialType, Parts::Alchemy::SpecialType::LastPlatinum);
    EXPECT_FLOAT_EQ(shop.Prizes.at(0)->Rate, 0.25f);
    // One companion entry is no preview; exactly two give both forms.
    EXPECT_FALSE(shop.Prizes.at(0)->otomo);
    EXPECT_TRUE(shop.Prizes.at(1)->otomo && shop.Prizes.at(1)->otomoMaxArousal);
    EXPECT_FLOAT_EQ(shop.Rarities.at(0)->RateMaxPlatinum, 9);
    EXPECT_EQ(result->Events.at(0)->RP, 12);
}

TEST_F(AlchemyActionTest, ADrawTakesWhatItSpentFromTheFarm) {
    // Three stacks of 3 that differ in what the draw does to them. Stack 21 loses 3 of 3 and is
    // gone, 22 loses 1 and keeps 2, and 23 is already marked ItemUse, so it stays at 3 although
    // the reply names it. Id 99 is not held and must be passed over.
    ActionTest::Put(*User().Farm, 21, ActionTest::Glass, 3)->deletedFlg = UserFarmItemDeletedFlg::None;
    ActionTest::Put(*User().Farm, 22, ActionTest::Glass, 3)->deletedFlg = UserFarmItemDeletedFlg::None;
    ActionTest::Put(*User().Farm, 23, ActionTest::Glass, 3)->deletedFlg = UserFarmItemDeletedFlg::ItemUse;
    server.Answer("sm_alchemy_lottery.php", R"({"alchemy": {"shops": [{"gacha_shop_id": 3}]},
        "get_items": [{"rarity": 2, "type": 1, "value": 7001, "quantity": 2, "is_new": true},
                      {"rarity": 0, "type": 3, "value": 500}],
        "add_items": [{"type": 4, "value": 3}],
        "del_items": [{"id": 21, "quantity": 3, "deleted_flg": 6}, {"id": 22, "quantity": 1},
                      {"id": 23, "quantity": 3}, {"id": 99, "quantity": 1}]})");
    const auto action = Make<Alchemy>(User().Profile);
    action->Lottery(12, 1);
    const auto result = Alchemy::GetLotteryResult(Execute(action));
    ASSERT_TRUE(result->IsOk()) << result->Message;
    EXPECT_EQ(LastFields(), R"(svkey=K option={"gacha_price_id":12,"num":1})");
    EXPECT_EQ(result->Shops.size(), 1u);
    ASSERT_EQ(result->Lotteries.size(), 2u);
    EXPECT_TRUE(result->Lotteries.at(0)->IsNew);
    EXPECT_EQ(result->Rewards.at(0)->value, 3);
    EXPECT_FALSE(User().Farm->GetItem(21));
    EXPECT_EQ(User().Farm->GetItem(22)->quantity, 2);
    EXPECT_EQ(User().Farm->GetItem(22)->deletedFlg, UserFarmItemDeletedFlg::None);
    EXPECT_EQ(User().Farm->GetItem(23)->quantity, 3);
}

TEST_F(AlchemyActionTest, ARefusalChangesNothingAndLeavesEmptyLists) {
    // Set here as well as in the fixture, so that the comparison below does not depend on the
    // fixture's default.
    User().Profile->jewel = 20;
    server.Answer("sm_alchemy_lottery.php", Refusal(1400));
    const auto action = Make<Alchemy>(User().Profile);
    action->Lottery(12, 1);
    const auto result = Alchemy::GetLotteryResult(Execute(action));
    EXPECT_EQ(result->ResultCode, Code::NgServerError);
    EXPECT_EQ(result->Message, "no");
    EXPECT_THAT(result->Shops, IsEmpty());
    EXPECT_THAT(result->Lotteries, IsEmpty());
    EXPECT_EQ(User().Profile->jewel, 20);
    EXPECT_THAT(action->SubActions, IsEmpty());
}

// A draw queued behind a failed flush must not go out with the next fetch: it would be paid for unasked.
TEST_F(AlchemyActionTest, AFailedFlushSendsNoDrawThenOrLater) {
    // This flag gives the action a player update to send first. Its refusal ends the run before
    // sm_alchemy_lottery.php is asked.
    User().Send->IsVisitorsGet = true;
    server.Answer("sm_update_user.php", Refusal(1408));
    const auto action = Make<Alchemy>(User().Profile);
    action->Lottery(12, 1);
    EXPECT_EQ(Alchemy::GetLotteryResult(Execute(action))->ResultCode, Code::NgServerError);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_update_user.php"));
    EXPECT_THAT(action->SubActions, IsEmpty());

    // With the flag cleared no flush is due, so the same action must now send exactly one request.
    // The earlier TakeRequests call emptied the record, so the refused flush does not show up
    // again here.
    User().Send->IsVisitorsGet = false;
    server.Answer("sm_alchemy_top.php", TopReply);
    action->Top();
    EXPECT_TRUE(Alchemy::GetTopResult(Execute(action))->IsOk());
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_alchemy_top.php"));
}

}  // namespace
