/*
 * Drives the companions' requests for moving, forming parties, selling, renaming and extending the
 * deposit, and checks the replies and the stored state. The tests find a companion by its index in
 * the stored list, so they depend on the order in which Register and then Lodge add them. Requests
 * need ids instead, which are read from that list just before use.
 */
#include "data/response/OtomoReplies.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Locate = UserFarmItemLocate;

struct StandInCompanions : Testing::WireTest {
    static constexpr auto MoveCommand = "sm_otomo_change_locate";

    // The locate travels as its number. The position 90, 91 is sent with each move, also one to
    // the deposit, where the tests don't check it.
    static Fields Move(int assetId, Locate locate) {
        return {{"pick", fmt::format(R"({{"locate":{},"materials":[{{"asset_id":{},"x":90,"y":91}}]}})", ToInt(locate),
                                     assetId)}};
    }
};

TEST_F(StandInCompanions, TheyMoveBetweenFarmAndDepositWhileThereIsRoom) {
    Register();
    const int puppy = std::stoi(Control("get companions.all.0.asset_id"));
    ExpectRefusal(ResponseCode::NgRequestInvalid, MoveCommand, Move(puppy, Locate::Farm2));
    // 9999 stands for a companion that the player doesn't own.
    ExpectRefusal(ResponseCode::NgRequestInvalid, MoveCommand, Move(9999, Locate::Deposit));

    Post(MoveCommand, Move(puppy, Locate::Deposit));
    EXPECT_EQ(Control("get companions.all.0.locate"), "8");
    const auto placed =
        Post<ResponseOtomoChangeLocate>(MoveCommand, Move(puppy, Locate::Farm))->update_data->items.at(0);
    EXPECT_EQ(placed->locate, ToInt(Locate::Farm));
    EXPECT_EQ(placed->pos_y, 91);

    // An extension of minus ten takes away the deposit's room, so the move that passed above is
    // now refused.
    Control("set profile.otomoStoreExtend -10");
    ExpectRefusal(ResponseCode::NgOtomoStoreFull, MoveCommand, Move(puppy, Locate::Deposit));
}

}  // namespace

namespace {

// The indexes after Lodge are 0 puppy, 1 turtle, 2 kitten, 3 owl and 4 bunny.
struct StandInParties : StandInCompanions {
    // After the new player's puppy and its turtle in the deposit: a kitten at level 3 and an owl at 5 on the farm, and
    // a bunny in the deposit.
    void Lodge() {
        Register();
        Control("do lodge 9020 3 1 84 100");
        Control("do lodge 9040 5 2 86 102");
        Control("do lodge 9030 6");
    }
    // Parties name a companion by its object id, while moves, sales and new names use its asset
    // id; the two aren't interchangeable.
    int ObjectId(int index) { return std::stoi(Control(fmt::format("get companions.all.{}.object_id", index))); }
    int AssetId(int index) { return std::stoi(Control(fmt::format("get companions.all.{}.asset_id", index))); }
};

TEST_F(StandInParties, APartyTakesOnlyCompanionsOnAFarmAndEachOnce) {
    Lodge();
    const auto edit = [](const std::string& normals) {
        return Fields{{"edit", fmt::format(R"({{"normals":[{}],"raids":[]}})", normals)}};
    };
    const std::string kitten = std::to_string(ObjectId(2)), deposited = std::to_string(ObjectId(4));
    ExpectRefusal(ResponseCode::NgRequestInvalid, "sm_otomo_edit",
                  edit(R"({"deck_no":2,"decks":[{"no":1,"object_id":)" + deposited + "}]}"));
    ExpectRefusal(
        ResponseCode::NgRequestInvalid, "sm_otomo_edit",
        edit(R"({"deck_no":2,"decks":[{"no":1,"object_id":)" + kitten + R"(},{"no":2,"object_id":)" + kitten + "}]}"));
    // The deck number alone is refused here, as the list of places is empty.
    ExpectRefusal(ResponseCode::NgRequestInvalid, "sm_otomo_edit", edit(R"({"deck_no":6,"decks":[]})"));
    // Deck 2, place 3 is stored at normals.1, decks.2, since numbers count from 1 and indexes from
    // 0. The raid decks are numbered apart, the fifth being 15, and keep their five places though
    // the edit sends none.
    Post("sm_otomo_edit", edit(R"({"deck_no":2,"decks":[{"no":3,"object_id":)" + kitten + "}]}"));
    EXPECT_EQ(Control("get companions.decks.normals.1.decks.2.object_id"), kitten);
    EXPECT_EQ(Control("get companions.decks.raids.4.deck_no"), "15");
    EXPECT_EQ(Control("get companions.decks.raids.4.decks.4.no"), "5");
}

TEST_F(StandInParties, ASaleAtTheServersPriceRemovesTheCompanions) {
    Lodge();
    const int deny = std::stoi(Control("get profile.deny"));
    // Kitten at level 3 and owl at level 5, each worth half of 100 a level.
    const auto sale = [&](int price) {
        // The price is sent by the client and must match the server's: (3 + 5) levels at 50 make
        // 400, so 1 is refused. The asset ids are looked up at each call, which works only while
        // both companions are still in the list.
        return Fields{
            {"selling",
             fmt::format(
                 R"({{"add_deny":{},"materials":[{{"asset_id":{},"quantity":1}},{{"asset_id":{},"quantity":1}}]}})",
                 price, AssetId(2), AssetId(3))}};
    };
    ExpectRefusal(ResponseCode::NgRequestInvalid, "sm_otomo_sell", sale(1));
    const auto reply = Post<ResponseOtomoSelling>("sm_otomo_sell", sale(400));
    EXPECT_EQ(reply->user_profile->deny, deny + 400);
    ASSERT_EQ(reply->update_data->items.size(), 2u);
    EXPECT_EQ(reply->update_data->items[0]->deleted_flg, 1);
    // With indexes 2 and 3 sold, the bunny moves up from 4 to 2.
    EXPECT_EQ(Control("get companions.all.2.explore_item_id"), "3");
}

TEST_F(StandInParties, ANameIsKeptAndTheDepositShowsItsOffers) {
    Lodge();
    const auto rename = [&](const std::string& name) {
        return Fields{{"name_change", fmt::format(R"({{"target":{},"name":"{}"}})", AssetId(0), name)}};
    };
    ExpectRefusal(ResponseCode::NgTextLong, "sm_otomo_change_name", rename("Bartholomew the Third of Clover"));
    const auto reply = Post<ResponseOtomoChangeName>("sm_otomo_change_name", rename("Rex"));
    EXPECT_EQ(reply->changes->after, "Rex");
    EXPECT_EQ(reply->after_otomo->object_id, ObjectId(0));
    // Control gives strings as JSON, with their quotes.
    EXPECT_EQ(Control("get companions.all.0.otomo_name"), "\"Rex\"");

    const auto offers = Post<ResponseOtomoDepositExtend>("sm_otomo_deposit_extend", {{"otomo_param", "{}"}});
    EXPECT_EQ(offers->extend_info->max, 10);
    ASSERT_EQ(offers->extend_info->extends.size(), 2u);
    // Adding the two ids makes the check independent of the offers' order.
    EXPECT_EQ(offers->extend_info->extends[0]->iid + offers->extend_info->extends[1]->iid, 2048 + 2050);
}

}  // namespace
