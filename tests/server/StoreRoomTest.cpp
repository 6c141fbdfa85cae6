/*
 * Extends a house with cubes through posted requests and checks the price, the added room and the
 * refusals. Each test starts from a newly registered player; control lines hand out cubes. House
 * and CubesHeld ask the server again, so they show what was kept and not just what a reply
 * claimed.
 */
#include "data/response/ExteriorReplies.h"
#include "data/response/FarmReplies.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;

// Of the sample game: a cube buys 5 places of the chicks' house, for 2 cubes a step, from 50 up to 200.
constexpr int Cube = 2050, Crate = 8301;

struct StandInStoreRoom : Testing::WireTest {
    StandInStoreRoom() { Register(); }

    static Fields Steps(int steps, int item = Cube) {
        return {{"type", "2"}, {"id", std::to_string(item)}, {"add", std::to_string(steps)}, {"jewel", "0"}};
    }
    Ref<ResponseExterior> House() {
        return Post<ResponseExteriorHouse>("sm_exterior",
                                           {{"page", "1"}, {"num", "1"}, {"categories", "0"}, {"sort", "0"}})
            ->exterior;
    }
    // Adds up all matching rows, so the result holds even if the cubes lie in several stacks.
    int CubesHeld() {
        int held = 0;
        const auto farm = Post<ResponseFarm>("sm_user_farm");
        for (const auto& item : farm->warehouse_items)
            if (item->fid == Cube) held += item->q;
        return held;
    }
};

TEST_F(StandInStoreRoom, AStepCostsTheOffersCubesAndAddsTheCubesRoom) {
    const auto offer = House()->extend_info->extends.at(0);
    EXPECT_EQ(ToJson(offer), R"({"fid":19,"iid":2050,"value":5,"cost":2,"jewel":0,"after":55,"max":200,"rt":30})");

    // Three steps cost 3 * 2 = 6 of the 7 cubes and add 3 * 5 = 15 places, so 50 becomes 65, and
    // the next offer leads to 70.
    Control("do give 2050 7");
    const auto reply = Post<ResponseFarmUseItemExtend>("sm_farm_use_item_extend", Steps(3));
    EXPECT_EQ(reply->user_profile->exterior_max, 65);
    EXPECT_EQ(reply->extend_info->max, 65);
    EXPECT_EQ(reply->extend_info->extends.at(0)->after, 70);
    EXPECT_EQ(CubesHeld(), 1);
    EXPECT_EQ(House()->max, 65);
}

TEST_F(StandInStoreRoom, ARefusalChangesNothing) {
    Control("do give 2050 1");
    ExpectRefusal(Code::Ng_item_shortage, "sm_farm_use_item_extend", Steps(1));
    ExpectRefusal(Code::Input_data_fault, "sm_farm_use_item_extend", Steps(0));
    ExpectRefusal(Code::NgFuncitemUnusable, "sm_farm_use_item_extend", Steps(1, Crate));
    // With 81 cubes, 31 steps costing 62 are affordable, so only the limit can refuse them. From
    // 50 to 200 there is room for 150 / 5 = 30 steps, which still go through afterwards because
    // the refusals used up none.
    Control("do give 2050 80");
    ExpectRefusal(Code::NgOver, "sm_farm_use_item_extend", Steps(31));
    Post("sm_farm_use_item_extend", Steps(30));
    EXPECT_EQ(House()->extend_info->extends.at(0)->rt, 0);
}

}  // namespace
