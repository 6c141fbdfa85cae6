#include "data/response/ExteriorReplies.h"
#include "data/response/FarmReplies.h"
#include "data/response/MyHomeReplies.h"
#include "data/response/PostReplies.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;

// A new player, whose box holds the welcome's twelve entries, the newest first: exchange points, wheat, friendship
// points...
struct StandInPostWelcome : Testing::WireTest {
    StandInPostWelcome() { Register(); }
    int Told() { return std::stoi(NoticesOf(*Post<ResponseFarm>("sm_user_farm"), NoticeType::PostItemNum).at(0)); }

    Ref<ResponsePostInfo> Page(const std::string& page, const std::string& num, const std::string& sort = "0",
                               const std::string& category = "1") {
        return Post<ResponsePost>("sm_post", {{"page", page},
                                              {"num", num},
                                              {"period", "1"},
                                              {"category", category},
                                              {"route", "1"},
                                              {"sort", sort}})
            ->post;
    }
    static Fields Choice(const std::string& ids, const std::string& isAll = "0") {
        return {{"ids", ids},    {"is_all", isAll}, {"page", "1"},  {"num", "7"},
                {"period", "1"}, {"category", "1"}, {"route", "1"}, {"sort", "0"}};
    }
};

// A box of eight pages: the welcome six times over.
struct StandInPostBox : StandInPostWelcome {
    StandInPostBox() { Control("do post-welcome 6"); }
};

TEST_F(StandInPostBox, APageIsReadFromOneWithZeroAsOneAndClampedToTheLast) {
    struct Case {
        const char* page;
        const char* num;
        int echoed;
        int rows;
        int firstId;
    };
    for (const Case& c :
         {Case{"0", "7", 1, 70, 72}, Case{"1", "1", 1, 10, 72}, Case{"6", "7", 6, 22, 22}, Case{"99", "2", 8, 2, 2}}) {
        const auto page = Page(c.page, c.num);
        EXPECT_EQ(page->page, c.echoed) << c.page;
        EXPECT_EQ(CountOf(page->posts), c.rows) << c.page;
        EXPECT_EQ(page->posts.at(0)->id, c.firstId) << c.page;
        EXPECT_EQ(page->page_all, 8);
        EXPECT_EQ(page->num_all, 72);
    }
    // By kind: the items first, the chick cubes before the benches.
    EXPECT_EQ(Page("1", "1", "2")->posts.at(0)->value, 2050);
    // Only what is no item.
    const auto others = Page("1", "8", "0", "7");
    EXPECT_EQ(others->num, 36);
    for (const auto& row : others->posts) EXPECT_NE(row->type, DataType::Farm);
}

// The welcome came as the farm was made, so what a draw posts before the box is first opened is newer than all of it,
// though it was put in first. What came at once keeps the order in which it was put in, both ways.
TEST_F(StandInPostWelcome, ArrivalOrdersTheBoxThoughTheWelcomeIsPutInAtItsFirstOpening) {
    Control("do gems 30");
    Control("clock skip 600");
    const auto draw = R"({"gacha_price_id":11,"num":1})";
    Post<ResponseBase>("sm_alchemy_lottery", {{"option", draw}});
    const auto newest = Page("1", "1")->posts;
    ASSERT_EQ(CountOf(newest), 10);
    // The prize and its bonus, then the welcome from its last.
    EXPECT_EQ(newest[0]->id, 1);
    EXPECT_EQ(newest[1]->id, 2);
    EXPECT_EQ(newest[2]->id, 14);
    EXPECT_EQ(newest[0]->regist_time, newest[1]->regist_time);
    EXPECT_EQ(newest[0]->regist_time - newest[2]->regist_time, 600);
    const auto oldest = Page("1", "8", "1");
    EXPECT_EQ(oldest->num_all, 14);
    EXPECT_EQ(oldest->posts.front()->id, 3);
    EXPECT_EQ(oldest->posts.at(11)->id, 14);
    EXPECT_EQ(oldest->posts.at(12)->id, 1);
    EXPECT_EQ(oldest->posts.back()->id, 2);
}

TEST_F(StandInPostBox, AReceiveDeliversAndWritesTheHistory) {
    const auto reply = Post<ResponsePostReceive>("sm_post_receive", Choice("72,71"));
    EXPECT_EQ(reply->post->num_all, 70);
    EXPECT_EQ(reply->receive_info->is_all_receive, 1);
    ASSERT_EQ(CountOf(reply->receive_info->receive_items), 2);
    EXPECT_EQ(reply->receive_info->receive_items[0]->type, DataType::Point);
    EXPECT_EQ(reply->receive_info->receive_items[0]->quantity, 30);
    EXPECT_EQ(reply->receive_info->receive_items[1]->quantity, 5);
    ASSERT_FALSE(reply->warehouse_insert_items.empty());
    EXPECT_EQ(reply->warehouse_insert_items[0]->fid, 7002);

    const auto history = Post<ResponsePostHistory>("sm_post_history", {{"page", "0"}, {"num", "7"}});
    ASSERT_EQ(CountOf(history->histories), 2);
    EXPECT_EQ(history->histories[0]->id, 71);
    EXPECT_EQ(history->histories[0]->use, PostToUse::Receive);
    EXPECT_EQ(history->page, 1);
}

