/*
 * Checks how the accessory manager gathers worn accessories and their battle effects from three
 * sources: the farm, a battle reply and a saved state. Each source must end in the same form, with
 * every effect linked to its master record. All the effects in the fixture share type 5, so only
 * their targets and order tell them apart.
 */
#include "data/rules/AccessoryManager.h"

#include "data/response/ExploreRecords.h"
#include "data/user/UserFarmItem.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;

struct AccessoryManagerTest : Testing::GameDataTest {
    AccessoryManagerTest() {
        UseTables(
            R"({"items": [{"farmItemId": 1, "accessory": {}}, {"farmItemId": 3}, {"farmItemId": 2, "accessory": {"explorers": [
            {"type": 5, "value": 10, "growthCT": 2, "statuses": [44], "genuses": [1]},
            {"type": 5, "value": 20, "growthCT": -1, "statuses": [44], "genuses": [9]},
            {"type": 5, "value": 30, "growthCT": 8, "annuls": [7]}]}}]})");
    }

    // Members are built before the constructor's body loads the tables, so the manager must not
    // read them while it is being made.
    const Ref<AccessoryManager> manager = Make<AccessoryManager>();
};

TEST_F(AccessoryManagerTest, ReadsTheFarmOnceAndAddsGrowth) {
    Own(1, 1, UserFarmItemLocate::Equip);
    EXPECT_EQ(manager->Items().size(), 1u);
    // The first call to Items has already read the farm, so this second accessory stays unseen
    // until Clear.
    Own(2, 1, UserFarmItemLocate::Equip)->quadCts[2] = 7;
    EXPECT_TRUE(manager->BattleAccessories().empty());

    manager->Clear();
    std::vector<int> values;
    for (const auto& effect : manager->BattleAccessories()) values.push_back(effect->value);
    // growthCT 2 adds quadCts[2], giving 10 + 7 = 17. The indices -1 and 8 add nothing, so 20 and
    // 30 stay.
    EXPECT_EQ(values, (std::vector{17, 20, 30}));
}

// Target type 0 takes the first effect of the type, 1 goes by status, 2 by genus and 3 by what is
// annulled. With [5, 9] as genuses, one match is enough to choose the second effect.
TEST_F(AccessoryManagerTest, FindsTheEffectThatTheServerMeans) {
    // The master value of the chosen effect; 0 when the record is dropped.
    const std::pair<const char*, int> cases[] = {
        {R"("tgt_type": 0)", 10},
        {R"("tgt_type": 1, "tgt_st": [44])", 10},
        {R"("tgt_type": 1, "tgt_st": [44], "tgt_st2": [5, 9])", 20},
        {R"("tgt_type": 1, "tgt_st": [300])", 0},
        {R"("tgt_type": 2, "tgt_st": [9])", 20},
        {R"("tgt_type": 3, "tgt_st": [7])", 30},
        {R"("tgt_type": 4)", 0},
    };
    for (const auto& [target, chosen] : cases) {
        // Farm item 3 has no accessory, so its record is dropped. The size stays 1 in each round,
        // which shows that an import replaces the earlier one.
        manager->ImportFromExploreResponse({
            FromJson<Response::BattleAccessory>(R"({"farm_item_id": 3, "type": 5})"),
            FromJson<Response::BattleAccessory>(fmt::format(R"({{"farm_item_id": 2, "type": 5, {}}})", target)),
        });
        const auto effects = manager->BattleAccessories();
        EXPECT_EQ(manager->Items().size(), 1u);
        EXPECT_EQ(effects.empty() ? 0 : effects[0]->mstExploreAccessory->value, chosen) << target;
    }
}

TEST_F(AccessoryManagerTest, RestoresTheLinksOfSavedAccessories) {
    manager->Import({FromJson<UserAccessory>(
        R"({"farmItemId": 2, "battleAccessories": [{"farmItemId": 2, "type": 5, "value": 3}]})")});
    EXPECT_TRUE(manager->Items().at(0)->mstAccessory);
    // The saved effect names only its item and type, so the link goes to the first master effect
    // of type 5, worth 10, while the saved value 3 is kept.
    EXPECT_EQ(manager->BattleAccessories().at(0)->mstExploreAccessory->value, 10);
    EXPECT_EQ(manager->BattleAccessories().at(0)->value, 3);
}

}  // namespace
