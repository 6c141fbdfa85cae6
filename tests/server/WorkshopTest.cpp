/*
 * Plays the workshop's two sides, making items from recipes and drawing prizes by alchemy, as a
 * newly registered player. Control lines provide materials and gems and read back stocks and the
 * post box, so the replies are checked against the stored state. Made items go to the stock, while
 * prizes wait in the post box; several checks rest on that difference.
 */
#include <set>

#include "data/response/AlchemyReplies.h"
#include "data/response/CraftReplies.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;
using Response::Alchemy::ResponseAlchemyLottery;
using Response::Alchemy::ResponseAlchemyTop;

// Recipes and alchemy prices of the sample game.
constexpr int Fertiliser = 1, ApplePie = 11, Locked = 4;
constexpr int OneGemDraw = 11, TenGemDraws = 12, TicketDraw = 13, TimberDraw = 31;

struct StandInWorkshop : Testing::WireTest {
    StandInWorkshop() { Register(); }

    static Fields Make(int recipe, int times) {
        return {{"id", std::to_string(recipe)}, {"times", std::to_string(times)}};
    }
    // The num counts how often the price is paid, not the prizes: one payment of TenGemDraws
    // yields ten.
    static Fields Draw(int price, int num) {
        return {{"option", fmt::format(R"({{"gacha_price_id":{},"num":{}}})", price, num)}};
    }
    // Reads the last id given out, not the number of parcels waiting, so tests compare it with an
    // earlier reading.
    int Parcels() { return std::stoi(Control("get postBox.lastId")); }
};

TEST_F(StandInWorkshop, AMakeTakesTheMaterialsAndCountsTowardsTheLimit) {
    // Two pies use up all four of 7201, two for each pie.
    Control("do give 7201 4");
    Control("do give 7002 4");
    const auto first = Post<ResponseCraftMake>("sm_craft_make", Make(ApplePie, 2));
    EXPECT_EQ(Control("stock 7201"), "0 stored, 0 placed");
    EXPECT_EQ(Control("stock 904"), "2 stored, 0 placed");
    EXPECT_TRUE(first->craft->limited->crafts.at(0)->make_num == 2);
    // Its limit of two is used up.
    ExpectRefusal(Code::Ng_already_complete, "sm_craft_make", Make(ApplePie, 1));
    ExpectRefusal(Code::Ng_item_shortage, "sm_craft_make", Make(Fertiliser, 10));
    ExpectRefusal(Code::Ng_item_shortage, "sm_craft_make", Make(Locked, 1));
    // The values lie just outside the accepted range of 1 to 50 times.
    for (const int times : {0, 51}) ExpectRefusal(Code::Input_data_fault, "sm_craft_make", Make(Fertiliser, times));
    ExpectRefusal(Code::Input_data_fault, "sm_craft_make", Make(999, 1));
    // Read after all the refusals, so it would show materials taken by any of them.
    EXPECT_EQ(Control("stock 7001"), "3 stored, 0 placed");
}

// A recipe is new only while its product is new to the player: not while the player holds it, though never made.
TEST_F(StandInWorkshop, ARecipeIsNewOnlyWhileItsProductIsNewToThePlayer) {
    constexpr int PieRecipe = 2, TreatRecipe = 22;
    // A recipe may be in any of the three lists. If it is in none, the test fails and the -1
    // matches neither expected value.
    const auto isNew = [this](int opus) {
        const auto craft = Post<ResponseCraft>("sm_craft")->craft;
        for (const auto& list : {craft->normal, craft->limited, craft->special}) {
            for (const auto& row : list->crafts) {
                if (row->opus_id == opus) return row->is_new;
            }
        }
        ADD_FAILURE() << "no recipe " << opus;
        return -1;
    };
    // All three recipes make item 904, so the player must hold none at first; a single one given
    // later makes all three old at once.
    ASSERT_EQ(Control("stock 904"), "0 stored, 0 placed");
    for (const int opus : {PieRecipe, ApplePie, TreatRecipe}) EXPECT_EQ(isNew(opus), 1) << opus;
    // The starting farm's fertiliser is nothing new.
    EXPECT_EQ(isNew(Fertiliser), 0);
    Control("do give 904");
    for (const int opus : {PieRecipe, ApplePie, TreatRecipe}) EXPECT_EQ(isNew(opus), 0) << opus;
}