// A costume's parcel is named by its value, as an item's is: received, it is that costume, not the costume numbered
// by its quantity (there is none such, so the receive was refused). A new player owns every costume, so it is owned
// once.
TEST_F(StandInPostWelcome, AReceivedCostumeIsTheOneThatWasSent) {
    const auto owned = [&] {
        const auto closet = Post<Response::MyHome::ResponseMyHomeGetCostume>("sm_myhome_get_costume")->costumes;
        std::vector<int> ids;
        for (const auto* kind : {&closet->body, &closet->eye, &closet->hair, &closet->clothe, &closet->goods})
            for (const auto& costume : *kind) ids.push_back(costume->aid);
        return ids;
    };
    const auto before = owned();
    Control("do post Costume 2003");
    const auto posts = Page("1", "8")->posts;
    const auto parcel = std::ranges::find(posts, DataType::Costume, [](const auto& row) { return row->type; });
    ASSERT_NE(parcel, posts.end());
    EXPECT_EQ((*parcel)->value, 2003);
    const auto reply = Post<ResponsePostReceive>("sm_post_receive", Choice(std::to_string((*parcel)->id)));
    EXPECT_EQ(reply->receive_info->receive_items.at(0)->type, DataType::Costume);
    EXPECT_EQ(reply->post->num_all, 12);
    EXPECT_EQ(owned(), before);
}

TEST_F(StandInPostBox, RefusalsMoveNothing) {
    ExpectRefusal(Code::Input_data_fault, "sm_post_receive", Choice("9999"));
    Control("do fill-warehouse 1010");
    ExpectRefusal(Code::NgWarehouseFull, "sm_post_receive", Choice("72,71"));
    Control("set profile.gachaTicket 999");
    ExpectRefusal(Code::NgGachaTicketOver, "sm_post_receive", Choice("66"));
    EXPECT_EQ(Page("1", "1")->num_all, 72);

    // Everything takes what fits, and says that some stayed.
    const auto all = Post<ResponsePostReceive>("sm_post_receive", Choice("0", "1"));
    EXPECT_EQ(all->receive_info->is_all_receive, 0);
    for (const auto& row : all->post->posts)
        EXPECT_TRUE(row->type == DataType::Farm || row->type == DataType::GachaTicket);
}

TEST_F(StandInPostBox, OnlyItemsThatFetchMoneySell) {
    ExpectRefusal(Code::Input_data_fault, "sm_post_sell", Choice("72"));
    const auto sold = Post<ResponsePostSell>("sm_post_sell", Choice("71"));
    EXPECT_EQ(sold->post->num_all, 71);
    const auto history = Post<ResponsePostHistory>("sm_post_history", {{"page", "1"}, {"num", "1"}});
    EXPECT_EQ(history->histories.at(0)->use, PostToUse::Sell);
}

// The farm's post button shows the count that it was last told: a reply tells it when it has changed, and the
// farm's load tells it again, for the new frame that starts without one.
TEST_F(StandInPostBox, TheFarmIsToldHowManyWaitWhenThatChanges) {
    const auto told = [](const ResponseBase& reply) { return NoticesOf(reply, NoticeType::PostItemNum); };
    using Counts = std::vector<std::string>;
    // The farm's load tells what waits.
    EXPECT_EQ(told(*Post<ResponseFarm>("sm_user_farm")), Counts{"72"});
    EXPECT_EQ(told(*Post<ResponsePost>("sm_post", Choice("0"))), Counts{});
    EXPECT_EQ(told(*Post<ResponsePostReceive>("sm_post_receive", Choice("72,71"))), Counts{"70"});
    EXPECT_EQ(told(*Post<ResponsePostSell>("sm_post_sell", Choice("59"))), Counts{"69"});
    EXPECT_EQ(told(*Post<ResponsePost>("sm_post", Choice("0"))), Counts{});
    EXPECT_EQ(told(*Post<ResponseFarm>("sm_user_farm")), Counts{"69"});
    // What has run out is not counted, though no opening has moved it to the history yet: the 28 of the 30 gifts
    // with an end that are left.
    Control("clock skip 2592000");
    EXPECT_EQ(told(*Post<ResponseFarm>("sm_user_farm")), Counts{"41"});
}

// The welcome's presents come once, each of its own: logging in again, that day or on later days with their
// login bonus, brings none of them back.
TEST_F(StandInPostWelcome, ComesOnceHoweverOftenThePlayerLogsIn) {
    EXPECT_EQ(Told(), 12);
    EXPECT_EQ(Page("1", "1")->num_all, 12);
    Post<ResponsePostReceive>("sm_post_receive", Choice("0", "1"));
    // The welcome's EXP reached level 2, whose gift waits in the box.
    const auto gift = Page("1", "1");
    ASSERT_EQ(gift->num_all, 1);
    EXPECT_EQ(gift->posts.at(0)->sender, "Level 2");
    Post<ResponsePostReceive>("sm_post_receive", Choice("0", "1"));
    EXPECT_EQ(Page("1", "1")->num_all, 0);
    Post("sm_update_tutorial");
    for (const char* away : {"0", "720", "86400", "86400", "259200"}) {
        Control(fmt::format("clock skip {}", away));
        Login();
        Post<ResponseBase>("sm_login_bonus_get");
        EXPECT_EQ(Told(), 0) << away;
        EXPECT_EQ(Page("1", "1")->num_all, 0) << away;
    }
}

TEST_F(StandInPostBox, TheChicksHouseCountsItsNumInPagesOfTwentyFour) {
    std::string entries;
    for (int i = 0; i < 30; ++i) entries += fmt::format(R"({}{{"id":{},"quantity":1}})", i ? "," : "", 7000 + i);
    Control("set chicksHouse.entries [" + entries + "]");
    const auto page = [this](const std::string& num) {
        return Post<ResponseExteriorHouse>("sm_exterior",
                                           {{"page", "1"}, {"num", num}, {"categories", "0"}, {"sort", "1"}})
            ->exterior;
    };
    EXPECT_EQ(CountOf(page("3")->items), 30);
    EXPECT_EQ(page("3")->page_all, 2);
    EXPECT_EQ(CountOf(page("1")->items), 24);
}

}  // namespace
