#include "data/enums/UpdateTable.h"
#include "data/response/FarmReplies.h"
#include "data/response/ProfileReplies.h"
#include "data/response/QuestReplies.h"
#include "data/user/RecordLists.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;

// Quests of the sample game: "Soup for the harbour" hands out supplies, and its second task takes five carrots.
constexpr int Soup = 4, Wool = 5, Letters = 6, FirstHarvest = 1;
constexpr int SoupHarvest = 5, SoupCarrots = 6;

struct StandInQuests : Testing::WireTest {
    StandInQuests() { Register(); }

    static Fields Quest(int questId) {
        return {{"quest_id", std::to_string(questId)}, {"event_id", "10"}, {"sort_type", "20"}};
    }
    static Fields Task(int questId, int taskId, int quantity = 0) {
        return {{"quest_id", std::to_string(questId)},
                {"task_id", std::to_string(taskId)},
                {"quantity", std::to_string(quantity)}};
    }
    int Pending(const ResponseBase& reply, NoticeType type, const std::string& data) {
        return static_cast<int>(std::ranges::count_if(
            reply.notices, [&](const auto& notice) { return notice->type == type && notice->data == data; }));
    }
    Ref<ResponseQuest> Listed(int questId) {
        const auto list = Post<ResponseQuestList>("sm_quest_list", {{"event_id", "10"}, {"sort_type", "20"}});
        return FirstWhere(list->quest_list, [&](const ResponseQuest& quest) { return quest.quest_id == questId; });
    }
};

TEST_F(StandInQuests, TakingAQuestHandsOverItsSuppliesOnce) {
    const std::string fertiliser = Control("stock 7401");
    const auto reply = Post<ResponseQuestReceive>("sm_quest_receive", Quest(Soup));
    EXPECT_EQ(reply->result->comic_id, 3);
    ASSERT_EQ(reply->result->reward.size(), 2u);
    // Both fields carry an amount of money: the supply notice and the got-items dialog read different ones.
    EXPECT_EQ(reply->result->reward[1]->value, 200);
    EXPECT_EQ(reply->result->reward[1]->quantity, 200);
    EXPECT_EQ(reply->user_profile->deny, 1200);
    EXPECT_NE(Control("stock 7401"), fertiliser);
    EXPECT_EQ(Listed(Soup)->status, QuestStatus::Received);
    EXPECT_GT(Listed(Soup)->l_time, 0);

    ExpectRefusal(Code::NgQuestReceived, "sm_quest_receive", Quest(Soup));
    ExpectRefusal(Code::NgQuestInvalid, "sm_quest_receive", Quest(Letters));
    ExpectRefusal(Code::NgQuestNotExist, "sm_quest_receive", Quest(999));
    EXPECT_EQ(Listed(Letters)->status, QuestStatus::Locked);
}

// A quest forgotten is offered again, tasks and all, and taking it hands the supplies over a second time.
TEST_F(StandInQuests, AForgottenQuestIsTakenAgainWithItsSupplies) {
    Post("sm_quest_receive", Quest(Soup));
    Post("sm_quest_task_skip", Task(Soup, SoupHarvest));
    Control("do forget-quest 4");
    EXPECT_EQ(Listed(Soup)->status, QuestStatus::Open);

    const auto again = Post<ResponseQuestReceive>("sm_quest_receive", Quest(Soup));
    EXPECT_EQ(again->result->reward.size(), 2u);
    EXPECT_EQ(again->user_profile->deny, 1400);
    const auto harvest =
        FirstWhere(again->tasks, [](const ResponseUserTask& task) { return task.task_id == SoupHarvest; });
    ASSERT_TRUE(harvest);
    EXPECT_EQ(harvest->status, TaskStatus::Received);
    ExpectRefusal(Code::NgQuestReceived, "sm_quest_receive", Quest(Soup));
}

