#include "data/master/Event.h"
#include "data/master/GameMasterData.h"
#include "data/response/EventReplies.h"
#include "data/response/ExploreReplies.h"
#include "data/response/FarmReplies.h"
#include "data/response/GuildReplies.h"
#include "data/response/QuestReplies.h"
#include "data/response/RaidReplies.h"
#include "data/user/RecordLists.h"
#include "server/game/Masters.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;

// The sample guild event, which runs from June 2025 to December 2037; the raid at sea and the flower fair beside it;
// the village's requests, which run as long.
constexpr int Harvest = 11, StormySeas = 12, FlowerFair = 13, Village = 10;
// 2 December 2037, within the harvest's results, and back to the tests' 15 June 2025.
constexpr auto Results = "clock set 2143324800", Midsummer = "clock set 1749988800";

struct StandInEvents : Testing::WireTest {
    StandInEvents() { Register(); }

    static Fields Of(int eventId) { return {{"event_id", std::to_string(eventId)}}; }
    static Fields Window(int type, int page, int num, std::string name = {}, int rank = 0) {
        return {{"event_id", std::to_string(Harvest)},
                {"type", std::to_string(type)},
                {"page", std::to_string(page)},
                {"num", std::to_string(num)},
                {"rank", std::to_string(rank)},
                {"name", std::move(name)},
                {"search_index", "0"}};
    }
    // The kinds of the reply's notices besides the Quests button's New and count, which go with any reply.
    static std::vector<NoticeType> Raised(const ResponseBase& reply) {
        std::vector<NoticeType> types;
        for (const auto& notice : reply.notices)
            if (notice->type != NoticeType::QuestNew && notice->type != NoticeType::QuestNum)
                types.push_back(notice->type);
        return types;
    }
    Ref<ResponseEventStateData> State(int eventId = Harvest) {
        return Post<ResponseEventState>("sm_event_state", Of(eventId))->evs;
    }
    static Fields Reward(int eventId, int rewardId) {
        return {{"event_id", std::to_string(eventId)}, {"event_reward_id", std::to_string(rewardId)}};
    }
    static int Pending(const ResponseBase& reply, NoticeType type, const std::string& data) {
        return static_cast<int>(std::ranges::count_if(
            reply.notices, [&](const auto& notice) { return notice->type == type && notice->data == data; }));
    }
    Ref<ResponseEventRankingData> Ranking(const Fields& fields) {
        return Post<ResponseEventRanking>("sm_event_rank", fields)->ranking;
    }
};

TEST_F(StandInEvents, JoiningGivesPointsTheNextRewardAndAPlace) {
    const auto before = Post<ResponseEvent>("sm_event", Of(Harvest))->ev;
    EXPECT_EQ(before->is_exist, 1);
    EXPECT_EQ(before->is_join, 0);
    EXPECT_EQ(before->status, EventStatus::Started);

    Control("do event-join 11 650");
    const auto state = State();
    EXPECT_EQ(state->is_join, 1);
    EXPECT_EQ(state->event_point, 650);
    // The next of the thresholds 100, 300, 600, 1000, with its package of three items.
    EXPECT_EQ(state->next_evp, 1000);
    EXPECT_EQ(state->next_evp_reward.size(), 3u);
    EXPECT_GT(state->rank, 1);
    EXPECT_EQ(state->is_reward, 0);
    EXPECT_EQ(Ranking(Window(1, 0, 3))->myvrank, state->rank);
}

// The ranking says when its totals were made, and they hold the points earned up to that moment: at 02:44, not
// an hour before them.
TEST_F(StandInEvents, TheRankingIsAsOfTheMomentOfItsTotals) {
    constexpr int At = 1749955440;
    Control(fmt::format("clock set {}", At));
    Control("do event-join 11 650");
    const auto ranking = Ranking(Window(1, 0, 1));
    EXPECT_EQ(ranking->update_time, At);
    const auto own = FirstWhere(ranking->rank_list, [&](const auto& row) { return row.rank == ranking->myrank; });
    ASSERT_TRUE(own);
    EXPECT_EQ(own->point, 650);
}

