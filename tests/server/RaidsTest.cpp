#include <gmock/gmock.h>

#include <set>

#include "data/master/Explore.h"
#include "data/response/ExploreReplies.h"
#include "data/response/PostReplies.h"
#include "data/response/RaidReplies.h"
#include "platform/base/Random.h"
#include "server/game/Raids.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using testing::ElementsAre;
using Code = ResponseCode;

// The raid sea's one check point, and two bosses of the sample game: without weak points, and with two.
constexpr auto Lair = "10";
constexpr int Giant = 1, Serpent = 3;

struct StandInRaids : Testing::WireTest {
    StandInRaids() {
        Register();
        Control("do ep 30");
        Control("do bp 6");
        Control("do lodge 9020 3 0 12 14");
        Control("do party 11 9010 9020");
    }

    static Fields Raid(const std::string& json) { return {{"raid_battle", json}}; }
    static Fields Attack(int boss, int bp, int deck = 11) {
        return Raid(
            fmt::format(R"({{"member_raidboss_id":{},"use_bp":{},"deck_no":{},"is_after":false}})", boss, bp, deck));
    }
    static Fields One(int boss) { return Raid(fmt::format(R"({{"member_raidboss_id":{}}})", boss)); }

    // Sails to the lair and meets that boss at its first event.
    int MeetAtSea(int bossId) {
        Control(fmt::format("do raid-boss {}", bossId));
        Post("sm_explore_start", {{"checkpoint_id", Lair}, {"deck_no", "11"}});
        const auto move = Post<Response::Explore::ExploreMove>("sm_explore_move");
        EXPECT_TRUE(move->raidboss_data);
        if (!move->raidboss_data) return 0;
        EXPECT_EQ(move->raidboss_data->raidboss_id, bossId);
        EXPECT_FALSE(move->is_area_clear);
        EXPECT_EQ(move->explore_events.back()->event_type, 101);
        EXPECT_TRUE(move->explore_events.back()->treasure_box);
        return move->raidboss_data->member_raid_boss_data_id;
    }
    Ref<ResponseRaidEntryList> List(int type) {
        return Post<ResponseRaidEntryList>("sm_raid_entry_list",
                                           Raid(fmt::format(R"({{"update_type":{},"cancel":{{}}}})", type)));
    }
    int PostCount() {
        return Post<ResponsePost>(
                   "sm_post",
                   {{"page", "1"}, {"num", "7"}, {"period", "1"}, {"category", "1"}, {"route", "1"}, {"sort", "0"}})
            ->post->num_all;
    }
};

TEST_F(StandInRaids, ABossMetAtSeaIsTheFindersToFightAndFalls) {
    const int boss = MeetAtSea(Giant);
    const auto entry = List(1);
    ASSERT_TRUE(entry->user_profile);
    EXPECT_EQ(entry->entries->entry->discovery_num, 1);
    EXPECT_EQ(entry->entries->entry->discovery_max, 3);
    // Two neighbours called the new player to theirs.
    EXPECT_EQ(entry->entries->entry->called_num, 2);
    ASSERT_EQ(entry->entries->entry->list.size(), 3u);

    const auto first = Post<ResponseRaidBattleEnter>("sm_raid_battle_enter", Attack(boss, 1));
    ASSERT_FALSE(first->turns.empty());
    EXPECT_EQ(first->user_profile->bp_cur, 5);
    EXPECT_EQ(first->turns.front()->raid_hp_before, first->beforeRaidboss->raidboss_cur_hp);
    EXPECT_LT(first->afterRaidboss->raidboss_cur_hp, first->beforeRaidboss->raidboss_cur_hp);
    EXPECT_EQ(first->turns.back()->raid_hp_after, first->afterRaidboss->raidboss_cur_hp);
    EXPECT_EQ(first->turns.front()->otomo_hp_before, first->sum_info->sum_hp);
    EXPECT_FALSE(first->otomos.empty());
    EXPECT_TRUE(first->is_call_help);

    // Neighbours all but finish it; the next blow wins, and the voyage goes on.
    Control(fmt::format("do raid-others {}", first->afterRaidboss->raidboss_cur_hp - 1));
    const auto win = Post<ResponseRaidBattleEnter>("sm_raid_battle_enter", Attack(boss, 1));
    EXPECT_EQ(win->afterRaidboss->raidboss_cur_hp, 0);
    EXPECT_EQ(win->afterRaidboss->result, 1);
    EXPECT_TRUE(win->is_reward_after);
    EXPECT_TRUE(win->is_explore);
    ExpectRefusal(Code::Ng_already_raid_subdue, "sm_raid_battle_enter", Attack(boss, 1));

    // The reward once, with the treasure in the post box; the boss moves to the history.
    ASSERT_EQ(List(2)->entries->end->list.size(), 1u);
    const int parcels = PostCount();
    const auto result = Post<ResponseRaidBattleResult>("sm_raid_battle_result", One(boss));
    EXPECT_GT(result->result_info->add_rp, 0);
    EXPECT_EQ(result->result_info->after_rp, result->result_info->before_rp + result->result_info->add_rp);
    EXPECT_EQ(PostCount(), parcels + 1);
    ExpectRefusal(Code::NgRequestInvalid, "sm_raid_battle_result", One(boss));
    EXPECT_TRUE(List(2)->entries->end->list.empty());
    EXPECT_EQ(List(3)->entries->history->list.size(), 1u);

    const auto report = Post<ResponseRaidBattleReport>("sm_raid_battle_report", One(boss));
    EXPECT_EQ(report->battle_report_info->result, 1);
    // The player and the neighbour who struck, and any who struck now and then.
    EXPECT_GE(report->battle_report_info->join_num, 2);
    EXPECT_EQ(report->battle_report_lines.front()->text, "Clover beat the boss!");
}

