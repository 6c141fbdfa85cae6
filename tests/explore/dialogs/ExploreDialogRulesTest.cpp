// The rules of the voyage's dialogs that hold apart from the screen: the sale's selection, the stacks of the
// item list, the revival's amounts, the growth figures, the status icons and the count of an item's uses.

#include <gtest/gtest.h>

#include "data/enums/OtomoEnums.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserFarmItem.h"
#include "explore/dialogs/EpModalBattleLose.h"
#include "explore/dialogs/EpModalExploreEnd.h"
#include "explore/dialogs/EpModalItem.h"
#include "explore/dialogs/EpModalLevelup.h"
#include "explore/dialogs/EpModalOtomoInfo.h"
#include "explore/scene/UseItemData.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Explore;
using Sale = EpModalExploreEnd::ItemSaleInfo;

// Reduces the selection to pairs of item index and sale number, so that one comparison covers both
// the order and the numbering; the sale count is left out.
std::vector<std::pair<int, int>> Numbers(const std::vector<Sale>& list) {
    std::vector<std::pair<int, int>> numbers;
    for (const Sale& entry : list) numbers.emplace_back(entry.itemIdx, entry.saleNo);
    return numbers;
}

// Items 4, 7 and 2 get the numbers 1, 2 and 3. Dropping 7 closes the gap, so item 2 moves from 3
// to 2 and the next choice gets 3 again.
TEST(ExploreEndSale, AnUnselectedItemRenumbersThoseChosenAfterIt) {
    std::vector<Sale> list;
    bool isFull = false;
    EXPECT_TRUE(EpModalExploreEnd::ToggleSale(list, 4, 2, isFull));
    EXPECT_TRUE(EpModalExploreEnd::ToggleSale(list, 7, 1, isFull));
    EXPECT_TRUE(EpModalExploreEnd::ToggleSale(list, 2, 3, isFull));
    // False means that the item is not selected afterwards. A drop and a refusal both return it;
    // isFull tells them apart.
    EXPECT_FALSE(EpModalExploreEnd::ToggleSale(list, 7, 1, isFull));
    EXPECT_FALSE(isFull);
    EXPECT_EQ(Numbers(list), (std::vector<std::pair<int, int>>{{4, 1}, {2, 2}}));
    EXPECT_TRUE(EpModalExploreEnd::ToggleSale(list, 9, 5, isFull));
    EXPECT_EQ(list.back().saleNo, 3);
    EXPECT_EQ(list.back().saleCount, 5);
}

TEST(ExploreEndSale, TheEleventhChoiceIsRefusedUntilOneIsDropped) {
    std::vector<Sale> list;
    bool isFull = false;
    for (int i = 0; i < EpModalExploreEnd::SaleMax; ++i) ASSERT_TRUE(EpModalExploreEnd::ToggleSale(list, i, 1, isFull));
    // The list holds ten entries, so this one is refused: isFull is raised and the list stays as
    // it was.
    EXPECT_FALSE(EpModalExploreEnd::ToggleSale(list, 10, 1, isFull));
    EXPECT_TRUE(isFull);
    EXPECT_EQ(list.size(), 10u);
    // Dropping works on a full list too. It leaves nine entries, so the next choice succeeds,
    // lowers isFull and takes number 10.
    EXPECT_FALSE(EpModalExploreEnd::ToggleSale(list, 3, 1, isFull));
    EXPECT_TRUE(EpModalExploreEnd::ToggleSale(list, 10, 1, isFull));
    EXPECT_FALSE(isFull);
    EXPECT_EQ(list.back().saleNo, 10);
}

// The assetId names the stack and the farmItemId the kind of item, so two stacks can share the
// second. No master is attached.
Ref<UserFarmItem> Stack(int assetId, int farmItemId, int quantity) {
    auto item = Make<UserFarmItem>();
    item->assetId = assetId;
    item->farmItemId = farmItemId;
    item->quantity = quantity;
    return item;
}

TEST(ExploreItemList, StacksOfOneItemAddTheirQuantities) {
    const auto first = Stack(11, 8001, 5);
    // Stacks 11 and 13 both hold item 8001 and become one of 5 + 3 = 8, which keeps the place and
    // the assetId of the first.
    const auto merged = ExploreItemList::MergeStacks({first, Stack(12, 8504, 2), Stack(13, 8001, 3)});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->assetId, 11);
    EXPECT_EQ(merged[0]->quantity, 8);
    EXPECT_EQ(merged[1]->quantity, 2);
    // The warehouse's own record keeps its count.
    EXPECT_EQ(first->quantity, 5);

    ExploreItemList list;
    list.SetData(merged);
    EXPECT_EQ(list.GetIndexByKey(12), 1);
    // Stack 13 went into 11, so its own key is no longer found; a missing key gives -1, and a slot
    // past the end gives null.
    EXPECT_EQ(list.GetIndexByKey(13), -1);
    EXPECT_EQ(list.GetUserFarmItemByKey(11)->quantity, 8);
    EXPECT_EQ(list.GetSlotData(5), nullptr);
    EXPECT_EQ(list.GetIndexByData(nullptr), -1);
}

