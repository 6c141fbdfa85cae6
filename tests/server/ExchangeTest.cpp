#include "data/response/CraftReplies.h"
#include "data/user/RecordLists.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;

// Offers of the sample game: 5 carrots for 30 points, and an apple pie for 20 points, 5 in stock.
constexpr int CarrotsForPoints = 101, PieForPoints = 202;

struct StandInExchange : Testing::WireTest {
    StandInExchange() { Register(); }

    static Fields Times(int offer, int times) {
        return {{"id", std::to_string(offer)}, {"times", std::to_string(times)}};
    }
};

TEST_F(StandInExchange, ItemsBecomePointsAndPointsBuyStock) {
    // Whatever carrots the new player has, 12 more make two fives and something over.
    Control("do give 7001 12");
    const std::string carrots = Control("stock 7001");
    const auto earned = Post<ResponseCraftMake>("sm_exchange_item_for_point_exe", Times(CarrotsForPoints, 2));
    EXPECT_EQ(earned->user_profile->point, 60);
    EXPECT_NE(Control("stock 7001"), carrots);
    // Less than one lot, or more than is held, is refused: the 60 points stay to buy three pies.
    for (const int times : {0, -1, 99})
        ExpectRefusal(Code::Input_data_fault, "sm_exchange_item_for_point_exe", Times(CarrotsForPoints, times));

    const auto bought = Post<ResponseCraftMake>("sm_exchange_point_for_item_exe", Times(PieForPoints, 3));
    EXPECT_EQ(bought->user_profile->point, 0);
    EXPECT_EQ(Control("stock 904"), "3 stored, 0 placed");
    const auto limited = bought->craft->limited->crafts.at(0);
    EXPECT_EQ(limited->opus_id, PieForPoints);
    EXPECT_EQ(limited->make_num, 3);
    EXPECT_EQ(limited->limit_num, 5);
    ExpectRefusal(Code::Input_data_fault, "sm_exchange_point_for_item_exe", Times(PieForPoints, 1));
    ExpectRefusal(Code::Input_data_fault, "sm_exchange_point_for_item_exe", Times(PieForPoints, 0));
    Control("do give 7001 15");
    Post<ResponseCraftMake>("sm_exchange_item_for_point_exe", Times(CarrotsForPoints, 3));
    ExpectRefusal(Code::NgMarketLimitOver, "sm_exchange_point_for_item_exe", Times(PieForPoints, 3));
    // An offer of the other side is not there.
    ExpectRefusal(Code::Input_data_fault, "sm_exchange_point_for_item_exe", Times(CarrotsForPoints, 1));
}

}  // namespace
