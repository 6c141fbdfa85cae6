/*
 * Checks the steps that make a companion grow: strengthening, skill rank-up and awakening. Each
 * comes as a pair, a Get...Materials step that lists usable materials with costs and previews, and
 * a step that spends the chosen ones. Previews are worked out from the small master tables set up
 * in the fixture, so the expected numbers can be traced back to them. Spending steps take their
 * outcome from the server's answer, and the tests check how it is applied to companions, items and
 * profile.
 */
#include "actions/companions/GrowthResults.h"

#include "actions/companions/WorkData.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserSkill.h"
#include "support/ActionTest.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;
using Locate = UserFarmItemLocate;
using Category = OtomoSub::RankupMaterialsResult::MaterialCategory;

class GrowthStepsTest : public Testing::ActionTest {
public:
    // Farm items: the two species' bodies, strengthen materials, a skill material and a generic awakening material.
    static constexpr int Pup = 50, Cat = 51, Bread = 60, Cake = 61, Seed = 70, Star = 81;

    // The load takes several steps, so it is awaited before UseTables puts in the tests' own
    // tables. Farm items 50, 51 and 52 are the bodies of species 1, 2 and 3. The level steps add
    // up to 800 at level 9 and 1133 at level 10; the final 400 lies beyond the maxLv of 10.
    GrowthStepsTest() {
        GameManager::MasterData->Load(GameMasterData::LoadType::Otomo);
        EXPECT_TRUE(StepUntil([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Otomo); }));
        Testing::GameDataTest::UseTables(R"({
          "items": [{"farmItemId": 50, "Info": {"exploreItemId": 1, "itemKind": 9}},
                    {"farmItemId": 51, "Info": {"exploreItemId": 2, "itemKind": 9}},
                    {"farmItemId": 52, "Info": {"exploreItemId": 3}},
                    {"farmItemId": 60, "Attribute": {"isQuantity": true}}, {"farmItemId": 61, "Attribute": {"isQuantity": true}},
                    {"farmItemId": 70, "Attribute": {"isQuantity": true}},
                    {"farmItemId": 81, "Attribute": {"isQuantity": true}}],
          "otomos": [{"exploreItemId": 1, "exploreGroupId": 1, "maxLv": 10, "initRank": 1, "baseRank": 1, "growthPatternNo": 1,
                      "genArousalCategories": [4]},
                     {"exploreItemId": 2, "exploreGroupId": 2, "maxLv": 10, "initRank": 1, "baseRank": 1, "growthPatternNo": 1},
                     {"exploreItemId": 3, "exploreGroupId": 3, "maxLv": 10, "initRank": 1, "baseRank": 2, "growthPatternNo": 1}],
          "skills": [{"skillId": 1, "name": "Pounce", "Ranks": [{"plusRank": 1, "requirePoint": 10}, {"plusRank": 2, "requirePoint": 40},
                      {"plusRank": 3, "requirePoint": 80}]}],
          "levelUps": [{"patternNo": 1, "steps": [100, 100, 100, 100, 100, 100, 100, 100, 333, 400]}],
          "arousals": [{"groupId": 1, "Arousals": [{"rank": 1, "changeRank": 2, "Needs": [
                        {"type": "EGID", "value": 2}, {"type": "EGID", "value": 2}, {"type": "FKID", "value": 9}]}]},
                       {"groupId": 3, "Arousals": [{"rank": 1, "changeRank": 2, "Needs": [{"type": "FID", "value": 999}]}]}],
          "strengthenMaterials": [{"materialId": 1, "farmItemId": 60, "value": 500}, {"materialId": 2, "farmItemId": 61, "type": 1, "value": 5}],
          "skillMaterials": [{"materialId": 1, "farmItemId": 70, "point": 40}],
          "arousalMaterials": [{"materialId": 1, "farmItemId": 81, "category": 4, "rank": 0}]})");
    }

    // The body's farmItemId and the species are passed separately and must match the tables, for
    // example Pup with 1 and Cat with 2. exploreItemId is set before SetMaster, since it is what
    // names the species to look up.
    static Ref<UserOtomo> Adopt(int id, int farmItemId, int species, Locate locate = Locate::Farm) {
        Put(*User().Farm, id, farmItemId, 1, locate)->objectId = id;
        const auto otomo = Make<UserOtomo>();
        otomo->objectId = otomo->assetId = id;
        otomo->exploreItemId = species;
        otomo->lv = otomo->rank = 1;
        otomo->SetMaster(GameManager::MasterData->Otomos, GameManager::MasterData->OtomoSkills);
        User().Otomo->Add(otomo);
        return otomo;
    }

    const Ref<ActionOtomo> family = Make<ActionOtomo>();
};