// Page 0 is the window at the player's own place; other pages count from 1, and rows run on for `num` pages.
TEST_F(StandInEvents, TheRankingIsServedInWindowsOfPages) {
    Control("do event-join 11 650");
    const auto own = Ranking(Window(1, 0, 3));
    EXPECT_GE(own->rank_all_num, 95);
    EXPECT_EQ(own->page, (own->myrank - 1) / 10 + 1);
    EXPECT_EQ(own->rank_list.front()->rank, (own->page - 1) * 10 + 1);
    EXPECT_EQ(own->rank_list.size(), 30u);

    const auto last = Ranking(Window(1, 10, 7));
    EXPECT_EQ(last->page, 10);
    EXPECT_EQ(last->rank_list.size(), static_cast<std::size_t>(last->rank_all_num - 90));
    for (std::size_t i = 1; i < last->rank_list.size(); ++i)
        EXPECT_GE(last->rank_list.at(i - 1)->point, last->rank_list.at(i)->point);

    const auto guilds = Ranking(Window(2, 1, 7));
    EXPECT_GE(guilds->rank_all_num, 3);
    EXPECT_GT(guilds->rank_list.front()->level, 0);
    ExpectRefusal(Code::Input_data_fault, "sm_event_rank", Window(3, 1, 7));
    ExpectRefusal(Code::Input_data_fault, "sm_event_rank", Window(1, -1, 7));
}

TEST_F(StandInEvents, ASearchReplyCoversItsFirstHit) {
    const auto byName = Ranking(Window(1, 1, 3, "sorrel"));
    ASSERT_EQ(byName->search_list.size(), 3u);
    EXPECT_EQ(byName->page, byName->search_list.front()->page);
    const auto& first = *byName->search_list.front();
    EXPECT_EQ(byName->rank_list.at((first.rank - 1) % 10)->title.substr(0, 6), "Sorrel");

    const auto byRank = Ranking(Window(1, 1, 3, {}, 5));
    ASSERT_FALSE(byRank->search_list.empty());
    for (const auto& hit : byRank->search_list) EXPECT_EQ(hit->vrank, 5);
    EXPECT_TRUE(Ranking(Window(1, 1, 3, "nobody by that name"))->search_list.empty());
}

// The guild ranking holds the village's guilds, each with as many members as Find a guild says it has, where made-up
// rivals made 18 of the three Early Birds.
TEST_F(StandInEvents, TheGuildRankingHoldsTheVillagesGuildsAsTheyAre) {
    const auto guilds =
        Post<ResponseGetGuilds>("sm_guild_get_guilds", {{"guild", R"({"find_key":"","get_type":1})"}})->guilds;
    const auto ranking = Ranking(Window(2, 1, 7));
    ASSERT_GE(ranking->rank_all_num, 3);
    for (const auto& row : ranking->rank_list) {
        const auto guild = FirstWhere(guilds, [&](const auto& each) { return each.hq_name == row->title; });
        ASSERT_TRUE(guild) << row->title;
        EXPECT_EQ(row->level, guild->member_num) << row->title;
    }
}

// Another player who took a neighbour's name is no neighbour: the ranking holds the neighbour once, and none of the
// other players who never joined.
TEST_F(StandInEvents, APlayerNamedLikeANeighbourIsNotRankedAsOne) {
    Register("Wren");
    Register("Clover");
    Control("do event-join 11 650");
    const auto rows = Ranking(Window(1, 1, 20))->rank_list;
    ASSERT_GE(rows.size(), 95u);
    const auto named = [&](const std::string& title) {
        return std::ranges::count_if(rows, [&](const auto& row) { return row->title == title; });
    };
    EXPECT_EQ(named("Wren"), 1);
    EXPECT_EQ(named("Clover"), 1);
}

TEST_F(StandInEvents, TheRankRewardComesOnceAfterTheEnd) {
    JoinTheNeighboursGuild();
    Control("do event-join 11 5000");
    ExpectRefusal(Code::NgCannnot, "sm_event_reward_rank", Of(Harvest));

    Control("do event-end 11");
    const auto ended = Post<ResponseEventState>("sm_event_state", Of(Harvest));
    EXPECT_EQ(Raised(*ended), std::vector{NoticeType::EventRewardRank});
    EXPECT_EQ(NoticesOf(*ended, NoticeType::EventRewardRank), std::vector<std::string>{"11"});
    // The results open as the event ends.
    EXPECT_EQ(ended->evs->status, EventStatus::Result);
    EXPECT_EQ(ended->evs->is_reward_get, 1);

    const auto reward = Post<ResponseEventReward>("sm_event_reward_rank", Of(Harvest));
    // First place's package, and the guild's, which its 5000 points carry to the first place too: 80 gems and two
    // items.
    EXPECT_EQ(reward->reward.size(), 5u);
    EXPECT_EQ(reward->user->jewel, 50 + 100 + 80);
    EXPECT_EQ(reward->evs->is_reward_get, 0);
    ExpectRefusal(Code::NgCannnot, "sm_event_reward_rank", Of(Harvest));
}

