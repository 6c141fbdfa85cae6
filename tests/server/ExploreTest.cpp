#include "data/enums/ExploreEnums.h"
#include "data/response/ExploreReplies.h"
#include "data/response/OceanReplies.h"
#include "myhome/actions/MyHomeRecords.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using namespace Response::Explore;

constexpr auto Beach = "1";

struct StandInExplore : Testing::WireTest {
    StandInExplore() {
        Register();
        Control("do ep 30");
    }

    int Ep() { return Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Beach}})->user_profile->expl_ap_cur; }
    Ref<ExploreMove> Move() { return Post<ExploreMove>("sm_explore_move"); }
    Ref<BattleIn> Meet(int select = 1) {
        return Post<BattleIn>("sm_explore_battle_in", {{"battle_select", std::to_string(select)}});
    }
    static Fields Report(const std::string& field, const std::string& json) { return {{field, json}}; }
};

// A raid met on the way shows the party's figures before its first attack: they come with the start. A raid is
// fought at full HP, so a companion hurt earlier counts with its whole.
TEST_F(StandInExplore, TheStartCarriesThePartysFigures) {
    Control("do hurt all 5");
    ASSERT_EQ(Control("get companions.all.0.vit_cur"), "5");
    const auto start = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Beach}, {"deck_no", "1"}});
    ASSERT_TRUE(start->sum_info);
    EXPECT_EQ(std::to_string(start->sum_info->sum_hp), Control("get companions.all.0.vit_max"));
    EXPECT_GT(start->sum_info->sum_hp, 5);
    EXPECT_EQ(std::to_string(start->sum_info->sum_atk), Control("get companions.all.0.atk_cur"));
    EXPECT_EQ(std::to_string(start->sum_info->sum_def), Control("get companions.all.0.def_cur"));
    EXPECT_GT(start->sum_info->sum_atk, 0);
    EXPECT_EQ(start->sum_info->base_atk, start->sum_info->sum_atk);
    EXPECT_EQ(start->sum_info->base_def, start->sum_info->sum_def);
}

TEST_F(StandInExplore, AVoyageIsChargedOnceAndOutlivesARestart) {
    const auto start = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Beach}, {"deck_no", "1"}});
    const int ep = start->user_profile->expl_ap_cur;
    ASSERT_FALSE(start->explore_otomos.empty());
    for (const auto& unit : start->explore_otomos) EXPECT_EQ(unit->buffs.size(), 4u);
    // The scene's own start resumes it, for nothing.
    Restart();
    Login();
    EXPECT_EQ(Ep(), ep);
    ExpectRefusal(ResponseCode::NgNotFound, "sm_explore_start", {{"checkpoint_id", "2"}});
    // The cave takes only a party with a scaly companion.
    ExpectRefusal(ResponseCode::NgFail, "sm_explore_start", {{"checkpoint_id", "3"}, {"deck_no", "1"}});

    // The move stops at the battle, which carries no clear flags.
    const auto move = Move();
    ASSERT_EQ(move->explore_events.size(), 2u);
    EXPECT_FALSE(move->is_area_clear);
    EXPECT_EQ(move->explore_progress->latest_event_id, move->explore_events.back()->event_id);
    ExpectRefusal(ResponseCode::NgRequestInvalid, "sm_explore_move");

    const auto battle = Meet();
    EXPECT_EQ(battle->explore_battle_progress->turn_num, 1);
    EXPECT_EQ(battle->explore_battle_progress->use_atk_item_turn, 0);
    std::set<int> ids;
    for (const auto& unit : start->explore_otomos) ids.insert(unit->object_id);
    for (const auto& unit : battle->explore_enemies) {
        EXPECT_NE(unit->object_id, 0);
        EXPECT_TRUE(ids.insert(unit->object_id).second);
        EXPECT_FALSE(unit->buffs.empty());
    }

    // A lost battle is not reported, and an enemy that was not met is refused.
    const int companion = start->explore_otomos.front()->object_id;
    const auto out = [&](int outcome, const std::string& down) {
        return Report("battle_out", fmt::format(R"({{"update_progress":{{"battle_of_issue":{}}},"update_otomos":[)"
                                                R"({{"object_id":{},"vit_cur":30}}],"down_enemies":[{}]}})",
                                                outcome, companion, down));
    };
    ExpectRefusal(ResponseCode::NgRequestInvalid, "sm_explore_battle_out", out(2, "303"));
    ExpectRefusal(ResponseCode::NgRequestInvalid, "sm_explore_battle_out", out(1, "308"));
    const auto won = Post<BattleOut>("sm_explore_battle_out", out(1, "303"));
    EXPECT_EQ(won->changes_data.size(), start->explore_otomos.size());
    EXPECT_EQ(won->after_otomos.front()->vit_cur, 30);
    EXPECT_EQ(won->get_exp_info->total_exp, 8);

    // On to the area's end, where the order is the count of its events.
    const auto end = Move();
    EXPECT_TRUE(end->is_area_clear);
    EXPECT_FALSE(end->is_checkpoint_clear);
    EXPECT_EQ(end->explore_progress->event_order, 3);
}

