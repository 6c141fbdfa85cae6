#include "support/WireTest.h"

namespace {

using namespace Server;
namespace Wire = Response::MyHome;

struct StandInAccessories : Testing::WireTest {
    static constexpr auto SetCommand = "sm_myhome_set_accessories";

    static Fields Option(const std::string& change) {
        return {{"option", R"({"work_farm_no":1,"slot_type":1,)" + change + "}"}};
    }
    // Builds the change that puts one owned piece, named by its uid, into a numbered slot.
    static Fields PutOn(int uid, int slot) {
        return Option(fmt::format(R"("a_locate":2,"a_uid":{},"a_ofs":{})", uid, slot));
    }
    Ref<Wire::AccessoryList> List() {
        return Post<Wire::ResponseMyHomeGetAccessory>("sm_myhome_get_accessories")->accessories->normal;
    }
};

TEST_F(StandInAccessories, TheyMoveBetweenWarehouseSlotAndFarm) {
    Register();
    Control("do give 8201 2");
    const auto stocks = List()->stocks;
    ASSERT_GE(stocks.size(), 2u);
    // The two newest stocks are taken from the end of the list, so pieces the player already had
    // do not matter.
    const int first = stocks.rbegin()[1]->uid, second = stocks.back()->uid;
    ExpectRefusal(ResponseCode::NgRequestInvalid, SetCommand, PutOn(first, 2));
    Post(SetCommand, PutOn(first, 0));

    Control("do level 20");
    // Level 20 still does not open slot 1, so the second piece has to go into slot 0.
    ExpectRefusal(ResponseCode::NgEquipOverLimitId, SetCommand, PutOn(second, 1));
    // Two items change: the piece put on and the one it pushes out.
    EXPECT_EQ(Post<Wire::ResponseMyHomeSetAccessory>(SetCommand, PutOn(second, 0))->update_data->items.size(), 2u);
    EXPECT_EQ(List()->equips.at(0)->uid, second);

    const auto placed = Post<Wire::ResponseMyHomeSetAccessory>(
        SetCommand, Option(fmt::format(R"("d_uid":{},"d_x":80,"d_y":100)", second)));
    EXPECT_EQ(placed->update_data->items.at(0)->locate, ToInt(UserFarmItemLocate::Farm));
    EXPECT_TRUE(List()->equips.empty());
}

}  // namespace
