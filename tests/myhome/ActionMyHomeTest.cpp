/*
 * Queues requests on one action object, executes them and reads each result from the finished
 * operation through its own getter. The server's replies are set beforehand for each script, and
 * the tests look at the fields sent as well as the data read back. Some tests use the same action
 * for several runs, which shows whether anything queued earlier is carried over.
 */
#include "myhome/actions/ActionMyHome.h"

#include "api/UpdateManager.h"
#include "data/user/UserAccessory.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;
using Locate = UserFarmItemLocate;
using Slot = Parts::MyHome::AccessorySlotType;

class ActionMyHomeTest : public Testing::ActionTest {
public:
    const Ref<ActionMyHome> home = Make<ActionMyHome>();
};

TEST_F(ActionMyHomeTest, TheClosetHasEveryPartInOrderOfCostume) {
    server.Answer("sm_myhome_get_costume.php",
                  R"({"costumes": {"hair": [{"uid": 1, "aid": 9}, {"uid": 2, "aid": 3}, {"uid": 3, "aid": 9}]}})");
    home->GetCostume();
    const auto operation = Execute(home);
    const auto result = ActionMyHome::GetGetCostumeResult(operation);
    EXPECT_EQ(LastFields(), "svkey=K option={}");
    // The reply names only hair, yet there is a list for each of the five parts.
    EXPECT_EQ(result->Costumes.size(), 5u);
    std::vector<int> uids;
    for (const auto& costume : result->GetPartsCostumes(AvatarPartsType::Hair)) uids.push_back(costume->UID);
    // The lowest aid comes first, so uid 2 with aid 3 leads; uid 1 stays ahead of uid 3, which has
    // the same aid 9.
    EXPECT_THAT(uids, ElementsAre(2, 1, 3));
    // This run asked for no limit items, but their result can be read all the same and counts as a
    // success.
    EXPECT_TRUE(ActionMyHome::GetGetLimitItemsResult(operation)->IsOk());
}

TEST_F(ActionMyHomeTest, AFailureLeavesNothingForTheNextRun) {
    server.Answer("sm_myhome_set_costume.php", Refusal(16029));
    server.Answer("sm_myhome_get_limit_items.php",
                  R"({"time_limit_items": [{"uid": 4, "iid": 1, "expire_time": 50}]})");
    home->SetCostume({{7, 2}});
    home->GetAccessory();
    EXPECT_EQ(ActionMyHome::GetSetCostumeResult(Execute(home))->ResponseCode, 16029);
    // These are still the costume's fields: the accessory request queued behind it was not sent
    // after the refusal.
    EXPECT_THAT(LastFields(), testing::EndsWith(R"(option={"equip_orders":[{"uid":7,"color":2}]})"));

    // Leaves a change in the player's data that the server has yet to hear of. The next run sends
    // it before its own requests, and its refusal ends that run.
    const auto spending = Make<UpdateFarmItem>(LogActionPlace::Move);
    spending->addDeny = -1;
    UpdateManager::UpdateFarmItemsApplyUserData({spending});
    server.Answer("sm_update_user.php", Refusal(1006));
    home->SetCostume({});
    const auto unflushed = ActionMyHome::GetSetCostumeResult(Execute(home));
    EXPECT_EQ(unflushed->ResultCode, MirrelActionResultCode::NgServerError);
    // Covers both runs: the costume request belongs to the first, and the second got no further
    // than the update.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_myhome_set_costume.php", "sm_update_user.php"));

    ResetPlayer();
    home->GetLimitItems();
    const auto effects = ActionMyHome::GetGetLimitItemsResult(Execute(home));
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_myhome_get_limit_items.php"));
    EXPECT_EQ(effects->UserLimitItemFunctions.at(0)->GetUserFarmItem()->expireTime, 50);
}

TEST_F(ActionMyHomeTest, OnlyWhatEntersOrLeavesAFarmIsReported) {
    const auto placed = Put(*User().Farm, 21, FineGlass, 1, Locate::Farm);
    Put(*User().Farm, 22, FineGlass, 1, Locate::Equip);
    Put(*User().Farm, 23, FineGlass, 1, Locate::Farm);
    server.Answer("sm_myhome_set_accessories.php", R"({"update_data": {"items": [{"asset_id": 21, "locate": 6},
        {"asset_id": 22, "locate": 9, "pos_x": 40, "pos_y": 41}, {"asset_id": 23, "locate": 9}, {"asset_id": 99, "locate": 3}]}})");
    home->SetAttachAccessory(FarmNo::Sub, Slot::Normal, 1, *placed);
    const auto result = ActionMyHome::GetSetAccessoryResult(Execute(home));
    EXPECT_EQ(LastFields(), R"(svkey=K option={"work_farm_no":2,"slot_type":1,"a_locate":3,"a_uid":21,"a_ofs":1})");
    // Item 21 leaves the farm and 22 enters one. Item 23, which was on a farm already, and 99,
    // which is not held, add nothing.
    ASSERT_EQ(result->UpdateFarmItems.size(), 2u);
    EXPECT_TRUE(result->IsFromFarm && result->IsToFarm);
    EXPECT_EQ(result->UpdateFarmItems[0]->resultType, ActionFarmItemResultType::LocateDelete);
    // The report names the place that was left, while the item itself has already moved to Equip.
    EXPECT_EQ(result->UpdateFarmItems[0]->locate, Locate::Farm);
    EXPECT_EQ(result->UpdateFarmItems[1]->posY, 41);
    EXPECT_EQ(placed->locate, Locate::Equip);
}

TEST_F(ActionMyHomeTest, AnAccessoryThatIsNotHeldIsSkipped) {
    server.Answer("sm_myhome_get_accessories.php",
                  R"({"accessories": {"normal": {"equips": [{"uid": 99}, {"uid": 10, "ofs": 2}]}}})");
    home->GetAccessory();
    const auto equips = ActionMyHome::GetGetAccessoryResult(Execute(home))->accessoryEquips;
    // The entry for uid 99 is dropped without leaving a gap, and the other one's ofs of 2 becomes
    // its no.
    ASSERT_EQ(equips.size(), 1u);
    EXPECT_EQ(equips[0]->no, 2);
}

}  // namespace
