/*
 * Checks how SlotList gathers owned items into slots, and how it sorts, narrows and updates them.
 * The fixture installs a table of four items with different stacking rules; a test owns some of
 * them, builds the list from the user's data and compares it as one string. Items are owned before
 * Build, because the list takes them up when it is made; later changes reach it through its update
 * methods.
 */
#include "ui/lists/SlotList.h"

#include "core/GameManager.h"
#include "data/UpdateFarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "items/warehouse/TakeRecords.h"
#include "support/GameDataTest.h"
#include "ui/lists/RefineData.h"

namespace MrlApp::Scenes::Warehouse {
namespace {

// These match the farmItemId values in the table below.
constexpr int Seed = 1, Statue = 2, Ore = 3, Charm = 4;

class SlotListTest : public Testing::GameDataTest {
protected:
    SlotListTest() {
        // The sortIndex values fall as the ids rise, so the default order lists id 4 first and id
        // 1 last.
        UseTables(R"({"items": [
            {"farmItemId": 1, "Info": {"itemCategory": "Plant", "sortIndex": 40}, "Market": {"addDeny": 5},
             "Attribute": {"isStack": true, "give": 1}},
            {"farmItemId": 2, "Info": {"itemCategory": "Exterior", "sortIndex": 30}},
            {"farmItemId": 3, "Info": {"sortIndex": 20}, "Attribute": {"isStack": true, "isQuantity": true}},
            {"farmItemId": 4, "Info": {"sortIndex": 10}, "Attribute": {"isStack": true, "stackType": 2}}]})");
    }

    static Ref<SlotList> Build() {
        return Make<SlotList>(SlotList::DispType::Warehouse, SlotList::SortType::SortOrder, false, nullptr, false);
    }

    // Each slot as "id x quantity".
    static std::string Describe(const Ref<SlotList>& list) {
        std::vector<std::string> slots;
        for (const auto& slot : list->GetList())
            slots.push_back(fmt::format("{}x{}", slot->GetId(), slot->GetQuantitiy()));
        return Strings::Join(slots, " ");
    }
};

TEST_F(SlotListTest, StacksByTheMastersRules) {
    for (const bool isPresent : {true, true, false}) Own(Seed)->isPresent = isPresent;
    for (int i = 0; i < 2; ++i) Own(Statue);
    Own(Ore, 12);
    for (const int charge : {5, 7, 5}) Own(Charm)->quadCts[0] = charge;
    // Charms stack by charge: two with 5, one with 7. The ore is one item with quantity 12.
    // Statues lack isStack and take a slot each. Seeds split by isPresent, two and one.
    EXPECT_EQ(Describe(Build()), "4x2 4x1 3x12 2x1 2x1 1x2 1x1");
}

TEST_F(SlotListTest, SortsAndNarrows) {
    Own(Seed)->updateTime = 10;
    Own(Statue)->updateTime = 20;
    Own(Ore)->updateTime = 10;
    const auto list = Build();
    list->SetSortType(SlotList::SortType::RegistDate, true);
    // The statue, updated at 20, comes first. The tie at 10 puts Ore, with sortIndex 20, before
    // Seed, with 40.
    EXPECT_EQ(Describe(list), "2x1 3x1 1x1");
    list->SetRefineSell(true);
    EXPECT_EQ(Describe(list), "1x1");

    GameManager::UserData->Option = Make<UserOption>();
    const auto filter = Make<UI::RefineData>();
    filter->SetupData(UI::RefineDispType::Warehouse);
    filter->OnCategoryFlag(ToInt(UI::RefineData::CategoryType::Exterior), true);
    // The two filters add up: the sell filter leaves the seed and the category leaves the statue,
    // so together they show nothing until the sell filter is lifted.
    list->SetRefineData(filter);
    EXPECT_EQ(Describe(list), "");
    list->SetRefineSell(false);
    EXPECT_EQ(Describe(list), "2x1");
}

TEST_F(SlotListTest, ARebuildPurgesAnExpiredStack) {
    Utility::SetServerTime(1000);
    const auto ore = Own(Ore, 5);
    const auto list = Build();
    // Set after the build, so that the list already holds a slot for the ore when it expires, 900
    // being before the server time of 1000.
    ore->expireTime = 900;
    EXPECT_FALSE(list->RemoveItem(ore));
    list->UpdateMasterData();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(GameManager::UserData->Farm->GetWarehouseItemsCount(), 0);
}

TEST_F(SlotListTest, ASlotKeepsItsKeyButGivesUpOnlyItemsThatItStillHolds) {
    const int first = Own(Seed)->assetId;
    const int second = Own(Seed)->assetId;
    const auto list = Build();
    UpdateFarmItem sold(first, LogActionPlace::Sell, UserFarmItemLocate::Warehouse, ActionFarmItemResultType::Delete);
    list->UpdateItemBySell(sold);
    // Both seeds share one slot, whose key is the first one's assetId. It still answers to that
    // key after the first is sold, though a take from it now yields the second. Asserted, since
    // slot 0 is read next.
    ASSERT_EQ(list->GetIndexByKey(first), 0);

    ActionFarmParam param;
    AddTakeRecords<ActionHistoryDelete>(param, list->GetItemList(0), 1);
    EXPECT_EQ(param.GetAssetId(), second);

    sold.assetId = second;
    list->UpdateItemBySell(sold);
    EXPECT_EQ(list->GetIndexByKey(first), -1);
}

}  // namespace
}  // namespace MrlApp::Scenes::Warehouse