TEST_F(GrowthStepsTest, StrengthenMaterialsCostInSinglePrecisionAndPreviewUpToTheCap) {
    const auto target = Adopt(21, Pup, 1);
    target->lv = 9;
    target->exp = 800;
    const auto material = Adopt(22, Cat, 2, Locate::Deposit);
    material->exp = 12345;
    Put(*User().Farm, 30, Bread, 7);
    Put(*User().Farm, 31, Cake, 2, Locate::Farm);
    // Loose bread in the Deposit is not offered, although companion 22 is listed from there.
    Put(*User().Farm, 32, Bread, 1, Locate::Deposit);

    // 0.8f is slightly more than 0.8, so 500 times it in double precision is about 400.000006 and
    // would round up to 401. In single precision the product is exactly 400, which is the cost
    // expected below.
    family->Work()->SetDenyCostRate(0.8f);
    family->GetStrengthenMaterials(target);
    const auto result = ActionOtomo::GetStrengthenMaterialsResult(Execute(family));
    ASSERT_TRUE(result->IsOk()) << result->Message;
    std::vector<std::pair<int, int>> listed;
    for (const auto& entry : result->All()) listed.emplace_back(entry->userFarmItem->assetId, entry->ExpPoint());
    // 5 % of the 333 from level 9 to 10, rounded up; the companion's rank 1 gives 493.8 * 1.25 + 100.
    EXPECT_THAT(listed, ElementsAre(std::pair{30, 500}, std::pair{31, 17}, std::pair{22, 717}));
    EXPECT_EQ(result->materialOrgDeny, 500);
    EXPECT_EQ(result->materialDeny, 400);
    // A cost whose single-precision product is not whole is rounded up: 0.333 of 500 is 166.5.
    for (const auto& [rate, deny] : {std::pair{0.333f, 167}, {1.f, 500}}) {
        const auto again = Make<ActionOtomo>();
        again->Work()->SetDenyCostRate(rate);
        again->GetStrengthenMaterials(target);
        EXPECT_EQ(ActionOtomo::GetStrengthenMaterialsResult(Execute(again))->materialDeny, deny) << rate;
    }

    // Level 10 needs 1133 in total and the target has 800, so 332 more stops one point short. With
    // 5000 the preview ends at 1133 and the rest is lost.
    EXPECT_EQ(result->Simulation(0)->lv, 9);
    EXPECT_EQ(result->Simulation(332)->lv, 9);
    const auto capped = result->Simulation(5000);
    EXPECT_EQ(capped->lv, 10);
    EXPECT_EQ(capped->exp, 1133);
    // The previews work on a copy; the target itself must not have gained a level.
    EXPECT_EQ(target->lv, 9);
}

TEST_F(GrowthStepsTest, StrengthenMergesUnitsAndSkipsACompanionTheClientDoesNotHold) {
    const auto target = Adopt(21, Pup, 1);
    const auto bread = Put(*User().Farm, 30, Bread, 3);
    // A copy with quantity 1 stands for one unit of the stack of three. Listing it twice asks for
    // two units, which the request must merge into a single entry with quantity 2.
    const auto unit = Make<UserFarmItem>(*bread);
    unit->quantity = 1;
    const auto cake = Put(*User().Farm, 31, Cake, 1);
    // A list with the target's own body, here even twice, throws from Strengthen itself, before
    // any Execute, so there is no result to read.
    EXPECT_THROW(family->Strengthen(target, {target->UserFarmItem(), target->UserFarmItem()}), ActionException);

    // Companion 99 is not in the roster, so its level 7 goes nowhere and the target stays at level
    // 1. The rest of the answer still counts: deleted_flg with quantity 2 takes two units and
    // leaves one bread of three, and the profile gets its 5 deny.
    server.Answer("sm_otomo_strengthen.php", R"({"success_type": 1, "get_exp": 40, "user_profile": {"deny": 5},
        "after_otomo": {"object_id": 99, "lvl_cur": 7},
        "update_data": {"items": [{"asset_id": 30, "deleted_flg": 1, "quantity": 2}, {"asset_id": 31, "deleted_flg": 1}]}})");
    family->Strengthen(target, {unit, cake, unit});
    const auto result = ActionOtomo::GetStrengthenResult(Execute(family));
    EXPECT_EQ(
        LastFields(),
        R"(svkey=K strengthen={"target":21,"materials":[{"asset_id":30,"quantity":2},{"asset_id":31,"quantity":1}]})");
    ASSERT_TRUE(result->IsOk());
    EXPECT_EQ(result->successType, ActionOtomo::SuccessType::Big);
    EXPECT_EQ(result->Count(), 2);
    EXPECT_EQ(target->lv, 1);
    EXPECT_EQ(bread->quantity, 1);
    EXPECT_EQ(User().Profile->deny, 5);
}

