/*
 * Checks how a user's farm keeps its items by asset id and location, and how their counters and
 * flags are packed into text. The fixture shares the user's own farm object, so a test can change
 * an item through the farm and read the effect through the user. Items enter by Add and then
 * change through response rows, ChangeLocate or SetAssetId. Modify flags and a cached count make
 * the order of reset, change and read matter.
 */
#include "data/user/UserFarm.h"

#include "data/master/FarmItem.h"
#include "data/response/FarmReplies.h"
#include "data/response/MirrelException.h"
#include "data/user/UserProfile.h"
#include "support/UserDataTest.h"

namespace MrlApp {
namespace {

using Locate = UserFarmItemLocate;

class UserFarmTest : public Testing::UserDataTest {
public:
    Ref<UserFarmItem> Own(int assetId, Locate locate, std::int16_t quantity = 1) {
        auto item = Make<UserFarmItem>(assetId);
        item->locate = locate;
        item->quantity = quantity;
        item->MItem = Make<FarmItem>();
        EXPECT_TRUE(farm->Add(item));
        return item;
    }

    const Ref<UserFarm> farm = user->Farm;
};

TEST_F(UserFarmTest, CountersAndFlagsTravelLastFirst) {
    const std::vector counters{1, 0, 0, 0, 0, 0, 0, -5};
    // Eight fields of eight characters, last counter first: -5 at index 7 opens the text, six zero
    // counters give the 48 zeros, and the 1 at index 0 closes it.
    const std::string text = "-0000005" + std::string(48, '0') + "00000001";
    EXPECT_EQ(UserFarmItem::GetCounterStringFromArray(counters), text);
    EXPECT_EQ(UserFarmItem::Counter2NumTable(text).Values(), counters);
    EXPECT_EQ(UserFarmItem::GetFlagStringFromArray(UserFarmItem::Flag2NumTable("90000012")), "90000012");
    EXPECT_EQ(UserFarmItem::Flag2NumTable("90000012")[0], 2);
    for (const char* zero : {"0", ""}) {
        EXPECT_EQ(UserFarmItem::GetCounterStringFromArray(UserFarmItem::Counter2NumTable(zero, counters)),
                  std::string(64, '0'));
    }
    EXPECT_EQ(UserFarmItem::GetFlagStringFromArray({1}), "00000000");

    for (const char* malformed : {"12", "0000000x"}) EXPECT_THROW(UserFarmItem::Flag2NumTable(malformed), DataError);
    // The sign uses up one of the eight characters, so 99,999,999 and -9,999,999 are the outermost
    // values that fit; these two lie one step beyond.
    for (const int value : {100'000'000, -10'000'000}) {
        EXPECT_THAT([&] { UserFarmItem::GetCounterStringFromArray(std::vector(8, value)); },
                    testing::ThrowsMessage<ActionException>(fmt::format("A counter's value is not valid: {}", value)));
    }
    EXPECT_THROW(UserFarmItem::GetFlagStringFromArray({10, 0, 0, 0, 0, 0, 0, 0}), ActionException);
}

TEST_F(UserFarmTest, RowsApplyOnlyToTheirOwnItem) {
    const auto row =
        FromJson<Response::ResponseUserFarmItem>(R"({"id":7,"x":3,"q":1,"fc":"00000004","m":"12","ic":1})");
    const auto item = Make<UserFarmItem>(*row, nullptr, Locate::Farm);
    EXPECT_TRUE(item->isCared && !item->isPresent);
    EXPECT_EQ(item->foldCts[0], 4);

    row->x = 9;
    // This row has the right id but the wrong location, the next one the reverse; both are ignored
    // without an error, so posX stays 3.
    item->SetResponse(*row, Locate::Farm2);
    row->id = 8;
    item->SetResponse(*row, Locate::Farm);
    EXPECT_EQ(item->posX, 3);
}

TEST_F(UserFarmTest, UpdateRowMakesAnItemTheFarmTakesAndAnEmptyStackLeaves) {
    const auto row =
        FromJson<Response::ResponseUpdateFarmItem>(R"({"id":7,"l":2,"fid":5,"q":3,"fc":"00000004","et":99})");
    const auto item = Make<UserFarmItem>(*row, Make<FarmItem>());
    ASSERT_TRUE(farm->Add(item));
    EXPECT_EQ(farm->GetWarehouseNum(), 3);

    // Fields absent from an update row keep their values; only the quantity moves, from 3 to 2.
    item->SetResponse(*FromJson<Response::ResponseUpdateFarmItem>(R"({"id":7,"q":2})"));
    EXPECT_EQ(farm->GetWarehouseNum(), 2);
    EXPECT_EQ(std::tuple(item->farmItemId, item->expireTime, item->foldCts[0]), std::tuple(5, 99, 4));

    item->SetResponse(*FromJson<Response::ResponseUpdateFarmItem>(R"({"id":7,"q":0})"));
    EXPECT_FALSE(farm->IsExist(7));
}

TEST_F(UserFarmTest, CopySharesCountersUntilTheyAreReplaced) {
    const auto item = Own(1, Locate::Equip);
    item->equip = 2;
    const auto copy = Make<UserFarmItem>(*item);
    // Copying shares the counter storage, so this write reaches the original too, until the copy
    // is given a vector of its own.
    copy->quadCts[3] = 8;
    EXPECT_EQ(copy->equip, 0);
    copy->quadCts = std::vector<int>(8);
    EXPECT_EQ(item->quadCts[3], 8);
}

TEST_F(UserFarmTest, ProvisionalIdsLieBelowEveryIdAndGiveWayToTheServers) {
    EXPECT_EQ(farm->MakeNewAssetId(), -1);
    Own(12, Locate::Farm);
    const auto item = Own(-3, Locate::Warehouse);
    // The new id is one below the negated largest magnitude in the farm: 12 and -3 give -13, and
    // adding -20 gives -21.
    EXPECT_EQ(farm->MakeNewAssetId(), -13);
    Own(-20, Locate::Farm);
    EXPECT_EQ(farm->MakeNewAssetId(), -21);

    EXPECT_FALSE(farm->SetAssetId(-3, 12));
    EXPECT_TRUE(farm->SetAssetId(-3, 120));
    EXPECT_EQ(farm->GetWarehouseItem(120), item);
    EXPECT_TRUE(farm->IsCheckData(120));
    EXPECT_FALSE(farm->IsExist(-3));
}

TEST_F(UserFarmTest, ItemIsInOneLocationAtMost) {
    const auto item = Own(1, Locate::Farm);
    EXPECT_FALSE(farm->Add(item));
    // The locate of this item was not set, and Add refuses it.
    EXPECT_FALSE(farm->Add(Make<UserFarmItem>(2)));
    EXPECT_TRUE(farm->ChangeLocate(1, Locate::Deposit));
    EXPECT_EQ(farm->GetFarmItemsCount(), 0);

    farm->SaveItems();
    const auto loaded = FromJson<UserFarm>(ToJson(farm));
    loaded->ConvertItems();
    EXPECT_TRUE(loaded->IsExist(1, Locate::Deposit));

    // A false result does not mean that nothing happened: the item has left the deposit, yet a
    // lookup without a location still finds it.
    EXPECT_FALSE(farm->ChangeLocate(1, Locate::Farm3));
    EXPECT_EQ(farm->GetDepositItemsCount(), 0);
    EXPECT_TRUE(farm->IsExist(1));
}

TEST_F(UserFarmTest, WarehouseCountSkipsExcludedItemsAndIsCached) {
    const auto stack = Own(1, Locate::Warehouse, 5);
    Own(2, Locate::Warehouse, 7)->MItem->Attribute.isExclusion = true;
    Own(3, Locate::Farm);
    EXPECT_EQ(user->UpdateWarehouseNum(), 5);
    EXPECT_TRUE(user->Profile->isModify);

    user->Profile->ResetModify();
    // A direct write to the quantity does not refresh the cached 5; passing true forces the
    // recount.
    stack->quantity = 6;
    EXPECT_EQ(user->UpdateWarehouseNum(), 5);
    EXPECT_FALSE(user->Profile->isModify);
    EXPECT_EQ(user->UpdateWarehouseNum(true), 6);
}

TEST_F(UserFarmTest, CompanionsSellForHalfThePriceALevel) {
    const auto item = Own(1, Locate::Farm);
    item->MItem->Market.addDeny = 15;
    EXPECT_EQ(user->GetFarmItemAddDeny(1), 15);
    item->objectId = 4;
    // A non-zero objectId makes the price 15 * level / 2 with halves going up: 7.5 becomes 8 at
    // level 1, and 22.5 becomes 23 at level 3.
    EXPECT_EQ(user->GetFarmItemAddDeny(1), 8);
    EXPECT_EQ(item->addDeny(3), 23);
    EXPECT_EQ(user->GetFarmItemAddDeny(2), 0);
}

TEST_F(UserFarmTest, SeasonMarksTheFarmOnlyWhenItChanges) {
    EXPECT_THROW(user->UpdateSeason(FarmNo::Main), ActionException);
    farm->userFarmInfos.emplace_back(Make<UserFarmInfo>())->farmNo = FarmNo::Main;
    // The first pass changes the season and marks the farm; the second finds the same season and
    // must leave the flag clear.
    for (const bool changes : {true, false}) {
        farm->ResetModify();
        user->UpdateSeason(FarmNo::Main);
        EXPECT_EQ(farm->isModify, changes);
    }
}

}  // namespace
}  // namespace MrlApp
