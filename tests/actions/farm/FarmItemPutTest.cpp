#include "actions/farm/FarmItemPut.h"

#include "support/FarmSceneTest.h"

using namespace MrlApp;
using namespace MrlApp::Parts;

namespace {

constexpr int Barrel = 6007;

class FarmItemPutTest : public Testing::FarmSceneTest {};

// The rules know the farm's map only by what it answers: on the open farm they find room around what stands there,
// and outside a farm nothing fits.
TEST_F(FarmItemPutTest, FindsRoomOnTheOpenFarmAndNoneWithoutOne) {
    EXPECT_FALSE(FarmItemPut().IsPut(-1, Barrel, 84, 98, 0));

    Own(Barrel, 84, 98);
    Open();
    FarmItemPut put;
    EXPECT_FALSE(put.IsPut(-1, Barrel, 84, 98, 0));
    EXPECT_TRUE(put.IsPut(-1, Barrel, 86, 98, 0));
    EXPECT_EQ(put.FindEmpty(-1, Barrel, 84, 98, 0, false), FarmItemPosition(85, 99));
}

}  // namespace
