/*
 * Checks how PartsAvatar::TakeStride cuts a route into strides, by draining a straight route and
 * spelling out each stride's end cell and duration. The first cell is where the avatar stands, so
 * a route of one cell has no strides.
 */
#include "farm/world/items/PartsAvatar.h"

#include <gtest/gtest.h>

#include "farm/world/map/RootList.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

namespace {

// Each stride along a straight route as "cell:milliseconds", or "cell!" for a jump.
std::string Strides(int cells, bool isSpeedUp, int warpCell = -1) {
    RootList route;
    for (int x = 0; x < cells; ++x) route.Root.push_back(Make<RootData>(x, 0, true));
    if (warpCell >= 0) route.Root[warpCell]->onWarp();
    std::vector<std::string> strides;
    while (const auto stride = PartsAvatar::TakeStride(route, isSpeedUp)) {
        strides.push_back(stride->isWarp ? fmt::format("{}!", stride->to->GridX)
                                         : fmt::format("{}:{}", stride->to->GridX, RoundToInt(stride->seconds * 1000)));
    }
    return Strings::Join(strides, " ");
}

}  // namespace

TEST(PartsAvatar, StridesLengthenAndQuickenOnLongRoutes) {
    EXPECT_EQ(Strides(1, false), "");
    EXPECT_EQ(Strides(4, false), "1:200 2:200 3:200");
    EXPECT_EQ(Strides(7, false), "1:200 3:200 5:200 6:200");
    EXPECT_EQ(Strides(23, false), "1:200 3:200 5:200 7:100 9:200 11:200 13:200 15:200 17:200 19:200 21:200 22:200");
    EXPECT_EQ(Strides(8, true), "1:100 4:100 6:100 7:100");
    EXPECT_EQ(Strides(7, false, 3), "1:200 3! 5:200 6:200");
    // The mark is on cell 2, but the jump ends on 3: a stride that takes in a marked cell becomes
    // a jump as a whole, and strides of the usual kind follow it.
    EXPECT_EQ(Strides(8, true, 2), "1:100 3! 6:100 7:100");
}