TEST(BattleLose, WhatARevivalLeaves) {
    struct Case {
        int held, price, after;
    };
    // What is left is held minus price, but not below zero: 30 - 10 = 20, while 5 - 10 is shown as
    // 0. A price of 0 leaves the 7 untouched.
    for (const Case& c : {Case{30, 10, 20}, Case{10, 10, 0}, Case{5, 10, 0}, Case{7, 0, 7}}) {
        EXPECT_EQ(EpModalBattleLose::GetAfterJewel(c.held, c.price), c.after) << c.held << " for " << c.price;
    }
}

TEST(GrowthNotice, AFigureThatDidNotGrowShowsNoPlus) {
    // The mark #num# gives way to the difference, 46 - 40 = 6. With no growth, or a loss as from
    // 40 to 38, the whole text goes, plus sign included.
    EXPECT_EQ(EpModalLevelup::PlusText("+#num#", 40, 46), "+6");
    EXPECT_EQ(EpModalLevelup::PlusText("+#num#", 40, 40), "");
    EXPECT_EQ(EpModalLevelup::PlusText("+#num#", 40, 38), "");
}

TEST(OtomoInfo, ChangesAndBuffsFillTheirSlots) {
    struct Case {
        OtomoParamType target;
        int value, index;
    };
    // Each parameter has two neighbouring slots, the even one for a rise and the odd one for a
    // fall, in the order attack, defence, speed. A fall in defence thus lands in 3.
    for (const Case& c :
         {Case{OtomoParamType::Atk, 10, 0}, Case{OtomoParamType::Atk, -10, 1}, Case{OtomoParamType::Def, 5, 2},
          Case{OtomoParamType::Def, -5, 3}, Case{OtomoParamType::Spd, 3, 4}, Case{OtomoParamType::Spd, -3, 5}}) {
        EXPECT_EQ(OtomoInfoStates::ChangeIndex(ToInt(c.target), c.value), c.index);
    }

    UserBattleOtomo unit;
    auto down = Make<UserBattleOtomo::ParamChange>();
    down->target = ToInt(OtomoParamType::Atk);
    down->value = -10;
    down->turn = 2;
    // The same kind of change with isHero set, which has to go to a table of its own.
    auto heroUp = Make<UserBattleOtomo::ParamChange>();
    heroUp->isHero = true;
    heroUp->target = ToInt(OtomoParamType::Spd);
    heroUp->value = 4;
    heroUp->turn = 3;
    unit.ParamChanges = {down, heroUp};
    auto cut = Make<UserBattleOtomo::Buff>();
    cut->state = SkillBuffType::DamageCut;
    cut->turn = 2;
    cut->values = {0, 2};
    unit.Buffs = {cut};

    OtomoInfoStates states;
    states.Read(unit);
    // For an attack fall in slot 1, one table holds the turns left and the other the signed value.
    EXPECT_EQ(states._parmChange[1], 2);
    EXPECT_EQ(states._parmValue[1], -10);
    EXPECT_EQ(states._parmChangeSp[4], 3);
    // The hero change shows in slot 4 of its own table, with its 3 turns, and must not leak into
    // the ordinary one.
    EXPECT_EQ(states._parmChange[4], 0);
    EXPECT_EQ(states._buffTbl2[OtomoInfoStates::StateCut][0], 2);
    // Compared with what the buff itself reports, so the test doesn't depend on how GetParam reads
    // the values.
    EXPECT_EQ(states._buffTbl2[OtomoInfoStates::StateCut][1], cut->GetParam(1));
    EXPECT_TRUE(states.HasStateBlock());
    EXPECT_FALSE(OtomoInfoStates().HasStateBlock());
}

TEST(UseItemData, AnItemOfThreePiecesEndsOnItsThirdUse) {
    UseItemData use;
    // True means that nothing is left to use, which also holds when no item was set.
    EXPECT_TRUE(use.ItemUse()) << "no item";
    use.SetItemData(Stack(1, 8001, 3));
    EXPECT_EQ(use.GetUseCnt(), 0);
    EXPECT_FALSE(use.ItemUse());
    EXPECT_FALSE(use.ItemUse());
    EXPECT_TRUE(use.ItemUse());
    EXPECT_EQ(use.GetUseCnt(), 3);
    // Both start away from their defaults, so that a call which left side alone would be noticed.
    int index = 7;
    bool side = true;
    EXPECT_FALSE(use.GetCharData(index, side));
    EXPECT_FALSE(side);
    use.ClearData();
    EXPECT_EQ(use.GetItemData(), nullptr);
    EXPECT_EQ(use.GetUseCnt(), 0);
}

}  // namespace