TEST_F(GrowthStepsTest, SkillPreviewClimbsRanksAndTheResultListsEachRank) {
    const auto otomo = Adopt(21, Pup, 1);
    // The points needed belong to the rank being reached: at rank 1 the goal is the 40 of rank 2,
    // so with 30 in hand 10 are missing, and at rank 2 the goal is 80.
    const auto skill = FromJson<UserSkill>(R"({"isHave": true, "skillId": 1, "lv": 1, "rank": 1, "rankExp": 30})");
    skill->mstSkill = GameManager::MasterData->OtomoSkills->GetItem(1);
    otomo->Skills = {skill};
    Put(*User().Farm, 30, Seed, 3, Locate::Farm2);

    family->GetSkillRankupMaterials(otomo, skill);
    const auto materials = ActionOtomo::GetSkillRankupMaterialsResult(Execute(family));
    ASSERT_TRUE(materials->IsOk()) << materials->Message;
    EXPECT_EQ(materials->Count(), 1);
    EXPECT_EQ(materials->All().front()->RankupPoint(), 40);
    EXPECT_EQ(materials->materialOrgDeny, 666);

    struct Case {
        int add, rank, cur, next;
    };
    // Points start again from 0 at each new rank. Adding 89 uses 10 to reach rank 2 and leaves 79
    // of 80; adding 500 ends at rank 3, where the display stays full at 80 of 80.
    for (const auto& [add, rank, cur, next] :
         {Case{0, 1, 30, 40}, Case{9, 1, 39, 40}, Case{10, 2, 0, 80}, Case{89, 2, 79, 80}, Case{500, 3, 80, 80}}) {
        std::string name;
        int curPoint = 0, nextPoint = 0;
        EXPECT_EQ(materials->Simulation(add, name, curPoint, nextPoint), rank) << add;
        EXPECT_EQ(std::pair(curPoint, nextPoint), std::pair(cur, next)) << add;
    }

    // The server grants 95 points, more than the 80 two seeds are worth by the table. With 80 the
    // skill would stop at rank 2 with 70 points, so reaching rank 3 shows that get_point is what
    // counts.
    server.Answer(
        "sm_otomo_skill_rankup.php",
        R"({"get_point": 95, "update_data": {"items": [{"asset_id": 30, "deleted_flg": 1, "quantity": 2}]}})");
    const auto seed = Make<UserFarmItem>(*User().Farm->GetItem(30));
    seed->quantity = 1;
    family->SkillRankup(otomo, skill, {seed, seed});
    const auto result = ActionOtomo::GetSkillRankupResult(Execute(family));
    ASSERT_TRUE(result->IsOk());
    std::vector<std::pair<int, int>> ranks;
    for (const auto& step : result->GetList()) ranks.emplace_back(step->rank, step->rankExp);
    // The list opens with the state before the rank-up, then has one entry at 0 for each rank
    // reached. 10 and 80 of the 95 points pay for the two ranks, and the last entry shows the top
    // rank filled to 80 rather than the 5 left over.
    EXPECT_THAT(ranks, ElementsAre(std::pair{1, 30}, std::pair{2, 0}, std::pair{3, 0}, std::pair{3, 80}));
    EXPECT_EQ(skill->rank, 3);
    EXPECT_TRUE(skill->IsRankMax());

    family->GetSkillRankupMaterials(otomo, skill);
    // With the skill at its highest rank there is nothing to raise, so the result has no target
    // skill and callers must expect null here.
    EXPECT_EQ(ActionOtomo::GetSkillRankupMaterialsResult(Execute(family))->TargetSkill(), nullptr);
}