// The dialogs after a win read three replies: the winning attack's points (its own, and the reward that the claim
// will bring), the claim, and the log's top damage. They agree: the claim adds what the attack announced, and the
// top damage is the largest attack's, never below what one attack of the player's dealt.
TEST_F(StandInRaids, AWinsRewardIsAnnouncedAsItIsClaimed) {
    const int boss = MeetAtSea(Giant);
    const auto first = Post<ResponseRaidBattleEnter>("sm_raid_battle_enter", Attack(boss, 3));
    const int firstDamage = first->points_info->after_cp - first->points_info->before_cp;
    ASSERT_GT(first->turns.size(), 1u);
    ASSERT_GT(firstDamage, first->turns.front()->raid_hp_before - first->turns.front()->raid_hp_after);
    EXPECT_GT(first->points_info->after_evp, first->points_info->before_evp);
    // Nothing is announced while the boss stands.
    EXPECT_EQ(first->points_info->event_point, 0);
    EXPECT_EQ(first->points_info->raid_point, 0);

    Control(fmt::format("do raid-others {}", first->afterRaidboss->raidboss_cur_hp - 1));
    const auto win = Post<ResponseRaidBattleEnter>("sm_raid_battle_enter", Attack(boss, 1));
    ASSERT_EQ(win->afterRaidboss->raidboss_cur_hp, 0);
    const auto& announced = *win->points_info;
    EXPECT_GT(announced.event_point, 0);
    EXPECT_GT(announced.raid_point, 0);

    const auto claim = Post<ResponseRaidBattleResult>("sm_raid_battle_result", One(boss))->result_info;
    EXPECT_EQ(claim->before_evp, announced.after_evp);
    EXPECT_EQ(claim->add_evp, announced.event_point);
    EXPECT_EQ(claim->add_rp, announced.raid_point);
    EXPECT_EQ(claim->rank, announced.rank);
    EXPECT_EQ(claim->after_evp, announced.after_evp + announced.event_point);

    const auto report = Post<ResponseRaidBattleReport>("sm_raid_battle_report", One(boss))->battle_report_info;
    EXPECT_GE(report->max_damage_num, firstDamage);
    EXPECT_EQ(report->rank, claim->rank);
}

