/*
 * Checks how a pet's numbers come out of the master tables: vitality, level progress, skill
 * strength, care, rank-ups, form changes and the raid attack factor. A fixture loads small JSON
 * tables, pets are built from those rows by id, and the expected values can be worked out from the
 * rows by hand. UseCareItem alters the pet it is given, so its steps build on one another, while
 * FormChange fills a separate pet and leaves its source as it was.
 */
#include "data/master/FarmItem.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "support/GameDataTest.h"
#include "support/GlobalSceneTest.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;

struct OtomoUtilityTest : Testing::GameDataTest {
    OtomoUtilityTest() {
        // "like" names the preset a row starts from, and the row's own fields win: otomo 3 takes
        // maxLv 40 over the preset's 50. Period 2 ended at second 5, so character 2, tied to it,
        // is there to be ignored.
        UseTables(R"({
            "presets": {"pet": {"initLv": 10, "maxLv": 50, "initVit": 100, "maxVit": 1100, "initRank": 1, "baseRank": 1,
                                "growthPatternNo": 1, "initSkills": [{"skillId": 1, "initLv": 1}]}},
            "otomos": [{"exploreItemId": 1, "like": "pet"},
                       {"exploreItemId": 2, "like": "pet", "characters": [1, 2]},
                       {"exploreItemId": 3, "like": "pet", "maxLv": 40, "baseRank": 3, "growthVit": 1,
                        "initSkills": [{"skillId": 2, "initLv": 1}, {"skillId": 3, "initLv": 1}],
                        "addRankSkills": [{"skillId": 1, "value": 2}, {"skillId": 4, "value": 1}, {"skillId": 3}]}],
            "levelUps": [{"patternNo": 1, "minLevel": 9, "steps": [70, 100]}],
            "growths": [{"patternNo": 1, "ratios": [0, 50]}],
            "periods": [{"id": 2, "eTime": 5}],
            "characters": [{"characterId": 1, "type": "Status", "value": 10, "targetStatus": [1], "refCT": 9},
                           {"characterId": 2, "type": "Status", "value": 90, "targetStatus": [1], "managePeriodId": 2}],
            "skills": [{"skillId": 1, "skillGroupId": 7, "name": "Slow", "resultValue": -30, "triggerRate": 95,
                        "Ranks": [{"plusRank": 1, "addValue": 10, "addRate": 10}]},
                       {"skillId": 2, "skillGroupId": 7}, {"skillId": 3}, {"skillId": 4}],
            "formChanges": [{"exploreItemId": 1, "formChanges": [{"changeId": 3, "farmItemId": 2}, {"changeId": 2}]}],
            "items": [{"farmItemId": 1, "use": {"type": "RecoveryHpFixed", "value": 5}},
                      {"farmItemId": 2, "use": {"type": "RevivalRate", "value": 50}}]})");
        // A percentage: at 100 the herb's 5 heals exactly 5 in the care test.
        user->Profile->recoverHpItemUpRate = 100;
    }
};

TEST_F(OtomoUtilityTest, NumbersFollowLevelRankAndCharacter) {
    const auto plain = OtomoUtility::CreateOtomo(1, 1, 1);
    // Level 10 of 50 is a fifth of the way from 100 to 1100, hence 300.
    EXPECT_EQ(plain->vitCur, 300);
    // Character 1 adds 10% to 300. The 90% of character 2 stays out, its period being over.
    EXPECT_EQ(OtomoUtility::CreateOtomo(2, 2, 2)->vitMax, 330);
    // growthVit replaces the straight line by the growth pattern, whose ratio 50 gives 100 + 50%
    // of 1000.
    EXPECT_EQ(OtomoUtility::CreateOtomo(3, 3, 3)->vitMax, 600);
    EXPECT_FALSE(OtomoUtility::CreateOtomo(4, 4, 4));
    EXPECT_EQ(OtomoUtility::GetOtomoLvMax(plain, 3), 50);
    EXPECT_EQ(OtomoUtility::GetOtomoLvMax(Utility::GetOtomoData(3), 2), 45);

    // A new pet at level 10 already carries the 70 experience that leads from level 9 to 10. The
    // bounds are running totals, 70 and 70 + 100, so 25 more is a quarter of the span.
    plain->exp += 25;
    int from = 0, to = 0;
    EXPECT_FLOAT_EQ(OtomoUtility::GetLevelExp(plain, from, to), 0.25f);
    EXPECT_THAT((std::array{from, to}), ElementsAre(70, 170));

    // The rank's addValue strengthens an effect away from zero, so -30 becomes -40, and the
    // trigger rate of 95 + 10 stops at 100.
    const auto ranked = OtomoUtility::GetOtomoSkillRankParam(plain->Skills.at(0)->mstSkill, 1);
    EXPECT_EQ(std::tuple(ranked.name, ranked.resultValue, ranked.triggerRate), std::tuple("Slow+1", -40, 100));
}