// The first battle on the beach brings 8 experience, its first foe being 303; the second level takes 10.
struct StandInSkillGrowth : StandInExplore {
    Ref<BattleResultChangeData> WinTheFirstBattle() {
        const auto start = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Beach}, {"deck_no", "1"}});
        Move();
        Meet();
        const int companion = start->explore_otomos.front()->object_id;
        const auto won = Post<BattleOut>(
            "sm_explore_battle_out",
            Report("battle_out", fmt::format(R"({{"update_progress":{{"battle_of_issue":1}},"update_otomos":[)"
                                             R"({{"object_id":{},"vit_cur":30}}],"down_enemies":[303]}})",
                                             companion)));
        return won->changes_data.front();
    }
};

TEST_F(StandInSkillGrowth, ARiseTeachesTheSkillOfThatLevel) {
    Control("set companions.all.0.exp 9");
    const auto change = WinTheFirstBattle();
    ASSERT_TRUE(change->is_lvup);
    EXPECT_TRUE(change->is_skill_new);
    EXPECT_FALSE(change->is_skill_lvup);
    EXPECT_EQ(change->new_skill_id, 8);
    EXPECT_EQ(change->new_skill_lv, 1);
    EXPECT_EQ(Control("get companions.all.0.skills.1.skill_id"), "8");
    EXPECT_EQ(CountOf(Json::Parse(Control("get companions.all.0.skills")).Items()), 2);
}

TEST_F(StandInSkillGrowth, SkillsAtTheirTopRiseNoFurther) {
    // Already known, the level's skill is not taught again.
    Control("set companions.all.0.exp 9");
    Control(
        R"(set companions.all.0.skills [{"is_have":true,"skill_id":1,"lv":5},{"is_have":true,"skill_id":8,"lv":5}])");
    const auto change = WinTheFirstBattle();
    ASSERT_TRUE(change->is_lvup);
    EXPECT_FALSE(change->is_skill_new);
    EXPECT_FALSE(change->is_skill_lvup);
    EXPECT_EQ(Control("get companions.all.0.skills.1.lv"), "5");
}

TEST_F(StandInExplore, TheWornAccessoriesSailAlong) {
    Control("do give 8517");
    const auto list = Post<Response::MyHome::ResponseMyHomeGetAccessory>("sm_myhome_get_accessories");
    const int hat = list->accessories->normal->stocks.back()->uid;
    Post("sm_myhome_set_accessories",
         {{"option", fmt::format(R"({{"work_farm_no":1,"slot_type":1,"a_locate":2,"a_uid":{},"a_ofs":0}})", hat)}});
    const auto start = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Beach}, {"deck_no", "1"}});
    ASSERT_EQ(start->explore_accessories.size(), 2u);
    for (const auto& effect : start->explore_accessories)
        EXPECT_EQ(std::pair(effect->asset_id, effect->farm_item_id), std::pair(hat, 8517));
    EXPECT_EQ(start->explore_accessories.front()->type, 35);
}