// The neighbours strike now and then, but never between what the player was last shown and the player's own attack:
// a boss with a blow's worth of HP left falls to that attack, whatever the dice, and is never "over" before it.
TEST_F(StandInRaids, AnAttackMeetsTheBossAsItWasShown) {
    for (int seed = 1; seed <= 24; ++seed) {
        Control("do bp 6");
        Control(fmt::format("do raid-find {}", Giant));
        const auto bosses = Json::Parse(Control("get @world raids.bosses")).Items();
        const int boss = static_cast<int>(bosses.back()["memberId"].AsInteger());
        Control(fmt::format("set @world raids.bosses.{}.hp 135", CountOf(bosses) - 1));
        ASSERT_EQ(Post<ResponseRaidBattleReady>("sm_raid_battle_ready", One(boss))->raidboss->raidboss_cur_hp, 135);
        Random::Seed(seed);
        const auto attack = Post<ResponseRaidBattleEnter>("sm_raid_battle_enter", Attack(boss, 6));
        ASSERT_FALSE(attack->turns.empty()) << "seed " << seed;
        EXPECT_EQ(attack->turns.front()->raid_hp_before, 135) << "seed " << seed;
        EXPECT_EQ(attack->afterRaidboss->result, 1) << "seed " << seed;
    }
}

// A voyage that meets a kind of boss the player found and left standing meets that boss again, wounds and all; another
// kind is a find of its own, and a beaten boss is no longer met.
TEST_F(StandInRaids, AStandingBossIsMetAgainWithItsWounds) {
    const int boss = MeetAtSea(Serpent);
    const auto struck = Post<ResponseRaidBattleEnter>("sm_raid_battle_enter", Attack(boss, 1));
    const int left = struck->afterRaidboss->raidboss_cur_hp;
    ASSERT_LT(left, struck->beforeRaidboss->raidboss_cur_hp);
    // Its card names the last to attack it: the finder, who just did.
    EXPECT_EQ(struck->afterRaidboss->combo_last_nickname, struck->afterRaidboss->discover_nickname);

    EXPECT_EQ(MeetAtSea(Serpent), boss);
    EXPECT_EQ(Post<ResponseRaidBattleReady>("sm_raid_battle_ready", One(boss))->raidboss->raidboss_cur_hp, left);
    const int giant = MeetAtSea(Giant);
    EXPECT_NE(giant, boss);
    EXPECT_EQ(List(1)->entries->entry->discovery_num, 2);

    // The neighbours beat both; the next serpent is a new one.
    Control(fmt::format("do raid-others {}", left));
    EXPECT_NE(MeetAtSea(Serpent), boss);
    EXPECT_EQ(List(1)->entries->entry->discovery_num, 1);
}

// Left after a blow, the boss has gone for the rest of that voyage, even when asked for: the lair's next raid event
// finds nothing and its end clears the check point. The next voyage meets it again.
TEST_F(StandInRaids, ABossLeftAtSeaIsGoneUntilTheNextVoyage) {
    const int boss = MeetAtSea(Serpent);
    Post<ResponseRaidBattleEnter>("sm_raid_battle_enter", Attack(boss, 1));
    Control(fmt::format("do raid-boss {}", Serpent));
    const auto next = Post<Response::Explore::ExploreMove>("sm_explore_move");
    EXPECT_FALSE(next->raidboss_data);
    EXPECT_EQ(next->explore_events.back()->event_type, ToInt(Master::EventPattern::Type::RaidUnkown));
    EXPECT_TRUE(next->is_checkpoint_clear);
    EXPECT_EQ(MeetAtSea(Serpent), boss);
}

// Once a boss has fallen on a voyage, the lair's next raid event finds no new one of the kind, even when asked for,
// where it would stand whole as if the fallen one had come back. The next voyage finds it.
TEST_F(StandInRaids, ABossBeatenAtSeaIsTheVoyagesLast) {
    const int boss = MeetAtSea(Giant);
    Control("do raid-others 5000");
    Control(fmt::format("do raid-boss {}", Giant));
    const auto next = Post<Response::Explore::ExploreMove>("sm_explore_move");
    EXPECT_FALSE(next->raidboss_data);
    EXPECT_EQ(next->explore_events.back()->event_type, ToInt(Master::EventPattern::Type::RaidUnkown));
    EXPECT_TRUE(next->is_checkpoint_clear);
    const int again = MeetAtSea(Giant);
    EXPECT_NE(again, boss);
    EXPECT_NE(again, 0);
}

