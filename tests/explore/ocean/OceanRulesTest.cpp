/*
 * Checks the ocean screens' rules through functions that need no scene: where islands and check
 * points go, the chance of discovery, the search text, the choice of party and the accessory
 * picker. Most cases pass plain numbers to a static function and compare the result. The party and
 * picker tests build small objects first, and in the party and island tests each step starts from
 * the state the step before it left.
 */
#include <gtest/gtest.h>

#include "data/master/FarmItem.h"
#include "data/response/OceanReplies.h"
#include "data/user/UserFarmItem.h"
#include "explore/ocean/CheckPointUI.h"
#include "explore/ocean/IslandUI.h"
#include "explore/ocean/SearchIslandResult.h"
#include "explore/ocean/partsExplorePrepare.h"
#include "myhome/ModalAccessories.h"

namespace {

using namespace MrlApp;
using Parts::UI::CheckPointUI;
using Parts::UI::IslandUI;
using Parts::UI::SearchIslandResult;
using Scenes::Explore::partsExplorePrepare;

TEST(OceanRules, AnIslandSitsInTheSlotOfItsPlaceAndShowsItsState) {
    struct Case {
        int x, y, slot;
    };
    // Rows hold nine slots and places count from 1: (9, 5) gives (5 - 1) * 9 + (9 - 1) = 44. The
    // place (0, 0) would come out negative and is held at 0.
    for (const auto& [x, y, slot] : {Case{1, 1, 0}, Case{0, 0, 0}, Case{9, 1, 8}, Case{1, 2, 9}, Case{9, 5, 44}})
        EXPECT_EQ(IslandUI::SlotIndexOf(x, y), slot) << x << "," << y;

    // One island is changed step by step, so the order counts. The state numbers don't rise with
    // progress: discovered is 2, partly developed 1, fully developed 3, treasure complete 4. A
    // null island reads like an undiscovered one.
    const auto island = Make<Response::UserIsland>();
    EXPECT_EQ(IslandUI::GetIslandState(nullptr), 0);
    EXPECT_EQ(IslandUI::GetIslandState(island), 0);
    island->is_discovered = true;
    EXPECT_EQ(IslandUI::GetIslandState(island), 2);
    island->develop_rate = 50;
    EXPECT_EQ(IslandUI::GetIslandState(island), 1);
    island->develop_rate = 100;
    EXPECT_EQ(IslandUI::GetIslandState(island), 3);
    island->is_treasure_complete = true;
    EXPECT_EQ(IslandUI::GetIslandState(island), 4);
}

TEST(OceanRules, TheChanceIsCappedAboveAndNotBelow) {
    // The first three figures add up and the product of the last two is taken off. 40 + 60 + 10 =
    // 110 is cut to 100, 60 - 9 * 10 = -30 stays negative, and 60 + 35 - 1 * 10 = 85 passes
    // unchanged.
    EXPECT_EQ(IslandUI::DiscoverRate(40, 60, 10, 0, 0), 100);
    EXPECT_EQ(IslandUI::DiscoverRate(60, 0, 0, 9, 10), -30);
    EXPECT_EQ(IslandUI::DiscoverRate(60, 35, 0, 1, 10), 85);
}

TEST(OceanRules, TheCheckPointLayoutFollowsTheirNumber) {
    // Five points have a layout of their own, six and seven share one, and eight gives 0.
    EXPECT_EQ(CheckPointUI::GetCheckPointType(5), 1);
    EXPECT_EQ(CheckPointUI::GetCheckPointType(6), 2);
    EXPECT_EQ(CheckPointUI::GetCheckPointType(7), 2);
    EXPECT_EQ(CheckPointUI::GetCheckPointType(8), 0);
    EXPECT_EQ(CheckPointUI::SymbolName(1, 0), "area_symbol (2)");
    EXPECT_EQ(CheckPointUI::SymbolName(2, 8), "area_symbol");
    EXPECT_EQ(CheckPointUI::SymbolName(0, 10), "");
    EXPECT_EQ(CheckPointUI::RoadName(0), CheckPointUI::RoadName(1));
    EXPECT_EQ(CheckPointUI::MapShift(5), -100);
    EXPECT_EQ(CheckPointUI::MapShift(3), 64);
}

TEST(OceanRules, ASearchShowsTwentyOneTicksOfDots) {
    // The timer is single precision: twenty steps of 0.3 fall short of 6.
    EXPECT_EQ(SearchIslandResult::TicksUntilEnd(), 21);
    // The text keeps its width from tick to tick: the dots shown and the blanks after them make
    // three places together.
    EXPECT_EQ(SearchIslandResult::SearchMessage("Searching", 0, ".", "_"), "Searching___");
    EXPECT_EQ(SearchIslandResult::SearchMessage("Searching", 2, ".", "_"), "Searching.._");
}

TEST(OceanRules, TheSelectionWrapsAndAnEmptyEntryStandsForItsDeck) {
    partsExplorePrepare::StarExploreInfo info;
    const auto deck = [](int no) {
        const auto party = Make<partsExplorePrepare::StarExploreInfo::OtomoParty>();
        party->deckNo = no;
        return party;
    };
    // The null entries at index 2 and 4 are decks without a party; their place in the list still
    // stands for a deck number.
    info.OtomoList = {deck(1), deck(2), nullptr, deck(4), nullptr};
    info.InitOtomoIdx(4);
    // Deck 4 is found by its number and sits at index 3. Two steps forward go to 4 and round to 0;
    // one step back returns to 4.
    EXPECT_EQ(info.OtomoIdx, 3);
    EXPECT_TRUE(info.SftSelectPartyIndex(true));
    EXPECT_TRUE(info.SftSelectPartyIndex(true));
    EXPECT_EQ(info.OtomoIdx, 0);
    EXPECT_TRUE(info.SftSelectPartyIndex(false));
    EXPECT_EQ(info.OtomoIdx, 4);
    EXPECT_EQ(info.GetSelectParty(), nullptr);
    // With no party to ask, the number comes from the place: index 4 means deck 5.
    EXPECT_EQ(info.GetSelectPartyDeckNo(), 5);
    info.InitOtomoIdx(9);
    // An unknown deck number falls back to the first entry.
    EXPECT_EQ(info.OtomoIdx, 0);
    info.OtomoList.resize(1);
    // With a single entry there is nowhere to move, and the call reports that.
    EXPECT_FALSE(info.SftSelectPartyIndex(true));
}

// Builds an accessory with just the fields the picker sorts by or shows; the assetId is what the
// checks below use to recognise it.
Ref<UserAccessory> Worn(int assetId, int kind, int overlapLimit, int registTime = 0, int sortIndex = 0,
                        std::string name = "") {
    const auto accessory = Make<UserAccessory>();
    accessory->userFarmItem = Make<UserFarmItem>(assetId);
    accessory->userFarmItem->registTime = registTime;
    accessory->mstFarmItem = Make<FarmItem>();
    accessory->mstFarmItem->Info.itemKind = kind;
    accessory->mstFarmItem->Info.sortIndex = sortIndex;
    accessory->mstFarmItem->Info.farmItemName = std::move(name);
    accessory->mstAccessory = Make<Accessory>();
    accessory->mstAccessory->overlapLimit = static_cast<std::int16_t>(overlapLimit);
    return accessory;
}

TEST(OceanRules, ThePickerListsTheWornOneFirstAndSortsStably) {
    using Scenes::MyHome::ModalAccessories;
    // Registered last, at 50, so that a plain sort by age would put it at the end of the old
    // order; there it also has to lead although it isn't in the list passed in.
    const auto worn = Worn(1, 0, 0, 50);
    // By name, as the player reads it: not the master's sort index, and "flower" before "Straw" whatever the case.
    const auto a = Worn(2, 0, 0, 10, 3, "Straw hat"), b = Worn(3, 0, 0, 30, 1, "flower crown"),
               c = Worn(4, 0, 0, 10, 2, "Straw hat");
    const auto ids = [](const std::vector<Ref<UserAccessory>>& list) {
        std::vector<int> out;
        for (const auto& each : list) out.push_back(each->userFarmItem->assetId);
        return out;
    };
    // The worn one is in the list here and must still appear once. The others follow by time, 30
    // before 10, and the two registered at 10 keep the order they came in.
    EXPECT_EQ(ids(ModalAccessories::SortStocks(worn, {a, worn, b, c}, ModalAccessories::NewOrder)),
              (std::vector{1, 3, 2, 4}));
    EXPECT_EQ(ids(ModalAccessories::SortStocks(worn, {a, b, c}, ModalAccessories::OldOrder)),
              (std::vector{1, 2, 4, 3}));
    // With nothing worn, the names alone decide. The master's sort index would give 3, 4, 2, and
    // comparing raw characters would put capital S before small f.
    EXPECT_EQ(ids(ModalAccessories::SortStocks(nullptr, {a, b, c}, ModalAccessories::NameOrder)),
              (std::vector{3, 2, 4}));
    // A page holds 14 entries and a started page counts in full, so 15 entries need two; an empty
    // list has no page.
    EXPECT_EQ(ModalAccessories::PageCount(0), 0);
    EXPECT_EQ(ModalAccessories::PageCount(14), 1);
    EXPECT_EQ(ModalAccessories::PageCount(15), 2);
}

}  // namespace
