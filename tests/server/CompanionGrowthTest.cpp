/*
 * Raises a companion through the server's strengthening and rank-up requests and checks each reply
 * against the stored state. Control sets up money and items and reads the state back, while the
 * orders go through ExpectRefusal and Post. The refused orders come before the accepted one, so
 * the final balances also show that a refusal costs nothing.
 */
#include "data/response/OtomoReplies.h"
#include "support/WireTest.h"

namespace {

using namespace Server;

struct StandInGrowth : Testing::WireTest {
    // One JSON body serves both requests, under a different form field. Doubled braces are fmt's
    // escape for literal ones, and empty materials give an empty array.
    static Fields Order(const char* field, int target, const std::string& materials, int skill = 0) {
        return {{field, fmt::format(R"({{"target":{},"skill":{},"materials":[{}]}})", target, skill, materials)}};
    }
    static std::string Units(int assetId, int quantity) {
        return fmt::format(R"({{"asset_id":{},"quantity":{}}})", assetId, quantity);
    }
    // The stack of that item in the warehouse.
    int AssetOf(int farmItemId) {
        // Only the first 100 slots are searched. A miss records a failure and returns 0, but the
        // test runs on.
        for (int i = 0; i < 100; ++i) {
            const std::string at = fmt::format("inventory.items.{}.", i);
            if (Control("get " + at + "farmItemId") == std::to_string(farmItemId))
                return std::stoi(Control("get " + at + "assetId"));
        }
        ADD_FAILURE() << "no item " << farmItemId;
        return 0;
    }
};

TEST_F(StandInGrowth, StrengtheningSpendsUnitsAndMoneyAndRaisesTheLevel) {
    Register();
    const int puppy = std::stoi(Control("get companions.all.0.asset_id"));
    Control("do give 8101 3");
    const int treats = AssetOf(8101);
    Control("do money 250");
    // At 100 coins a treat, three cost 300, more than the 250 held; two cost 200 and leave the 50
    // checked below.
    ExpectRefusal(ResponseCode::NgDenyShortage, "sm_otomo_strengthen", Order("strengthen", puppy, Units(treats, 3)));
    ExpectRefusal(ResponseCode::NgRequestInvalid, "sm_otomo_strengthen", Order("strengthen", puppy, Units(puppy, 1)));

    const auto reply =
        Post<ResponseOtomoStrengthen>("sm_otomo_strengthen", Order("strengthen", puppy, Units(treats, 2)));
    EXPECT_EQ(reply->get_exp, 100);
    EXPECT_EQ(reply->after_otomo->lvl_cur, 4);
    EXPECT_EQ(reply->user_profile->deny, 50);
    const auto spent = reply->update_data->items.at(0);
    EXPECT_EQ(spent->asset_id, treats);
    EXPECT_NE(spent->deleted_flg, 0);
    // The two spent, not the one left of three.
    EXPECT_EQ(spent->quantity, 2);
    EXPECT_EQ(Control("get companions.all.0.exp"), "100");
}

TEST_F(StandInGrowth, AnAwakeningTakesOneUnitAnEntryWhateverItsQuantity) {
    Register();
    const int puppy = std::stoi(Control("get companions.all.0.asset_id"));
    Control("do give 8102 3");
    const int shards = AssetOf(8102);
    Control("do money 5000");
    const auto preview =
        Post<ResponseOtomoRankup>("sm_otomo_get_rankup", {{"rankup", fmt::format(R"({{"target":{}}})", puppy)}});
    EXPECT_EQ(preview->after_otomo->otomo_rank, 2);
    // The preview shows rank 2 but stores nothing.
    EXPECT_EQ(Control("get companions.all.0.otomo_rank"), "1");
    ExpectRefusal(ResponseCode::NgRequestInvalid, "sm_otomo_rankup", Order("rankup", puppy, ""));

    const auto reply = Post<ResponseOtomoRankup>("sm_otomo_rankup", Order("rankup", puppy, Units(shards, 3)));
    EXPECT_EQ(reply->after_otomo->otomo_rank, 2);
    EXPECT_EQ(reply->update_data->items.at(0)->quantity, 1);
    EXPECT_EQ(reply->user_profile->deny, 4000);
    EXPECT_EQ(Control("get companions.all.0.otomo_rank"), "2");
}

}  // namespace