TEST_F(StandInEvents, AnEndWithoutARewardRaisesNoNotice) {
    Control("do event-end 11");
    EXPECT_TRUE(Raised(*Post<ResponseEventState>("sm_event_state", Of(Harvest))).empty());
    ExpectRefusal(Code::Input_data_fault, "sm_event", Of(999));
}

// Points that reach a point reward raise its notice until the reward is collected, once.
TEST_F(StandInEvents, APointRewardIsNoticedUntilCollectedOnce) {
    // Taking part with points counts the rewards on the way there as had.
    Control("do event-join 11 150");
    EXPECT_EQ(Pending(*Post("sm_event", Of(Harvest)), NoticeType::EventRewardPoint, "11,1"), 0);
    ExpectRefusal(Code::NgCannnot, "sm_event_reward_point", Reward(Harvest, 1));

    Control("set event_entries.entries.0.points 650");
    const auto raised = Post("sm_event", Of(Harvest));
    EXPECT_EQ(Pending(*raised, NoticeType::EventRewardPoint, "11,2"), 1);
    EXPECT_EQ(Pending(*raised, NoticeType::EventRewardPoint, "11,3"), 1);
    EXPECT_EQ(Pending(*raised, NoticeType::EventRewardPoint, "11,4"), 0);

    const auto reward = Post<ResponseEventReward>("sm_event_reward_point", Reward(Harvest, 2));
    // Two fertiliser and 800 coins.
    ASSERT_EQ(reward->reward.size(), 2u);
    EXPECT_EQ(reward->user->deny, 1000 + 800);
    ASSERT_FALSE(reward->warehouse.empty());
    EXPECT_EQ(reward->evs->event_point, 650);
    EXPECT_EQ(Pending(*reward, NoticeType::EventRewardPoint, "11,2"), 0);
    EXPECT_EQ(Pending(*reward, NoticeType::EventRewardPoint, "11,3"), 1);

    ExpectRefusal(Code::NgCannnot, "sm_event_reward_point", Reward(Harvest, 2));
    ExpectRefusal(Code::NgCannnot, "sm_event_reward_point", Reward(Harvest, 4));
    // A rank reward's id, and one that is none of the event's.
    ExpectRefusal(Code::Input_data_fault, "sm_event_reward_point", Reward(Harvest, 9));
    ExpectRefusal(Code::Input_data_fault, "sm_event_reward_point", Reward(Harvest, 99));
    ExpectRefusal(Code::Input_data_fault, "sm_event_reward_point", Reward(999, 1));
}

// A finished request earns the village's points: the player takes part, is ranked, and its first reward waits.
TEST_F(StandInEvents, PointsEarnedInPlayCountInTheirEvent) {
    constexpr int FirstHarvest = 1;
    const Fields quest{{"quest_id", std::to_string(FirstHarvest)}, {"event_id", "10"}, {"sort_type", "20"}};
    Post("sm_quest_task_skip", {{"quest_id", "1"}, {"task_id", "1"}, {"quantity", "0"}});
    Post("sm_quest_task_skip", {{"quest_id", "1"}, {"task_id", "2"}, {"quantity", "0"}});
    const auto cleared = Post<ResponseQuestClear>("sm_quest_clear", quest);
    EXPECT_EQ(Pending(*cleared, NoticeType::EventRewardPoint, "10,1"), 1);

    const auto state = State(Village);
    EXPECT_EQ(state->is_join, 1);
    EXPECT_EQ(state->event_point, 30);
    EXPECT_EQ(state->next_evp, 60);
    EXPECT_GT(state->rank, 1);
    const auto ranking = Ranking({{"event_id", "10"},
                                  {"type", "1"},
                                  {"page", "0"},
                                  {"num", "1"},
                                  {"rank", "0"},
                                  {"name", ""},
                                  {"search_index", "0"}});
    EXPECT_EQ(ranking->myvrank, state->rank);
    const auto own = FirstWhere(ranking->rank_list, [&](const auto& row) { return row.rank == ranking->myrank; });
    ASSERT_TRUE(own);
    EXPECT_EQ(own->point, 30);
}

