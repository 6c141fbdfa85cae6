/*
 * Checks the rule that decides whether one more accessory may be worn. Check takes the accessory
 * to be replaced, or null, then the new one, then those worn now, and answers with a response
 * code. Two limits are at work: one on the number of the same item kind, and one on costumes that
 * share a function such as the head.
 */
#include "data/rules/AccessoryOverlap.h"

#include "data/rules/Utility.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserFarmItem.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;

struct AccessoryOverlapTest : Testing::GameDataTest {
    AccessoryOverlapTest() {
        // Two of kind 7 may be worn; hats 4 and 5 both sit on the head, the scarf 6 on the body.
        UseTables(R"({
            "itemFunctions": [{"functionId": 1, "functionType": "AvatarHead", "ovarlapLimit": 1},
                              {"functionId": 2, "functionType": "AvatarBody", "ovarlapLimit": 1},
                              {"functionId": 3, "functionType": "AvatarFoot"}],
            "items": [{"farmItemId": 1, "Info": {"itemKind": 7}, "accessory": {"overlapLimit": 2}},
                      {"farmItemId": 2, "Info": {"itemKind": 8}, "accessory": {"overlapLimit": 1}},
                      {"farmItemId": 3, "Info": {"itemKind": 7}, "accessory": {}},
                      {"farmItemId": 4, "Info": {"itemKind": 10}, "accessory": {"overlapLimit": 5, "costumeType": 1},
                       "function": {"Functions": [{"functionId": 1}, {"functionId": 3}]}},
                      {"farmItemId": 5, "Info": {"itemKind": 11}, "accessory": {"overlapLimit": 5, "costumeType": 1},
                       "function": {"Functions": [{"functionId": 1}]}},
                      {"farmItemId": 6, "Info": {"itemKind": 12}, "accessory": {"overlapLimit": 5, "costumeType": 1},
                       "function": {"Functions": [{"functionId": 2}, {"functionId": 3}]}}]})");
    }

    // Puts together by hand what the rule reads: the owned item, its master record and its
    // accessory data. The lookups need the fixture's tables, so call this only after the
    // constructor has loaded them.
    static Ref<UserAccessory> Worn(int assetId, int farmItemId) {
        const auto accessory = Make<UserAccessory>();
        accessory->userFarmItem = Make<UserFarmItem>(assetId);
        accessory->mstFarmItem = Utility::GetItemData(farmItemId);
        // Set outright, because an item marked as deleted would not be counted.
        accessory->userFarmItem->deletedFlg = UserFarmItemDeletedFlg::None;
        accessory->mstAccessory = Utility::GetAccessoryData(accessory->mstFarmItem);
        return accessory;
    }
};

// Kind 7 allows two. A third makes 3 and is refused; in exchange for a worn one the count stays at
// 2 - 1 + 1 = 2.
TEST_F(AccessoryOverlapTest, RefusesOneOverTheLimitOfItsKindUnlessItReplacesOne) {
    const std::vector equips{Worn(1, 1), Worn(2, 1)};
    EXPECT_EQ(AccessoryOverlap::Check(nullptr, Worn(3, 1), equips), ResponseCode::NgEquipOverLimitId);
    EXPECT_EQ(AccessoryOverlap::Check(equips[0], Worn(3, 1), equips), ResponseCode::Ok);
    // Item 2 is of kind 8, which is counted apart from the two of kind 7.
    EXPECT_EQ(AccessoryOverlap::Check(nullptr, Worn(3, 2), equips), ResponseCode::Ok);
    // No limit, no rule.
    EXPECT_EQ(AccessoryOverlap::Check(nullptr, Worn(3, 3), equips), ResponseCode::Ok);
    EXPECT_EQ(AccessoryOverlap::Check(nullptr, nullptr, equips), ResponseCode::Ok);

    // A deleted one no longer counts.
    equips[1]->userFarmItem->deletedFlg = UserFarmItemDeletedFlg::Throw;
    EXPECT_EQ(AccessoryOverlap::Check(nullptr, Worn(3, 1), equips), ResponseCode::Ok);
}

// The hats are of different kinds with room for five each, so the limit on kinds cannot be what
// refuses them. Both carry function 1, whose limit is 1, and together they would make 2.
TEST_F(AccessoryOverlapTest, TwoCostumesOfOnePlaceNeverGoTogether) {
    const std::vector equips{Worn(1, 4)};
    EXPECT_EQ(AccessoryOverlap::Check(nullptr, Worn(2, 5), equips), ResponseCode::NgEquipOverLimitCostume);
    // Exchanging one hat for the other frees the head first, so the same pair passes.
    EXPECT_EQ(AccessoryOverlap::Check(equips[0], Worn(2, 5), equips), ResponseCode::Ok);
    // The foot function shared with the hat takes no part: its limit is nought.
    EXPECT_EQ(AccessoryOverlap::Check(nullptr, Worn(2, 6), equips), ResponseCode::Ok);
}

}  // namespace