// The lair is sailed to for a boss: the first raid event of every voyage there brings one, unasked, found or met
// again, and one of the player's own once three stand.
TEST_F(StandInRaids, EveryVoyageToTheLairMeetsABoss) {
    Control("do ep 50");
    std::set<int> met;
    for (int voyage = 0; voyage < 8; ++voyage) {
        Post("sm_explore_start", {{"checkpoint_id", Lair}, {"deck_no", "11"}});
        const auto move = Post<Response::Explore::ExploreMove>("sm_explore_move");
        ASSERT_TRUE(move->raidboss_data) << "voyage " << voyage;
        met.insert(move->raidboss_data->member_raid_boss_data_id);
        EXPECT_EQ(List(1)->entries->entry->discovery_num, CountOf(met));
    }
    EXPECT_EQ(CountOf(met), 3);
}

// What the monkey asks for at any time: finds up to the limit, and a party only where there was none.
TEST_F(StandInRaids, ReadyingForARaidNeverRefuses) {
    const auto bosses = [this] { return CountOf(Json::Parse(Control("get @world raids.bosses")).Items()); };
    const std::string firstPlace = "companions.decks.raids.0.decks.0.object_id";
    const std::string chosen = Control("get " + firstPlace);
    const int before = bosses();
    for (int i = 0; i < RaidWorld::DiscoveryMax + 1; ++i) Control("do raid-ready");
    EXPECT_EQ(bosses(), before + RaidWorld::DiscoveryMax);
    EXPECT_EQ(Control("get " + firstPlace), chosen);

    Control("do party 11");
    Control("do raid-ready");
    const std::string first = Control("get " + firstPlace);
    const std::string second = Control("get companions.decks.raids.0.decks.1.object_id");
    EXPECT_NE(first, "0");
    EXPECT_NE(second, "0");
    EXPECT_NE(first, second);
}

TEST_F(StandInRaids, AnAttackIsRefusedBeforeItCosts) {
    const int boss = MeetAtSea(Serpent);
    ExpectRefusal(Code::NgRequestInvalid, "sm_raid_battle_enter", Attack(boss, 2));
    ExpectRefusal(Code::NgRequestInvalid, "sm_raid_battle_enter", Attack(boss, 1, 1));
    ExpectRefusal(Code::Ng_no_raiddata, "sm_raid_battle_enter", Attack(boss + 50, 1));
    Control("do bp 2");
    ExpectRefusal(Code::Ng_bp_shortage, "sm_raid_battle_enter", Attack(boss, 3));
    // Leaving for later costs nothing.
    const auto later = Post<ResponseRaidBattleEnter>(
        "sm_raid_battle_enter",
        Raid(fmt::format(R"({{"member_raidboss_id":{},"use_bp":0,"deck_no":11,"is_after":true}})", boss)));
    EXPECT_EQ(later->user_profile->bp_cur, 2);
    EXPECT_TRUE(later->turns.empty());
    EXPECT_TRUE(later->is_explore);
    EXPECT_GT(later->sum_info->sum_hp, 0);

    Control("clock skip 7300");
    ExpectRefusal(Code::Ng_time_over, "sm_raid_battle_enter", Attack(boss, 1));
}

// The weak points open as the bar falls past them, each with its treasure for the one who broke it.
TEST_F(StandInRaids, WeakPointsOpenAsTheBarFalls) {
    const int boss = MeetAtSea(Serpent);
    const auto before = Post<ResponseRaidBattleReady>("sm_raid_battle_ready", One(boss))->raidboss;
    ASSERT_EQ(before->weak_points.size(), 2u);
    EXPECT_EQ(before->weak_points[0]->state, 1);
    const int parcels = PostCount();
    // To just above the first point, at 70 percent of 15000.
    Control("do raid-others 4400");
    const auto attack = Post<ResponseRaidBattleEnter>("sm_raid_battle_enter", Attack(boss, 1));
    ASSERT_FALSE(attack->turns.empty());
    EXPECT_TRUE(attack->turns.front()->is_weak_point1);
    EXPECT_EQ(attack->afterRaidboss->weak_points[0]->state, 3);
    EXPECT_EQ(attack->afterRaidboss->weak_points[1]->state, 1);
    EXPECT_EQ(PostCount(), parcels + 1);
}