// A raid's blow earns the points of the raid event it came in.
TEST_F(StandInEvents, ARaidsBlowEarnsTheRaidEventsPoints) {
    Control("do ep 30");
    Control("do bp 6");
    Control("do lodge 9020 3 0 12 14");
    Control("do party 11 9010 9020");
    Control("do raid-boss 1");
    Post("sm_explore_start", {{"checkpoint_id", "10"}, {"deck_no", "11"}});
    const auto move = Post<Response::Explore::ExploreMove>("sm_explore_move");
    ASSERT_TRUE(move->raidboss_data);
    // While the raid runs every player takes part in it, with no points until a blow.
    EXPECT_EQ(State(StormySeas)->event_point, 0);
    const auto blow = Post<ResponseRaidBattleEnter>(
        "sm_raid_battle_enter",
        {{"raid_battle", fmt::format(R"({{"member_raidboss_id":{},"use_bp":1,"deck_no":11,"is_after":false}})",
                                     move->raidboss_data->member_raid_boss_data_id)}});
    const int earned = blow->points_info->after_evp - blow->points_info->before_evp;
    ASSERT_GT(earned, 0);
    const auto state = State(StormySeas);
    EXPECT_EQ(state->is_join, 1);
    EXPECT_EQ(state->event_point, earned);
    EXPECT_GT(state->rank, 0);
    EXPECT_EQ(State(Harvest)->event_point, 0);
}

// The profile carries the raid event's standing, whose status the farm's raid button follows: a raid not met yet,
// a boss of the player's that waits to be struck, and nothing once it has been; the event's own state agrees.
TEST_F(StandInEvents, TheRaidsStandingCallsToWhatWaits) {
    using Status = EventNotifyStatus;
    const auto profiled = [this] {
        const auto events = Post<ResponseFarm>("sm_user_farm")->user_profile->events;
        // Only the raid event's, which is the one that the farm reads.
        EXPECT_EQ(CountOf(events), 1);
        return events.empty() ? Status::None : static_cast<Status>(events[0]->notify_status);
    };
    EXPECT_EQ(profiled(), Status::First);
    Control("do bp 6");
    Control("do party 11 9010");
    Control("do raid-find 1");
    // Found, not met: what waits comes first.
    EXPECT_EQ(profiled(), Status::Started);
    // No neighbour calls the player to theirs.
    Control("set raid_pass.isCalled true");
    const auto list =
        Post<ResponseRaidEntryList>("sm_raid_entry_list", {{"raid_battle", R"({"update_type":1,"cancel":{}})"}});
    ASSERT_EQ(CountOf(list->entries->entry->list), 1);
    EXPECT_EQ(static_cast<Status>(State(StormySeas)->notify_status), Status::Started);
    Post("sm_raid_battle_enter",
         {{"raid_battle", fmt::format(R"({{"member_raidboss_id":{},"use_bp":1,"deck_no":11,"is_after":false}})",
                                      list->entries->entry->list[0]->member_raid_boss_data_id)}});
    EXPECT_EQ(profiled(), Status::Watched2);
    EXPECT_EQ(static_cast<Status>(State(StormySeas)->notify_status), Status::Watched2);
}

// Only a place that earns a rank reward raises the end notice, once the results are out. Out of a guild, the
// harvest's fewest points for a place are the player's own.
TEST_F(StandInEvents, TheResultsNoticeOnlyAPlaceThatEarnsAReward) {
    Control("do leave-guild");
    const struct {
        int points;
        int notices;
    } cases[] = {{0, 0}, {50, 0}, {100, 1}, {5000, 1}};
    for (const auto& each : cases) {
        Control(fmt::format("do event-join 11 {}", each.points));
        Control(Results);
        EXPECT_EQ(Pending(*Post("sm_user_quest"), NoticeType::EventRewardRank, "11"), each.notices) << each.points;
        Control(Midsummer);
    }
}

// A player who starts long after the sample's events began meets them running, by the stand-in's account and by
// the client's rule over the same master record.
TEST_F(StandInEvents, TheSampleEventsRunLongAfterTheyBegan) {
    // 29 December 2026 and 1 March 2033.
    for (const int now : {1798545600, 1993291200}) {
        Control(fmt::format("clock set {}", now));
        for (const int id : {Village, Harvest, StormySeas, FlowerFair}) {
            const Master::Event& event = *Masters().Events->GetItem(id);
            EXPECT_TRUE(event.IsOpening(now)) << id << " at " << now;
            const auto running = Post<ResponseEvent>("sm_event", Of(id))->ev;
            EXPECT_EQ(running->is_exist, 1) << id << " at " << now;
            const bool hasQuests = event.eventType != Master::Event::EventType::NoQuest;
            EXPECT_EQ(running->status, hasQuests ? EventStatus::Started : EventStatus::Open) << id << " at " << now;
        }
    }
}

