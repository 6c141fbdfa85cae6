/*
 * Checks the rules behind the chicks' house: the order of its list, how much of a stack may move
 * in, and which exterior items are shown or sold. The rules are called directly, without a scene.
 * Those that look up items run on the fixture's small table, whose ids 1 to 4 serve the list and 5
 * and 6 the stacks.
 */
#include "data/user/UserFarm.h"
#include "items/piyo/ExteriorItemList.h"
#include "items/piyo/ModalPiyoHouse.h"
#include "items/piyo/ModalWareHouseToPiyoList.h"
#include "support/GameDataTest.h"
#include "ui/lists/RefineData.h"
#include "ui/lists/SlotList.h"

namespace MrlApp::Scenes::PiyoHouse {
namespace {

using Category = UI::RefineData::CategoryType;

class ChicksHouseRulesTest : public Testing::GameDataTest {
protected:
    ChicksHouseRulesTest() {
        // The rows differ in what the tests need: item 2 has no Market entry, item 4 has
        // exteriorCategory 0, and item 5 keeps a quantity within one record while item 6 stacks
        // separate records. Id 99 is left out on purpose, as the list test asks for it.
        UseTables(R"({"items": [
            {"farmItemId": 1, "Info": {"exteriorCategory": 2}, "Market": {"addDeny": 10}},
            {"farmItemId": 2, "Info": {"exteriorCategory": 4}},
            {"farmItemId": 3, "Info": {"exteriorCategory": 1}, "Market": {"addDeny": 5}},
            {"farmItemId": 4, "Info": {"exteriorCategory": 0}, "Market": {"addDeny": 5}},
            {"farmItemId": 5, "Attribute": {"isStack": true, "isQuantity": true}},
            {"farmItemId": 6, "Attribute": {"isStack": true}}]})");
    }

    // Joins the ids in the order of the list, so a comparison checks the order as well as the
    // choice.
    static std::string Shown(ExteriorItemList& list) {
        std::vector<std::string> ids;
        for (const auto& entry : list.GetList()) ids.push_back(std::to_string(entry->GetId()));
        return Strings::Join(ids, " ");
    }

    static Ref<UI::RefineData> Filter() {
        // A new UserOption goes in before SetupData, so that nothing an earlier filter may have
        // left there reaches this one.
        GameManager::UserData->Option = Make<UserOption>();
        const auto filter = Make<UI::RefineData>();
        filter->SetupData(UI::RefineDispType::PiyoHouse);
        return filter;
    }
};

TEST(ChicksHouseRules, BothTheStartAndAChangeMapTheListBoxType) {
    EXPECT_EQ(ModalPiyoHouse::SortOf(0), SortType::GetNew);
    EXPECT_EQ(ModalPiyoHouse::SortOf(1), SortType::GetOld);
    // Values outside the list box fall back to the order of entry 0, negative ones included.
    for (const int unknown : {-1, 2, 90}) EXPECT_EQ(ModalPiyoHouse::SortOf(unknown), SortType::GetNew) << unknown;
}

TEST(ChicksHouseRules, AStackIsCutToTheRoomLeft) {
    struct Case {
        int stack, inHouse, chosen, capacity, expected;
    };
    // The result is the smaller of the stack and capacity - inHouse - chosen, and never below
    // zero. With 40 in the house and 50 chosen, 10 of 50 still fit into 100. A house that holds 60
    // of 50 takes 0, not -10.
    for (const Case& c : {Case{15, 90, 0, 100, 10}, Case{30, 40, 0, 100, 30}, Case{20, 40, 30, 100, 20},
                          Case{50, 40, 50, 100, 10}, Case{5, 50, 0, 50, 0}, Case{5, 60, 0, 50, 0}}) {
        EXPECT_EQ(ModalWareHouseToPiyoList::RoomFor(c.stack, c.inHouse, c.chosen, c.capacity), c.expected)
            << c.stack << " into " << c.inHouse << "+" << c.chosen << " of " << c.capacity;
    }
}

TEST_F(ChicksHouseRulesTest, AStackThatCountsInOneRecordMovesNoMoreThanItsRecords) {
    std::vector<Ref<Warehouse::SlotData>> slots;
    Warehouse::SlotList::AddToSlots(slots, Own(5, 12));
    ASSERT_EQ(CountOf(slots), 1);
    EXPECT_EQ(slots[0]->GetQuantitiy(), 12);
    // Twelve pieces lie in a single record, and a move goes by records. Asking for twelve
    // therefore yields one asset id.
    EXPECT_EQ(ModalWareHouseToPiyoList::MovableCount(*slots[0]), 1);
    EXPECT_EQ(CountOf(ModalWareHouseToPiyoList::AssetIdsToMove(*slots[0], 12)), 1);

    std::vector<Ref<Warehouse::SlotData>> plain;
    // Here three records share one slot. Asking for 2 yields two ids, and asking for 5 stops at
    // the three that exist.
    for (int i = 0; i < 3; ++i) Warehouse::SlotList::AddToSlots(plain, Own(6));
    ASSERT_EQ(CountOf(plain), 1);
    EXPECT_EQ(CountOf(ModalWareHouseToPiyoList::AssetIdsToMove(*plain[0], 2)), 2);
    EXPECT_EQ(CountOf(ModalWareHouseToPiyoList::AssetIdsToMove(*plain[0], 5)), 3);
}

TEST_F(ChicksHouseRulesTest, TheListFiltersByTheHousesCategoriesAndSellsOnlyWhatSellsNow) {
    ExteriorItemList list;
    std::vector<Ref<UserExteriorItem>> entries;
    for (const int id : {1, 2, 3, 4, 99}) entries.push_back(Make<UserExteriorItem>(id, id, ExteriorCategory{}, 2));
    list.SetData(entries);
    // Id 99 has no row in the table and drops out even without a filter.
    EXPECT_EQ(Shown(list), "1 2 3 4");

    const auto tableAndFence = Filter();
    tableAndFence->OnCategoryFlag(ToInt(Category::Ext_Table), true);
    tableAndFence->OnCategoryFlag(ToInt(Category::Ext_Fence), true);
    list.SetRefineData(tableAndFence);
    EXPECT_EQ(Shown(list), "1 2");

    const auto byPeriod = Filter();
    byPeriod->OnPeriodFlag(UI::RefineData::PeriodNormal, true);
    list.SetRefineData(byPeriod);
    // Item 4 passes neither of the two filters, although it shows when none is set.
    EXPECT_EQ(Shown(list), "1 2 3");

    list.SetRefineData(nullptr);
    EXPECT_TRUE(list.SetSellMode(true));
    // Item 2 has no addDeny to sell for, so sell mode hides it.
    EXPECT_EQ(Shown(list), "1 3 4");
    // The return value tells whether the mode changed, so setting it again gives false.
    EXPECT_FALSE(list.SetSellMode(true));
    // Positions count within what is shown: in "1 3 4" id 3 is at 1, and the hidden id 2 gives -1.
    EXPECT_EQ(list.GetIndex(3), 1);
    EXPECT_EQ(list.GetIndex(2), -1);
}

}  // namespace
}  // namespace MrlApp::Scenes::PiyoHouse
