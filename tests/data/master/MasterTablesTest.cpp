/*
 * Turns small JSON sources into master tables with UseTables and checks the rows, links and
 * lookups that come out. Each test supplies only the rows it needs and then asks through the
 * tables themselves or through the utility functions. Times are passed in as plain numbers, so the
 * period and event checks do not depend on the clock.
 */
#include <limits>

#include "data/master/AllTables.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;

struct MasterTablesTest : Testing::GameDataTest {
    const Ref<GameMasterData> masters = GameManager::MasterData;
};

TEST_F(MasterTablesTest, QuantitiesWrapAt16Bits) {
    // The quantity wraps around instead of being clamped: 70000 - 65536 = 4464, and 32768 becomes
    // -32768.
    for (const auto& [given, kept] : {std::pair{70000, 4464}, {-1, -1}, {32768, -32768}})
        EXPECT_EQ(DataTypeValue(DataType::Farm, given, 5).quantity, kept);
}

TEST_F(MasterTablesTest, NestedRowsArriveLinkedAndOrdered) {
    // The item takes over the preset named in "like" and adds its own values, so Info has the
    // category from the preset and the name from the item. Placeholders are filled in per item:
    // ${id} gives "m7.png", $id+1 gives 8, and ${fruit} takes the item's $fruit, making "50 x3".
    // In seasons, 0 means the item's own look and 9 points to the row in resources.
    UseTables(R"({
        "presets": {"crop": {"look": {"thumbnail": "m${id}.png"}, "Info": {"itemCategory": "Plant"},
                             "changes": [{"prioPrimary": 2, "ResItem": "$id+1"},
                                         {"prioPrimary": 1, "prioSecondary": 5, "ResItem": "item=del"},
                                         {"prioPrimary": 1, "prioSecondary": 3, "AddItem": "${fruit} x3"}]}},
        "resources": [{"resourceId": 9, "thumbnail": "snow.png"}],
        "items": [{"farmItemId": 7, "like": "crop", "$fruit": 50, "Info": {"farmItemName": "Bean"},
                   "Resource": {"seasons": [0, 0, 0, 9]}, "descs": {"Season4": "Asleep"},
                   "operations": [{"opType": "Harvest", "Con": "now>5", "CostAp": "1+1"}], "attaches": [{"toItemId": 3}]}]})");
    const auto bean = Utility::GetItemData(7);
    EXPECT_EQ(bean->Info.CommonName(), "Bean");
    EXPECT_EQ(bean->Info.itemCategory, FarmItemType::ItemCategoryPlant);
    EXPECT_EQ(bean->Info.Desc.GetSeasonDesc(Season::Winter), "Asleep");
    EXPECT_EQ(bean->Info.Desc.GetSeasonDesc(Season::Spring), "");
    EXPECT_EQ(Utility::GetItemResourceData(bean, Season::Autumn)->thumbnail, "m7.png");
    EXPECT_EQ(Utility::GetItemResourceData(bean, Season::Winter)->thumbnail, "snow.png");
    // Besides a negative id and 0, these are the direct neighbours of 7, so a lookup that returned
    // the nearest row would fail.
    for (const int id : {-1, 0, 6, 8}) EXPECT_FALSE(Utility::GetItemData(id) || Utility::GetItemResourceData(id)) << id;

    const auto changes = MasterDataUtility::GetFarmChanges(7);
    ASSERT_EQ(changes.size(), 3u);
    // Sorted by prioPrimary, then by prioSecondary: the rows with (1, 3) and (1, 5) come before
    // the one with 2, which the source lists first.
    EXPECT_EQ(changes[0]->AddItem.farmItemId, 50);
    EXPECT_EQ(changes[0]->AddItem.Num.Num(), "3");
    EXPECT_TRUE(changes[1]->ResItem.Expr.isDelete);
    EXPECT_EQ(changes[2]->ResItem.farmItemId, 8);

    const auto harvest = MasterDataUtility::GetFarmOperations(7, OperationType::Harvest).at(0);
    EXPECT_TRUE(harvest->Con.Expr.isNow);
    // The cost stays an expression; it is not worked out to 2 when the table is read.
    EXPECT_EQ(harvest->CostAp.Num(), "1+1");
    EXPECT_FALSE(MasterDataUtility::IsExistFarmOperation(7, OperationType::PlayFrame));
    // The only row attaches to item 3. A target of 0 still finds it, while another item does not.
    EXPECT_TRUE(MasterDataUtility::IsExistFarmAttach(7, 0));
    EXPECT_FALSE(MasterDataUtility::IsExistFarmAttach(7, 4));
}