// The ranking's window, asked for pages far past its end: the rows' first index would wrap.
struct HostileClientEvents : StandInEvents {};

TEST_F(HostileClientEvents, PagesFarPastTheRankingsEndAreEmpty) {
    Control("do event-join 11 5000");
    for (const int page : {2147483647, 858993460, 429496730, 11}) {
        const auto far = Ranking(Window(1, page, 1));
        EXPECT_TRUE(far->rank_list.empty()) << page;
        EXPECT_EQ(far->num, 0) << page;
        EXPECT_EQ(far->page, page);
    }
    EXPECT_TRUE(Ranking(Window(1, 2147483647, 20))->rank_list.empty());
}

struct StandInMissions : Testing::WireTest {
    StandInMissions() { Register(); }

    Ref<ResponseQuest> Mission(int id) {
        const auto list = Post<ResponseQuestList>("sm_mission_list")->quest_list;
        const auto found = std::ranges::find(list, id, [](const auto& row) { return row->quest_id; });
        return found == list.end() ? nullptr : *found;
    }
};

TEST_F(StandInMissions, AClearedMissionIsCollectedOnce) {
    ASSERT_EQ(Mission(101)->status, QuestStatus::Cleared);
    EXPECT_EQ(Mission(102)->status, QuestStatus::Received);
    ExpectRefusal(Code::NgQuestNotClear, "sm_mission_clear", {{"quest_id", "102"}});

    const auto clear = Post<ResponseQuestClear>("sm_mission_clear", {{"quest_id", "101"}});
    EXPECT_EQ(clear->user_profile->jewel, 50 + 20);
    EXPECT_EQ(Mission(101)->status, QuestStatus::ClearedReward);
    ExpectRefusal(Code::NgQuestRewardReceived, "sm_mission_clear", {{"quest_id", "101"}});
    ExpectRefusal(Code::NgQuestNotExist, "sm_mission_clear", {{"quest_id", "7"}});
}

// The farm's missions button counts the cleared missions whose rewards wait, told when that changes and on the
// farm's load.
TEST_F(StandInMissions, TheFarmIsToldHowManyWaitToBeCollected) {
    const auto told = [](const ResponseBase& reply) { return NoticesOf(reply, NoticeType::MissionRewardNum); };
    using Counts = std::vector<std::string>;
    // The welcome and the day's visit.
    EXPECT_EQ(told(*Post<ResponseFarm>("sm_user_farm")), Counts{"2"});
    EXPECT_EQ(told(*Post<ResponseQuestList>("sm_mission_list")), Counts{});
    EXPECT_EQ(told(*Post<ResponseQuestClear>("sm_mission_clear", {{"quest_id", "101"}})), Counts{"1"});
    EXPECT_EQ(told(*Post<ResponseFarm>("sm_user_farm")), Counts{"1"});
    Post("sm_mission_clear", {{"quest_id", "201"}});
    // The next day's visit waits again.
    Control("clock skip 86400");
    EXPECT_EQ(told(*Post<ResponseQuestList>("sm_mission_list")), Counts{"1"});
}

// A collected mission counts its whole target under its stamp, though what it measured has fallen since: it read
// 0/5 once the stored carrots were gone.
TEST_F(StandInMissions, ACollectedMissionCountsItsTargetThoughItsMeasureFell) {
    Control("do money 2000");
    Post("sm_mission_clear", {{"quest_id", "202"}});
    Control("do money 0");
    const auto collected = Mission(202);
    EXPECT_EQ(collected->status, QuestStatus::ClearedReward);
    EXPECT_EQ(collected->progress, collected->target);
    EXPECT_EQ(Mission(401)->progress, 3);
}

// A daily mission can be collected again on the next day.
TEST_F(StandInMissions, ADailyMissionComesBackTomorrow) {
    Post("sm_mission_clear", {{"quest_id", "201"}});
    EXPECT_EQ(Mission(201)->status, QuestStatus::ClearedReward);
    Control("clock skip 86400");
    EXPECT_EQ(Mission(201)->status, QuestStatus::Cleared);
}

}  // namespace
