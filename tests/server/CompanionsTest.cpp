#include "data/response/OtomoReplies.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Locate = UserFarmItemLocate;

struct StandInCompanions : Testing::WireTest {
    static constexpr auto MoveCommand = "sm_otomo_change_locate";

    static Fields Move(int assetId, Locate locate) {
        return {{"pick", fmt::format(R"({{"locate":{},"materials":[{{"asset_id":{},"x":90,"y":91}}]}})", ToInt(locate),
                                     assetId)}};
    }
};

TEST_F(StandInCompanions, TheyMoveBetweenFarmAndDepositWhileThereIsRoom) {
    Register();
    const int puppy = std::stoi(Control("get companions.all.0.asset_id"));
    ExpectRefusal(ResponseCode::NgRequestInvalid, MoveCommand, Move(puppy, Locate::Farm2));
    ExpectRefusal(ResponseCode::NgRequestInvalid, MoveCommand, Move(9999, Locate::Deposit));

    Post(MoveCommand, Move(puppy, Locate::Deposit));
    EXPECT_EQ(Control("get companions.all.0.locate"), "8");
    const auto placed =
        Post<ResponseOtomoChangeLocate>(MoveCommand, Move(puppy, Locate::Farm))->update_data->items.at(0);
    EXPECT_EQ(placed->locate, ToInt(Locate::Farm));
    EXPECT_EQ(placed->pos_y, 91);

    Control("set profile.otomoStoreExtend -10");
    ExpectRefusal(ResponseCode::NgOtomoStoreFull, MoveCommand, Move(puppy, Locate::Deposit));
}

}  // namespace