// The clear notice stands on every reply from the moment the quest is done until its reward is collected.
TEST_F(StandInQuests, SuppliesFinishAQuestWhoseRewardIsThenCollected) {
    Post("sm_quest_receive", Quest(Soup));
    Post("sm_quest_task_skip", Task(Soup, SoupHarvest));
    // Three carrots come with the farm.

    ExpectRefusal(Code::NgQuestTaskQuantityInvalid, "sm_quest_task_supply", Task(Soup, SoupCarrots, 6));
    ExpectRefusal(Code::NgQuestTaskItemShortage, "sm_quest_task_supply", Task(Soup, SoupCarrots, 5));
    const auto part = Post<ResponseTaskSupply>("sm_quest_task_supply", Task(Soup, SoupCarrots, 3));
    EXPECT_EQ(part->task->progress, 3);
    EXPECT_FALSE(part->task->is_clear);
    EXPECT_EQ(Pending(*part, NoticeType::QuestComplete, "4"), 0);
    ExpectRefusal(Code::NgQuestNotClear, "sm_quest_clear", Quest(Soup));
    Control("do give 7001 2");

    const auto rest = Post<ResponseTaskSupply>("sm_quest_task_supply", Task(Soup, SoupCarrots, 2));
    EXPECT_TRUE(rest->task->is_clear && rest->task->is_clear_quest);
    EXPECT_EQ(Control("stock 7001"), "0 stored, 0 placed");
    EXPECT_EQ(Pending(*rest, NoticeType::QuestComplete, "4"), 1);
    EXPECT_EQ(Pending(*Post("sm_user_quest"), NoticeType::QuestComplete, "4"), 1);

    const int deny = Post<ResponseQuestReceive>("sm_quest_receive", Quest(Wool))->user_profile->deny;
    const auto cleared = Post<ResponseQuestClear>("sm_quest_clear", Quest(Soup));
    EXPECT_EQ(cleared->result->comic_id, 4);
    EXPECT_EQ(cleared->user_profile->deny, deny + 300);
    EXPECT_EQ(Pending(*cleared, NoticeType::QuestComplete, "4"), 0);
    ExpectRefusal(Code::NgQuestRewardReceived, "sm_quest_clear", Quest(Soup));
    EXPECT_FALSE(Listed(Soup));

    const auto diary = Post<ResponseComicList>("sm_quest_comic_list", {{"sort", "6"}});
    const auto soup = FirstWhere(diary->comics, [](const ResponseComic& row) { return row.quest_id == Soup; });
    ASSERT_TRUE(soup);
    EXPECT_GT(soup->clear_time, 0);
    EXPECT_EQ(soup->complete_comic_id, 4);
}

// A level that opens offers says which in its notice's second line, so that the notice has a detail to show. Its
// gift waits in the post box, which the reply that brings the level counts, where the level-up says it is.
TEST_F(StandInQuests, AQuestsRewardLevelsTheFarmAndItsNoticeTellsWhatWentOnSale) {
    Post("sm_quest_receive", Quest(Soup));
    Post("sm_quest_task_skip", Task(Soup, SoupHarvest));
    Control("do give 7001 2");
    Post("sm_quest_task_supply", Task(Soup, SoupCarrots, 5));
    const std::string biscuits = Control("stock 901");
    const auto cleared = Post<ResponseQuestClear>("sm_quest_clear", Quest(Soup));
    EXPECT_EQ(cleared->user_profile->farm_level, 2);
    EXPECT_EQ(NoticesOf(*cleared, NoticeType::PostItemNum), std::vector<std::string>{"13"});
    const auto told = FirstWhere(cleared->notices, [](const Notice& n) { return n.type == NoticeType::LevelUp; });
    ASSERT_TRUE(told);
    EXPECT_THAT(told->text, testing::StartsWith("A gift for the new level waits in your post box: Biscuit x2.\n"));
    EXPECT_EQ(Control("stock 901"), biscuits);

    const auto notices =
        Post<ResponseUserProfilePlayNotice>("sm_user_profile_play_notice", {{"start", "0"}, {"count", "20"}});
    const auto levelUp = FirstWhere(notices->play_notice->play_notices,
                                    [](const ResponsePlayNotice& notice) { return notice.subject == "Level up"; });
    ASSERT_TRUE(levelUp);
    // Each name keeps to one line where the box wraps the list.
    EXPECT_THAT(levelUp->text, testing::StartsWith("Your farm reached level 2.\nNow on sale: Tomato\u00A0seeds, "));
    EXPECT_EQ(levelUp->is_detail, 1);
}

