/*
 * Flattens each list of choices into one string, so that a row of the table fixes the number of
 * choices, their order and their costs in a single comparison. Each choice is also held against
 * its own step count.
 */
#include "items/warehouse/ExtendChoices.h"

#include <gtest/gtest.h>

namespace MrlApp::Scenes::Warehouse {
namespace {

// "slots:cost" for each choice.
std::string Listed(int have, int cost, int add) {
    std::vector<std::string> shown;
    for (const ExtendChoice& choice : ExtendChoices(have, cost, add)) {
        EXPECT_EQ(choice.slots, choice.steps * add);
        EXPECT_EQ(choice.cost, choice.steps * cost);
        shown.push_back(fmt::format("{}:{}", choice.slots, choice.cost));
    }
    return Strings::Join(shown, " ");
}

TEST(ExtendChoicesTest, StepsGoOneByOneThenByTensWithinTheItemsHeldAndFiftySlots) {
    struct Case {
        int have, cost, add;
        const char* listed;
    };
    // The list closes with the most steps allowed, the smaller of have / cost and 50 / add rounded
    // down, even off the tens. 15 items at 1 a step end in 15:15; 7 slots a step allow 50 / 7 = 7
    // steps, so 49:21.
    const Case cases[] = {
        {100, 1, 1, "1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 20:20 30:30 40:40 50:50"},
        {15, 1, 1, "1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 15:15"},
        {7, 2, 1, "1:2 2:4 3:6"},
        // Past ten slots a step still adds two and costs one.
        {8, 1, 2, "2:1 4:2 6:3 8:4 10:5 12:6 14:7 16:8"},
        {100, 1, 2, "2:1 4:2 6:3 8:4 10:5 12:6 14:7 16:8 18:9 20:10 40:20 50:25"},
        {100, 3, 7, "7:3 14:6 21:9 28:12 35:15 42:18 49:21"},
        {0, 1, 1, "0:0"},
        {1, 2, 5, "0:0"},
        {5, 0, 1, "0:0"},
        {5, 1, 0, "0:0"},
        {-3, 1, 1, "0:0"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Listed(test.have, test.cost, test.add), test.listed)
            << test.have << " held, " << test.cost << " a step, " << test.add << " a step";
}

}  // namespace
}  // namespace MrlApp::Scenes::Warehouse