TEST_F(MasterTablesTest, BlockTablesFindEveryRowAndNoOther) {
    Json source, costumes, packages;
    // The rows are given from the highest id down and with every odd id left out, so neither the
    // source's order nor unbroken ids may be relied on.
    for (int id = 500; id > 0; id -= 2) {
        costumes.Append(Json::Members{{"costumeId", id}});
        packages.Append(Json::Members{{"packageNo", id}});
    }
    source.Set("costumes", costumes);
    source.Set("packages", packages);
    UseTables(source.Dump());
    // Asks for each gap as well, and for three ids past the last row.
    for (int id = 1; id <= 503; ++id) {
        const bool exists = id % 2 == 0 && id <= 500;
        EXPECT_EQ(masters->Avatars->IsExist(id), exists) << id;
        EXPECT_EQ(masters->PrizePackages->IsExist(id), exists) << id;
    }
}

TEST_F(MasterTablesTest, GroupsAndPaddedTablesGiveTheirOwnRows) {
    UseTables(R"({
        "quests": [{"questId": 100000, "title": "Mission"}, {"questId": 3}],
        "comics": [{"comicId": 1, "groupId": 2}, {"comicId": 2, "groupId": 1}, {"comicId": 3, "groupId": 2}],
        "collections": [{"collectionId": 2, "parts": [{"type": "Farm", "id": 5}]}],
        "pictures": [{"pictureId": 1}],
        "events": [{"eventId": 1, "Rewards": [{"id": 1, "type": "MyRank"}, {"id": 2, "type": "MyPoint"},
                                              {"id": 3, "type": "MyPoint", "platformFlags": 2}]}],
        "oceans": [{"oceanId": 4, "Islands": [{"islandId": 2, "CheckPoints": [{"checkpointId": 9, "name": "Cove"}]}]}],
        "map": [{"level": 5}, {"at": [4, 2], "scale": 2, "rows": [".3"]}]})");
    // One source list feeds two tables: quest 100000 lands among the missions and quest 3 does
    // not.
    EXPECT_EQ(masters->Missions->GetItem(100000)->title, "Mission");
    EXPECT_FALSE(masters->Missions->IsExist(3) || masters->Quests->IsExist(100000));
    EXPECT_EQ(masters->Comics->GetItems(2).size(), 2u);
    EXPECT_EQ(masters->Comics->GetItems(1).size(), 1u);
    EXPECT_THAT(Utility::GetCollectionIdsByCollectionPart(AlbumType::Farm, 5), ElementsAre(2));
    EXPECT_TRUE(masters->PictureBooks->IsExist(1) && masters->Collections->IsExistPart(1));
    EXPECT_FALSE(masters->PictureBooks->IsExist(2));
    // Only reward 2 is left: the first has the type MyRank, and the third is ruled out by its
    // platformFlags.
    ASSERT_EQ(MasterDataUtility::GetRewardPointList(1).size(), 1u);
    EXPECT_EQ(MasterDataUtility::GetRewardPointList(1)[0]->id, 2);
    EXPECT_EQ(masters->Explores->GetCheckPoint(9)->name, "Cove");
    // The block starts at (4, 2) and each character covers 2 by 2 cells. The dot spans x 4 to 5
    // and leaves the general level 5 in place; the 3 spans x 6 to 7 and y 2 to 3.
    EXPECT_EQ(masters->MapAttribute->Get(5, 2), 5);
    EXPECT_EQ(masters->MapAttribute->Get(7, 3), 3);
}