TEST_F(StandInQuests, ASkipCostsGemsAndNeedsEnough) {
    Post("sm_quest_receive", Quest(Soup));
    Control("do gems 12");
    const auto skipped = Post<ResponseTaskSkip>("sm_quest_task_skip", Task(Soup, SoupHarvest));
    EXPECT_EQ(skipped->jewel, 7);
    EXPECT_EQ(skipped->task->status, TaskStatus::Cleared);
    EXPECT_FALSE(skipped->task->is_clear_quest);
    ExpectRefusal(Code::NgQuestTaskNotReceived, "sm_quest_task_skip", Task(Soup, SoupHarvest));
    ExpectRefusal(Code::NgQuestTaskSkipJewelShort, "sm_quest_task_skip", Task(Soup, SoupCarrots));
    ExpectRefusal(Code::NgQuestTaskNotReceived, "sm_quest_task_skip", Task(Wool, 7));
}

// The farm's tasks are the client's to count; the market's are the stand-in's.
TEST_F(StandInQuests, AMarketBuyAdvancesItsTask) {
    constexpr int Sail = 7, BuyFertiliser = 9, DailyFertiliser = 60;
    Post("sm_quest_receive", Quest(Sail));
    Control("do money 1000");
    Post("sm_market_buy", {{"id", std::to_string(DailyFertiliser)}, {"quantity", "1"}});
    const auto tasks = Post<ResponseTaskList>("sm_quest_detail", Quest(Sail))->tasks;
    const auto fertiliser = FirstWhere(tasks, [](const ResponseTask& task) { return task.task_id == BuyFertiliser; });
    ASSERT_TRUE(fertiliser);
    EXPECT_GE(fertiliser->progress, 1);
    EXPECT_EQ(fertiliser->status, TaskStatus::Received);
    Post("sm_market_buy", {{"id", std::to_string(DailyFertiliser)}, {"quantity", "1"}});
    const auto after = Post<ResponseTaskList>("sm_quest_detail", Quest(Sail))->tasks;
    EXPECT_EQ(FirstWhere(after, [](const ResponseTask& task) { return task.task_id == BuyFertiliser; })->status,
              TaskStatus::Cleared);
}

// A bed bought and placed at once is in a reply that the client leaves out of its counting, so the stand-in counts
// it, and a bought bed of another kind counts for nothing.
TEST_F(StandInQuests, ABuyAndPlaceAdvancesItsPlaceTask) {
    constexpr int Tulips = 1301, PutTulips = 1301, TulipOffer = 44, BenchOffer = 42;
    const Fields fair{{"quest_id", std::to_string(Tulips)}, {"event_id", "13"}, {"sort_type", "20"}};
    const auto placing = [](int offer, int x) {
        return Fields{{"id", std::to_string(offer)},
                      {"locate", "3"},
                      {"deploy", fmt::format(R"({{"items":[{{"x":{},"y":100,"d":0}}]}})", x)}};
    };
    const auto progress = [&] {
        const auto tasks = Post<ResponseTaskList>("sm_quest_detail", fair)->tasks;
        return *FirstWhere(tasks, [&](const ResponseTask& task) { return task.task_id == PutTulips; });
    };
    Post("sm_quest_receive", fair);
    Control("do money 1000");
    Post("sm_market_buy_farm_pick", placing(BenchOffer, 80));
    EXPECT_EQ(progress().progress, 0);
    EXPECT_EQ(progress().status, TaskStatus::Received);
    Post("sm_market_buy_farm_pick", placing(TulipOffer, 84));
    EXPECT_EQ(progress().progress, 1);
    EXPECT_EQ(progress().status, TaskStatus::Cleared);
}