TEST_F(OtomoUtilityTest, CareDependsOnThePlace) {
    const auto herb = Utility::GetItemData(1), feather = Utility::GetItemData(2);
    const auto pet = OtomoUtility::CreateOtomo(1, 1, 1);
    pet->vitCur = 0;
    pet->vitMax = 20;
    pet->condition = OtomoCondition::Weak;
    // The flag tells the two places apart: the herb is refused with false, the reviving feather
    // with true.
    EXPECT_TRUE(OtomoUtility::UseCareItem(herb, pet, false)->IsNotUsabled());
    EXPECT_TRUE(OtomoUtility::UseCareItem(feather, pet, true)->IsNotUsabled());
    OtomoUtility::UseCareItem(herb, pet, true);
    EXPECT_EQ(std::pair(pet->vitCur, pet->condition), std::pair(5, OtomoCondition::Weak));
    // The second herb brings 10 of 20. Weak turns to Good at half of the maximum, not at the first
    // healing.
    OtomoUtility::UseCareItem(herb, pet, true);
    EXPECT_EQ(std::pair(pet->vitCur, pet->condition), std::pair(10, OtomoCondition::Good));

    const auto unit = Make<UserBattleOtomo>();
    unit->Vit->basis = 21;
    unit->Condition->condition = OtomoCondition::Weak;
    // Half of 21 is 10.5, which must come out as 11 and not be cut to 10.
    OtomoUtility::UseCareItem(feather, unit);
    EXPECT_EQ(std::pair(unit->Vit->Cur(), unit->Condition->condition), std::pair(11, OtomoCondition::Good));
}

TEST_F(OtomoUtilityTest, RankUpsWaitForAwakeningsOrALimitBreak) {
    UseTables(R"({
        "presets": {"pet": {"initLv": 1, "maxLv": 10, "initRank": 1, "baseRank": 3, "exploreGroupId": 5, "growthPatternNo": 1}},
        "otomos": [{"exploreItemId": 1, "like": "pet"}, {"exploreItemId": 2, "like": "pet", "isLimitBreak": true}],
        "levelUps": [{"patternNo": 1, "steps": [10]}],
        "arousals": [{"groupId": 5, "Arousals": [{"rank": 1}]}]})");
    const auto plain = OtomoUtility::CreateOtomo(1, 1, 1), breaking = OtomoUtility::CreateOtomo(2, 2, 2);
    // Rank 1 has an arousal row, rank 2 has none. Rank 3 equals baseRank, where the limit-break
    // pet alone passes, and rank 4 lies beyond it for both.
    for (const auto& [rank, canPlain, canBreaking] :
         {std::tuple{1, true, true}, {2, false, false}, {3, false, true}, {4, false, false}}) {
        plain->rank = breaking->rank = rank;
        EXPECT_EQ(OtomoUtility::IsOtomoRankupMax(plain), canPlain) << rank;
        EXPECT_EQ(OtomoUtility::IsOtomoRankupMax(breaking), canBreaking) << rank;
    }
}

TEST_F(OtomoUtilityTest, AFormChangeWorksOnACopy) {
    const auto body = Own(1);
    body->objectId = 1;
    // The asset id ties the pet to its body in the farm, which is how UserFarmItem() can later
    // show the changed body.
    const auto base = OtomoUtility::CreateOtomo(1, body->assetId, 1);
    base->vitCur = 150;
    base->Skills.at(0)->lv = 4;

    Ref<UserOtomo> changed, again;
    ASSERT_TRUE(OtomoUtility::FormChange(base, changed));
    // The share of vitality is carried over, not the amount: 150 of 300 becomes 300 of 600.
    EXPECT_EQ(std::pair(changed->vitCur, changed->vitMax), std::pair(300, 600));
    EXPECT_EQ(changed->UserFarmItem()->MItem->farmItemId, 2);
    std::vector<std::pair<int, int>> skills;
    for (const auto& skill : changed->Skills) skills.emplace_back(skill->skillId, skill->lv);
    // Skill 2 inherits level 4 from skill 1 because both are in group 7. Of the addRankSkills, 4
    // alone joins, at level 0; 1 shares group 7 with skill 2, and 3 is already present.
    EXPECT_THAT(skills, ElementsAre(std::pair(2, 4), std::pair(3, 1), std::pair(4, 0)));
    EXPECT_EQ(std::pair(base->vitMax, body->MItem->farmItemId), std::pair(300, 1));
    // Otomo 3 has no formChanges row, so there is nothing to change into.
    EXPECT_FALSE(OtomoUtility::FormChange(changed, again));
}

// The bonus tables live in the game manager's store.
struct OtomoRaidBonusTest : Testing::GlobalSceneTest {
    OtomoRaidBonusTest() {
        LoadMastersAndTexts();
        Testing::GameDataTest::UseTables(R"({
            "periods": [{"id": 2, "eTime": 5}],
            "characters": [{"characterId": 1, "type": "Genus", "value": 20, "targetAttributes": [200]},
                           {"characterId": 2, "type": "Genus", "value": 30, "targetAttributes": [7, 200], "managePeriodId": 2},
                           {"characterId": 3, "type": "Genus", "value": 40, "targetAttributes": [7]},
                           {"characterId": 4, "type": "Status", "value": 50, "targetAttributes": [200]},
                           {"characterId": 5, "type": "Genus", "value": 15, "targetAttributes": [200]}]})");
    }
};

TEST_F(OtomoRaidBonusTest, OnlyGenusBonusesThatHoldNowCount) {
    // Characters 1 and 5 count, and their values are added before use: 1 + (20 + 15) / 100. The
    // others fall out for an ended period, another attribute, another type, or having no row (9).
    EXPECT_FLOAT_EQ(OtomoUtility::GetRaidAttackValue({1, 2, 3, 4, 5, 9}), 1.35f);
    EXPECT_FLOAT_EQ(OtomoUtility::GetRaidAttackValue({}), 1);
    // This table is keyed by character id and does not look at periods: character 2 is listed
    // although its period is over.
    EXPECT_THAT(OtomoUtility::GetMasterCharactersSpCorrectionTable(7).Keys(), ElementsAre(2, 3));
}

}  // namespace