TEST_F(StandInWorkshop, ADrawPaysOnceAndPostsEachPrize) {
    // The ten draws cost 270 and the single one 30, which leaves exactly nothing of 300.
    Control("do gems 300");
    const int before = Parcels();
    const auto top = Post<ResponseAlchemyTop>("sm_alchemy_top");
    ASSERT_EQ(top->alchemy->shops.size(), 3u);
    const auto ten = Post<ResponseAlchemyLottery>("sm_alchemy_lottery", Draw(TenGemDraws, 1));
    EXPECT_EQ(ten->get_items.size(), 10u);
    EXPECT_EQ(ten->user_profile->jewel, 30);
    const auto one = Post<ResponseAlchemyLottery>("sm_alchemy_lottery", Draw(OneGemDraw, 1));
    EXPECT_EQ(one->get_items.size(), 1u);
    EXPECT_EQ(one->add_items.size(), 1u);
    EXPECT_EQ(one->user_profile->jewel, 0);
    // Ten prizes, one prize and the single draw's one added item make 12 parcels.
    EXPECT_EQ(Parcels(), before + 12);
    ExpectRefusal(Code::Ng_jewel_shortage, "sm_alchemy_lottery", Draw(OneGemDraw, 1));
    // No gems are left by now, yet the code is not the shortage: num and price id are checked
    // before the payment.
    ExpectRefusal(Code::Input_data_fault, "sm_alchemy_lottery", Draw(TenGemDraws, 3));
    ExpectRefusal(Code::Input_data_fault, "sm_alchemy_lottery", Draw(999, 1));
    EXPECT_EQ(Parcels(), before + 12);
}

// New is the first of an item the player ever gets: not one held already, nor one of the same draw or an earlier
// draw, whose prizes still wait in the post box; never money.
TEST_F(StandInWorkshop, APrizeIsNewOnlyTheFirstTimeThePlayerGetsItsItem) {
    Control("do give 7401 3");
    // Pays for exactly two rounds of ten draws at 270 each.
    Control("do gems 540");
    // Kept across both draws, because a prize of the first is no longer new in the second.
    std::set<int> got;
    int news = 0;
    for (int draw = 0; draw < 2; ++draw) {
        const auto reply = Post<ResponseAlchemyLottery>("sm_alchemy_lottery", Draw(TenGemDraws, 1));
        for (const auto& prize : reply->get_items) {
            // The prizes go to the post box, so the stock is what was held before.
            const bool isItem = static_cast<DataType>(prize->type) == DataType::Farm;
            // An item held beforehand is entered here, so the insert below finds it and expects 0:
            // with three of 7401 in stock, a prize of 7401 is not new.
            if (isItem && Control(fmt::format("stock {}", prize->value)) != "0 stored, 0 placed")
                got.insert(prize->value);
            SCOPED_TRACE(fmt::format("draw {}, prize {} {}", draw, prize->type, prize->value));
            // The && stops before the insert for anything but an item, so an amount of money is
            // never entered as if it were an item id.
            EXPECT_EQ(prize->is_new, isItem && got.insert(prize->value).second);
            news += prize->is_new;
        }
    }
    // Of the 20 prizes some must be new and some not; otherwise the loop would have checked only
    // one of the two outcomes.
    EXPECT_GT(news, 0);
    EXPECT_LT(news, 20);
}

TEST_F(StandInWorkshop, AnItemDrawReportsWhatEachStackGave) {
    Control("do give 7301 3");
    // The reply begins with the stored number, and stoi stops at the space after it.
    const int held = std::stoi(Control("stock 7301"));
    const auto draw = Post<ResponseAlchemyLottery>("sm_alchemy_lottery", Draw(TimberDraw, 1));
    ASSERT_EQ(draw->del_items.size(), 1u);
    // The quantity is what the draw took from the stack, not what is left of it.
    EXPECT_EQ(draw->del_items.at(0)->quantity, 2);
    EXPECT_EQ(Control("stock 7301"), fmt::format("{} stored, 0 placed", held - 2));
    // Without a ticket the draw is refused with a different code from the one for missing gems.
    ExpectRefusal(Code::NgShortage, "sm_alchemy_lottery", Draw(TicketDraw, 1));
}

}  // namespace