// A boss found an hour before the sample's raid event ends belongs to it, and ends with it, before it escapes.
TEST_F(StandInRaids, ABossOfARaidEventEndsWithIt) {
    // 30 November 2037 at 23:00, and half an hour after the raid at sea's end.
    Control("clock set 2143234800");
    const int boss = MeetAtSea(Serpent);
    EXPECT_EQ(Post<ResponseRaidBattleReady>("sm_raid_battle_ready", One(boss))->raidboss->event_id, 12);
    Control("clock set 2143240200");
    ExpectRefusal(Code::Ng_event_end_explore_kick, "sm_raid_battle_enter", Attack(boss, 1));
}

TEST_F(StandInRaids, HelpIsCalledByTheBossesCallTypeOnceEachWay) {
    const int giant = MeetAtSea(Giant);
    const auto help = Post<ResponseRaidBattleCallhelp>(
        "sm_raid_battle_help", Raid(fmt::format(R"({{"member_raidboss_id":{},"calll_target":0}})", giant)));
    ASSERT_EQ(help->call_members.size(), 6u);
    EXPECT_FALSE(help->call_members.front()->nickname.empty());
    ExpectRefusal(Code::NgRequestInvalid, "sm_raid_battle_help",
                  Raid(fmt::format(R"({{"member_raidboss_id":{},"calll_target":0}})", giant)));
    // The giant takes no guild call.
    ExpectRefusal(Code::NgRequestInvalid, "sm_raid_battle_help",
                  Raid(fmt::format(R"({{"member_raidboss_id":{},"calll_target":1}})", giant)));
}

// A call reaches those not in the raid yet: the guild's mates, then the others; once all are in, nobody. Those
// called who never struck take no room.
TEST_F(StandInRaids, ACallReachesThoseNotInTheRaidYet) {
    JoinTheNeighboursGuild();
    const auto call = [this](int boss, int target) {
        return Post<ResponseRaidBattleCallhelp>(
            "sm_raid_battle_help", Raid(fmt::format(R"({{"member_raidboss_id":{},"calll_target":{}}})", boss, target)));
    };
    const int first = MeetAtSea(Serpent);
    const auto mates = call(first, 1)->call_members;
    ASSERT_FALSE(mates.empty());
    EXPECT_TRUE(std::ranges::all_of(mates, [](const auto& member) { return member->is_guild; }));
    EXPECT_EQ(call(first, 0)->call_members.size(), 6u);

    Control("do raid-find 3");
    const int second = first + 1;
    Control("do raid-called");
    EXPECT_TRUE(call(second, 1)->call_members.empty());
    EXPECT_TRUE(call(second, 0)->call_members.empty());
    EXPECT_EQ(Post<ResponseRaidBattleReady>("sm_raid_battle_ready", One(second))->raidboss->entry_num, 0);
}

// A call may be passed for free once an hour; a pass that is not free is refused.
TEST_F(StandInRaids, ACallIsPassedWithTheFreePass) {
    const auto entry = List(1);
    ASSERT_EQ(entry->entries->entry->list.size(), 2u);
    EXPECT_TRUE(entry->entries->free_cancel_call->is_cancel);
    const int called = entry->entries->entry->list.front()->member_raid_boss_data_id;
    EXPECT_GE(entry->entries->entry->list.front()->discovery_state, 1);
    const auto pass = [&](int boss, bool isFree) {
        return Raid(
            fmt::format(R"({{"update_type":1,"cancel":{{"member_raidboss_id":{},"is_free":{}}}}})", boss, isFree));
    };
    ExpectRefusal(Code::NgRequestInvalid, "sm_raid_entry_list", pass(called, false));
    const auto passed = Post<ResponseRaidEntryList>("sm_raid_entry_list", pass(called, true));
    ASSERT_EQ(passed->entries->entry->list.size(), 1u);
    EXPECT_FALSE(passed->entries->free_cancel_call->is_cancel);
    EXPECT_EQ(passed->entries->entry->called_num, 1);
    ExpectRefusal(Code::NgRequestInvalid, "sm_raid_entry_list",
                  pass(passed->entries->entry->list.front()->member_raid_boss_data_id, true));
    ExpectRefusal(Code::NgRequestInvalid, "sm_raid_entry_list", Raid(R"({"update_type":4})"));
}

}  // namespace