TEST_F(GrowthStepsTest, EachAwakeningNeedGetsAUnitOfItsOwnAndTheTargetIsNoMaterial) {
    const auto target = Adopt(21, Pup, 1);
    const auto older = Adopt(22, Cat, 2);
    older->exp = 50;
    server.Answer("sm_otomo_get_rankup.php", R"({"after_otomo": {"object_id": 21, "otomo_rank": 2}})");

    // One companion of the group and no item of kind 9 but the target's own body: neither slot after the first is
    // complete.
    family->GetRankupMaterials(target);
    const auto result = ActionOtomo::GetRankupMaterialsResult(Execute(family));
    ASSERT_TRUE(result->IsOk()) << result->Message;
    EXPECT_EQ(LastFields(), R"(svkey=K rankup={"target":21})");
    // One group lists the needs of species 1, the other comes from its generic category 4, for
    // which Star is the material. While neither can be met, the species' own group stands first.
    ASSERT_EQ(result->materialGroups.size(), 2u);
    const auto generic = result->materialGroups.at(1);
    EXPECT_EQ(generic->category, Category::GenericUnique);
    EXPECT_TRUE(generic->GetSelectMaterials().front()->IsDummy());
    const auto normal = result->materialGroups.at(0);
    EXPECT_FALSE(normal->isValid);
    const auto chosen = normal->GetSelectMaterials();
    // Companion 22 fits both needs for group 2 but fills only the first. Its body is of kind 9
    // too, and still it is not offered again for the third.
    EXPECT_EQ(chosen.at(0)->userFarmItem->assetId, 22);
    EXPECT_TRUE(chosen.at(1)->IsDummy());
    EXPECT_TRUE(chosen.at(2)->IsDummy());
    EXPECT_EQ(result->materialOrgDeny, 1000);

    // 23 covers the second need and has 0 experience against the 50 of 22, so it takes the first
    // slot. The Star completes the generic group.
    Adopt(23, Cat, 2);
    Put(*User().Farm, 30, Star, 1);
    server.Answer("sm_otomo_get_rankup.php", R"({"after_otomo": {"object_id": 21, "otomo_rank": 2}})");
    family->GetRankupMaterials(target);
    const auto again = ActionOtomo::GetRankupMaterialsResult(Execute(family));
    // The valid generic group now stands first; the personal one still lacks an item of kind 9.
    EXPECT_EQ(again->materialGroups.at(0)->category, Category::GenericUnique);
    EXPECT_TRUE(again->materialGroups.at(0)->isValid);
    const auto distinct = again->materialGroups.at(1)->GetSelectMaterials();
    // The one with less experience first.
    EXPECT_EQ(distinct.at(0)->userFarmItem->assetId, 23);
    EXPECT_EQ(distinct.at(1)->userFarmItem->assetId, 22);
}

TEST_F(GrowthStepsTest, ANeedOfAnItemWithoutMasterShowsTheStandIn) {
    const auto target = Adopt(21, 52, 3);
    // The awakening of species 3 asks for farm item 999, which the item table does not have. The
    // group is still returned, marked invalid, with a dummy that has a name to show.
    server.Answer("sm_otomo_get_rankup.php", R"({"after_otomo": {"object_id": 21, "otomo_rank": 2}})");
    family->GetRankupMaterials(target);
    const auto result = ActionOtomo::GetRankupMaterialsResult(Execute(family));
    ASSERT_EQ(result->materialGroups.size(), 1u);
    EXPECT_FALSE(result->materialGroups.front()->isValid);
    const auto dummy = result->materialGroups.front()->GetSelectMaterials().front();
    EXPECT_TRUE(dummy->IsDummy());
    EXPECT_EQ(dummy->userFarmItem->farmItemId, 545);
    // Leaving out the first letter lets the name match with a capital or a small one.
    EXPECT_THAT(dummy->userFarmItem->Name(), testing::HasSubstr("ot available"));
}

TEST_F(GrowthStepsTest, AnAwakeningOfACompanionTheClientDoesNotHoldStillTakesTheMaterials) {
    const auto target = Adopt(21, Pup, 1);
    const auto star = Put(*User().Farm, 30, Star, 2);
    // The deleted entry has no quantity and takes a single unit, so the star stack goes from 2 to
    // 1 although the request named 2. Companion 77 is not in the roster, which leaves AfterOtomo
    // null in a result that is still Ok.
    server.Answer("sm_otomo_rankup.php", R"({"after_otomo": {"object_id": 77, "otomo_rank": 2},
        "update_data": {"items": [{"asset_id": 30, "deleted_flg": 1}]}})");
    family->Rankup(target, {star});
    const auto result = ActionOtomo::GetRankupResult(Execute(family));
    EXPECT_EQ(LastFields(), R"(svkey=K rankup={"target":21,"materials":[{"asset_id":30,"quantity":2}]})");
    EXPECT_TRUE(result->IsOk());
    EXPECT_EQ(result->AfterOtomo(), nullptr);
    EXPECT_EQ(star->quantity, 1);
    EXPECT_EQ(target->rank, 1);

    server.Answer("sm_otomo_rankup.php",
                  R"({"after_otomo": {"object_id": 21, "explore_item_id": 2, "otomo_rank": 2}, "is_urtra": true,
        "after_fid": 51, "changes": {"is_new_name": true}})");
    family->Rankup(target, {star});
    const auto ultra = ActionOtomo::GetRankupResult(Execute(family));
    ASSERT_NE(ultra->AfterOtomo(), nullptr);
    // BeforeOtomo keeps the state from before the answer, at rank 1, while the target itself is
    // updated in place to rank 2.
    EXPECT_EQ(ultra->BeforeOtomo()->rank, 1);
    EXPECT_EQ(target->rank, 2);
    EXPECT_EQ(target->UserFarmItem()->farmItemId, Cat);
    EXPECT_EQ(target->MItem->exploreItemId, 2);
    EXPECT_TRUE(ultra->IsNewName);
}

}  // namespace