// A task counted both by the stand-in (at the market) and by the game (a placing from the warehouse, an item got on
// the farm) adds the two: each of the game's rows counts from what it last took up, which lacks the market's part.
TEST_F(StandInQuests, ATaskCountedAtTheMarketAndOnTheFarmKeepsBoth) {
    constexpr int Sunflowers = 1302, PutSunflowers = 1302, SunflowerOffer = 45;
    constexpr int Sail = 7, BuyFertiliser = 9, DailyFertiliser = 60;
    const auto quest = [](int questId, int eventId) {
        return Fields{
            {"quest_id", std::to_string(questId)}, {"event_id", std::to_string(eventId)}, {"sort_type", "20"}};
    };
    const auto progress = [&](const Fields& held, int taskId) {
        const auto tasks = Post<ResponseTaskList>("sm_quest_detail", held)->tasks;
        const auto task = FirstWhere(tasks, [&](const ResponseTask& each) { return each.task_id == taskId; });
        return std::pair{task->progress, task->status};
    };
    // The game's rows for a task it has counted itself, each with the status its own count gives, in one log.
    const auto reported = [&](int questId, int taskId, const std::vector<std::pair<int, TaskStatus>>& counts) {
        std::vector<std::string> rows;
        for (const auto& [counted, status] : counts)
            rows.push_back(fmt::format(
                R"({{"table": {}, "uid": {}, "uid2": {}, "columns": [{{"column": "progress", "value": "{}"}},
                {{"column": "status", "value": "{}"}}]}})",
                ToInt(MrlApp::Types::UpdateTable::UserTask), taskId, questId, counted, ToInt(status)));
        Post("sm_update_user", {{"update", fmt::format(R"({{"SendData": [{}]}})", fmt::join(rows, ","))}});
    };
    Control("do money 2000");

    // "Put 3 sunflowers": one bought and placed at once, then two from the warehouse, which the game counts from 0
    // and sends together.
    const Fields fair = quest(Sunflowers, 13);
    Post("sm_quest_receive", fair);
    Post(
        "sm_market_buy_farm_pick",
        {{"id", std::to_string(SunflowerOffer)}, {"locate", "3"}, {"deploy", R"({"items":[{"x":80,"y":100,"d":0}]})"}});
    EXPECT_EQ(progress(fair, PutSunflowers), std::pair(1, TaskStatus::Received));
    reported(Sunflowers, PutSunflowers, {{1, TaskStatus::Received}, {2, TaskStatus::Received}});
    EXPECT_EQ(progress(fair, PutSunflowers), std::pair(3, TaskStatus::Cleared));

    // "Buy 2 fertiliser": one bought at the market, one got on the farm that the game counts as its first.
    const Fields sail = quest(Sail, 10);
    Post("sm_quest_receive", sail);
    Post("sm_market_buy", {{"id", std::to_string(DailyFertiliser)}, {"quantity", "1"}});
    EXPECT_EQ(progress(sail, BuyFertiliser), std::pair(1, TaskStatus::Received));
    reported(Sail, BuyFertiliser, {{1, TaskStatus::Received}});
    EXPECT_EQ(progress(sail, BuyFertiliser), std::pair(2, TaskStatus::Cleared));
}

// An auto-take quest that is not held is offered until it is taken.
TEST_F(StandInQuests, AnAutoTakeQuestIsOfferedUntilTaken) {
    Control("set quests.quests []");
    Control("set quests.tasks []");
    EXPECT_EQ(Pending(*Post("sm_user_quest"), NoticeType::QuestAutoTake, "1@10"), 1);
    Post("sm_quest_receive", Quest(FirstHarvest));
    EXPECT_EQ(Pending(*Post("sm_user_quest"), NoticeType::QuestAutoTake, "1@10"), 0);
}

}  // namespace
