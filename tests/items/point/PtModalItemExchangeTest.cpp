/*
 * Checks the two rules of the point exchange as plain functions: how many pieces may be chosen at
 * once, and when the exchange is disabled. The first is read through the list of choices that its
 * result leads to, so each case names the entries a player would see.
 */
#include "items/point/PtModalItemExchange.h"

#include <gtest/gtest.h>

#include "data/rules/Utility.h"

namespace MrlApp::Scenes::Point {
namespace {

UserCraftItem Offer(int limit, int made) {
    UserCraftItem offer;
    offer.numLimited = limit;
    offer.numMake = made;
    return offer;
}

TEST(PtModalItemExchangeTest, TheCountIsCappedByPointsFiftyStockAndRoom) {
    struct Case {
        int point, price, limit, made;
        bool countsInWarehouse;
        int warehouseNum, warehouseMax;
        const char* choices;
    };
    // The smallest bound wins: 1000 / 300 allows 3, 1000 / 7 is 142 and stops at 50, a limit of 5
    // with 4 made leaves 1, and 98 of 100 stored leaves 2. A limit of 0 means no limit. A price of
    // 0 must not divide.
    const Case cases[] = {
        {1000, 300, 0, 0, true, 0, 100, "1 2 3"},
        {1000, 7, 0, 0, true, 0, 100, "1 2 3 4 5 6 7 8 9 10 20 30 40 50"},
        {1000, 10, 5, 4, true, 0, 100, "1"},
        {1000, 10, 5, 5, true, 0, 100, "1"},
        {1000, 10, 0, 0, true, 98, 100, "1 2"},
        // What does not count towards the warehouse is not cut by its room.
        {1000, 100, 0, 0, false, 98, 100, "1 2 3 4 5 6 7 8 9 10"},
        {1000, 0, 0, 0, true, 0, 100, "1"},
        {10, 300, 0, 0, true, 0, 100, "1"},
    };
    for (const Case& c : cases) {
        const int n = PtModalItemExchange::LargestCount(c.point, c.price, Offer(c.limit, c.made), c.countsInWarehouse,
                                                        c.warehouseNum, c.warehouseMax);
        // A count of zero or less still leaves the choice "1"; whether the exchange is allowed is
        // the business of IsDisabled.
        const auto choices = n > 0 ? Parts::Utility::CreateNumStringList(n) : std::vector<std::string>{"1"};
        EXPECT_EQ(Strings::Join(choices, " "), c.choices) << c.point << " at " << c.price;
    }
}

TEST(PtModalItemExchangeTest, AFullWarehouseTooFewPointsOrNoStockDisableTheExchange) {
    // The first argument is what remains of the points after paying, so 0 is still enough and -1
    // is not.
    EXPECT_FALSE(PtModalItemExchange::IsDisabled(0, Offer(0, 0), 10, 100));
    EXPECT_TRUE(PtModalItemExchange::IsDisabled(-1, Offer(0, 0), 10, 100));
    EXPECT_TRUE(PtModalItemExchange::IsDisabled(50, Offer(0, 0), 100, 100));
    EXPECT_TRUE(PtModalItemExchange::IsDisabled(50, Offer(5, 5), 10, 100));
    EXPECT_FALSE(PtModalItemExchange::IsDisabled(50, Offer(5, 4), 10, 100));
}

}  // namespace
}  // namespace MrlApp::Scenes::Point