TEST_F(StandInExplore, ADepartureCostsWhatTheCheckPointShowsAfterTheCut) {
    // The beach costs 3: the cut comes off in single precision and rounds down, never below 1.
    int ep = 30;
    for (const auto& [cut, cost] : {std::pair{0, 3}, {34, 1}, {50, 1}, {100, 1}}) {
        Control(fmt::format("set profile.exploreEpCutPercent {}", cut));
        EXPECT_EQ(Post<Response::ResponseGetOcean>("sm_get_ocean")->ocean_area->reduce_ep_rate, cut);
        const auto start = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Beach}, {"deck_no", "1"}});
        EXPECT_EQ(start->reduce_ep_rate, cut);
        EXPECT_EQ(start->user_profile->expl_ap_cur, ep -= cost) << cut;
    }
}

}  // namespace

namespace {

TEST_F(StandInExplore, ABattleLeftUnfinishedIsMetAgainOnTheResume) {
    Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Beach}, {"deck_no", "1"}});
    Move();
    // Quit at the choice, and again within the battle: each resume says so, and the approach works.
    for (int life = 0; life < 2; ++life) {
        Restart();
        Login();
        const auto resumed = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Beach}});
        EXPECT_EQ(resumed->explore_progress->skip_state, ToInt(ExploreStartSkipType::Battle));
        ExpectRefusal(ResponseCode::NgRequestInvalid, "sm_explore_move");
        const auto battle = Meet();
        EXPECT_TRUE(battle->explore_battle_progress->is_battle);
        ASSERT_FALSE(battle->explore_enemies.empty());
    }
}

TEST_F(StandInExplore, AResumeBetweenBattlesSkipsNothing) {
    Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", "4"}, {"deck_no", "1"}});
    Move();
    Restart();
    Login();
    const auto resumed = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", "4"}});
    EXPECT_EQ(resumed->explore_progress->skip_state, ToInt(ExploreStartSkipType::None));
}

// The island's reward comes to the post box with the find that completes its three treasures, and only with that one.
TEST_F(StandInExplore, TheThirdTreasureEarnsTheIslandsRewardOnce) {
    constexpr auto Lagoon = "4";
    const auto parcels = [this] {
        const std::string box = Control("get postBox.parcels");
        int count = 0;
        for (auto at = box.find("Clover Isle"); at != std::string::npos; at = box.find("Clover Isle", at + 1)) ++count;
        return count;
    };
    Control(R"(set voyage.islands [{"islandId":1,"flags":[true,false,true]}])");
    const int before = parcels();
    for (int voyage = 0; voyage < 3; ++voyage) {
        Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Lagoon}, {"deck_no", "1"}});
        const auto move = Move();
        Post<ExploreRetire>("sm_explore_retire", Report("retire", R"({"update_otomos":[],"use_items":[]})"));
        if (!move->explore_progress->is_treasure_comp) {
            EXPECT_EQ(parcels(), before);
            continue;
        }
        EXPECT_EQ(parcels(), before + 1);
        EXPECT_NE(Control("get postBox.parcels").find(R"("quantity":500)"), std::string::npos);
    }
    EXPECT_EQ(Control("get voyage.islands.0.flags"), "[true,true,true]");
}

// A voyage's flags are the treasures secured before it set out: its own finds complete the set as they come, and
// count as secured from the next voyage on, a restart in between or not.
TEST_F(StandInExplore, TheFlagsAreWhatEarlierVoyagesSecured) {
    constexpr auto Lagoon = "4";
    Control(R"(set voyage.islands [{"islandId":1,"flags":[true,false,false]}])");
    const auto start = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Lagoon}, {"deck_no", "1"}});
    const std::vector<bool> secured{true, false, false};
    EXPECT_EQ(start->explore_progress->is_treasure_flgs, secured);
    Control(R"(set voyage.islands [{"islandId":1,"flags":[true,true,true]}])");
    const auto move = Move();
    EXPECT_EQ(move->explore_progress->is_treasure_flgs, secured);
    EXPECT_TRUE(move->explore_progress->is_treasure_comp);
    Restart();
    Login();
    const auto resumed = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Lagoon}});
    EXPECT_EQ(resumed->explore_progress->is_treasure_flgs, secured);
    Post<ExploreRetire>("sm_explore_retire", Report("retire", R"({"update_otomos":[],"use_items":[]})"));
    const auto next = Post<ExploreStart>("sm_explore_start", {{"checkpoint_id", Lagoon}, {"deck_no", "1"}});
    EXPECT_EQ(next->explore_progress->is_treasure_flgs, std::vector<bool>(3, true));
}

}  // namespace