TEST_F(MasterTablesTest, PeriodsAndEventsOpenAtTheirStartAndCloseAtTheirEnd) {
    UseTables(R"({
        "periods": [{"id": 2, "sTime": 100, "eTime": 200,
                     "platformTimes": [{"platformFindNo": 20, "sTime": 1}, {"platformFindNo": 21, "sTime": 300, "eTime": 400}]},
                    {"id": 3}, {"id": 4, "sTime": 100, "eTime": 200}],
        "events": [{"eventId": 1, "announceTime": 50, "sTime": 100, "eTime": 200, "resultETime": 300}]})");
    const auto period = masters->ManagePeriods->GetItem(2);
    // 2 and 1 select the entry numbered 21, whose times replace the row's own. 0 and 0 match no
    // entry, so the row's own times come back.
    period->SetOptimization(2, 1);
    EXPECT_THAT((std::array{period->trueSTime, period->trueETime}), ElementsAre(300, 400));
    period->SetOptimization(0, 0);
    EXPECT_THAT((std::array{period->trueSTime, period->trueETime}), ElementsAre(100, 200));
    const auto always = masters->ManagePeriods->GetItem(3);
    always->SetOptimization(0, 0);
    // A row without times is open from 1 to the largest int.
    EXPECT_THAT((std::array{always->trueSTime, always->trueETime}), ElementsAre(1, std::numeric_limits<int>::max()));
    // Period 4 has not been worked out, so it holds at no time.
    EXPECT_EQ(masters->ManagePeriods->GetValidPeriods(150).size(), 2u);
    // The end itself no longer belongs to the period: at 200, period 2 is over and only period 3
    // remains.
    EXPECT_EQ(masters->ManagePeriods->GetValidPeriods(200).size(), 1u);

    const auto event = masters->Events->GetItem(1);
    // Each row sits on or next to a border. The event is listed from its announcement at 50 until
    // just before 300, but open only from 100 to 199.
    for (const auto& [now, isOpen, isListed] : {std::tuple{49, false, false},
                                                {50, false, true},
                                                {100, true, true},
                                                {199, true, true},
                                                {200, false, true},
                                                {300, false, false}}) {
        EXPECT_EQ(event->IsOpening(now), isOpen) << now;
        EXPECT_EQ(masters->Events->GetValidEvents(now).size(), isListed ? 1u : 0u) << now;
    }
}

TEST_F(MasterTablesTest, LevelsTellTheNextStep) {
    UseTables(R"({"levels": [{"lv": 1, "maxEquipSlot": 1}, {"lv": 2, "requireExp": 10, "maxEquipSlot": 1},
                             {"lv": 3, "requireExp": 30, "maxEquipSlot": 2}]})");
    const auto levels = masters->FarmLevels;
    EXPECT_TRUE(levels->IsLevelUp(1, 10));
    // One point short is not enough, and at the last level no amount of experience leads any
    // further.
    EXPECT_FALSE(levels->IsLevelUp(1, 9) || levels->IsLevelUp(3, 9999));
    // Looks for the next level with more slots, not just the next level: level 2 has one slot like
    // level 1, so the answer is 3. After the last increase it is 0.
    EXPECT_EQ(levels->GetNextAccessoryNum(1), 3);
    EXPECT_EQ(levels->GetNextAccessoryNum(3), 0);
}

TEST_F(MasterTablesTest, OnlyTheFirstPrizeCanWinWithoutARate) {
    UseTables(R"({"packages": [{"packageNo": 1, "Prizes": [{"PrizeItem": "Deny 0"}, {"PrizeItem": "Deny 1"},
                                                           {"PrizeItem": "Deny 2", "lotRate": 5}]}]})");
    std::array<int, 3> wins{};
    for (int i = 0; i < 6000; ++i) ++wins.at(Utility::GetPrizePackageData(1)->Lot()->value);
    // The first prize counts as 1 against the third's rate of 5, so it should win one draw in six,
    // about 1000 of 6000. The spread of that count is about 29, so a margin of 150 is very
    // unlikely to fail by chance. Each prize's value equals its index, which lets the draw be
    // counted directly.
    EXPECT_NEAR(wins[0], 1000, 150);
    EXPECT_EQ(wins[1], 0);
}

}  // namespace
