/*
 * Feeds lists of item updates to UpdateManager and checks the user data, the log rows for the
 * server and the records derived from them. A list may first be checked as a whole, which throws
 * on the first broken rule, and is then applied, which changes farm, profile and companions and
 * writes rows. Album and collection questions read the same updates against the current user data.
 * A text row reads table, type, log place, two ids and a data number, then the columns.
 */
#include "api/UpdateManager.h"

#include "api/MirrelAction.h"
#include "data/response/MirrelException.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"
#include "support/SmallFarmTest.h"

namespace {

using namespace MrlApp;
using namespace Testing::SmallFarm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Code = MirrelActionResultCode;
using Locate = UserFarmItemLocate;
using Type = ActionFarmItemResultType;
using UpdateManagerTest = Testing::SmallFarmTest;

// The pointer to member chooses which gauge or balance changes, so one helper serves all of them.
Ref<UpdateFarmItem> Gain(std::optional<int> UpdateFarmItem::* change, int amount) {
    const auto update = Make<UpdateFarmItem>(LogActionPlace::Harvest);
    (*update).*change = amount;
    return update;
}

// Names an item but sets no change yet; the tests fill in what they need, or leave it empty to see
// that nothing follows.
Ref<UpdateFarmItem> Change(int assetId) { return Make<UpdateFarmItem>(assetId, LogActionPlace::Farm, Locate::Farm); }

// Turns the exception of a refused list into its code, so that accepted and refused lists fit in
// one table.
Code Check(const UpdateFarmItemList& updates) {
    try {
        UpdateManager::UpdateFarmItemsCheck(updates);
        return Code::Ok;
    } catch (const ActionException& error) {
        return error.ResultCode;
    }
}

// Each record is "id type count quantity".
std::vector<std::string> Derive(const UpdateFarmItemList& updates) {
    // Nothing is applied here, so each call starts from the same farm and albums, whatever was
    // derived before.
    UpdateAlbumList albums;
    UpdateManager::MakeUpdateAlbumsFromUpdateFarmItems(albums, updates);
    std::vector<std::string> texts;
    for (const auto& album : albums)
        texts.push_back(
            fmt::format("{} {} {} {}", album->id, ToInt(album->updateType), album->count, *album->quantity));
    return texts;
}

// The text is compared whole, so the order of rows and columns counts too. Counters are written
// last one first: eight places each in quad_cts, where -5 leads as "-0000005", and one digit each
// in fold_cts, where the first counter's 1 stands at the end.
TEST_F(UpdateManagerTest, WritesTheLogAsExactJson) {
    Own(5, Seed);
    const auto watering = Make<UpdateFarmItem>(5, LogActionPlace::Watering, Locate::Farm);
    watering->SetUpdateCounters(std::array{1, 2, 3, 4, 5, 6, 7, -5}, std::array<std::uint8_t, 8>{1});
    watering->addAp = -3;
    watering->note = "wet";
    Apply({watering});
    // The 120 seconds give back 2 AP, so the last row goes from 7 to 9 and carries the later time.
    Time::Skip(120);
    UpdateManager::SetSendNowAp();

    const auto column = [](const char* name, const char* value) {
        return fmt::format(R"({{"column":"{}","value":"{}"}})", name, value);
    };
    const std::string expected =
        fmt::format(R"({{"hashID":{},"SendData":[)", user->Send->hashID) +
        R"({"table":20,"type":1,"time":1749988800,"log":63,"uid":5,"uid2":0,"data":0,"columns":[)" +
        column("quad_cts", "-000000500000007000000060000000500000004000000030000000200000001") + "," +
        column("fold_cts", "00000001") + "," + column("click_time", "1749988800") + "," + column("note", "wet") +
        "]}," + R"({"table":1,"type":1,"time":1749988800,"log":63,"uid":0,"uid2":0,"data":0,"columns":[)" +
        column("farm_ap_cur", "7") + "," + column("add_ap", "-3") + "," + column("note", "wet") + "," +
        column("asset_id", "5") + "]}," +
        R"({"table":1,"type":1,"time":1749988920,"log":70,"uid":0,"uid2":0,"data":0,"columns":[)" +
        column("add_ap", "2") + "," + column("farm_ap_cur", "9") + "]}]}";
    EXPECT_EQ(user->GetUpdateRequestParameter(), expected);
}

// The ids in use count by their size without the sign: 12 is the largest, so new items get -13 and
// -14. Companions have a numbering of their own that starts at -1.
TEST_F(UpdateManagerTest, NumbersNewItemsAndCompanionsBelowEveryIdInUse) {
    for (const int id : {5, 12, -3}) Own(id, Seed);
    // The fox's item row and its companion's row name each other's id, so both ids must be settled
    // before either row is written.
    Apply({Obtain(Turnip, 4), Obtain(Fox)});
    EXPECT_THAT(TakeRows(), ElementsAre("20 2 62 -13 0 1: locate=2 farm_item_id=3 quantity=4",
                                        "20 2 62 -14 -1 1: locate=2 farm_item_id=4 quantity=1",
                                        "14 2 62 -1 -14 0: explore_item_id=1", "2 2 60 1 3 0: count=4 quantity=4",
                                        "2 2 60 1 4 0: count=1 quantity=1"));
    EXPECT_EQ(user->Farm->GetItem(-14)->UserOtomo(), user->Otomo->GetOtomo(-1));
    // The number counts pieces, not stacks: 4 turnips and 1 fox.
    EXPECT_EQ(user->Profile->warehouseNum, 5);

    // One item goes by an explicit delete, the other because its quantity falls to 0. The
    // companion leaves together with its item.
    const auto sale = Make<UpdateFarmItem>(-14, LogActionPlace::Sell, Locate::Unknown, Type::Delete);
    sale->deletedFlg = UserFarmItemDeletedFlg::MarketSell;
    const auto lastOne = Change(-13);
    lastOne->quantity = 0;
    Apply({sale, lastOne});
    EXPECT_THAT(user->Otomo->Otomos(), IsEmpty());
    EXPECT_THAT(user->Farm->GetWarehouseItems(), IsEmpty());
    EXPECT_EQ(user->Profile->warehouseNum, 0);
}

// Position x, quantity and the zero quad counters equal what the item has and are left out, while
// y and the fold counters differ and are sent. Location and master id go along unchanged.
TEST_F(UpdateManagerTest, SendsOnlyWhatChangesButAlwaysLocationAndMaster) {
    const auto item = Own(5, Seed);
    item->posX = 4;
    item->foldCts.Values()[0] = 1;
    const auto update = Make<UpdateFarmItem>(5, LogActionPlace::Move, 4, 9, 0, Locate::Farm, Type::Update);
    update->farmItemId = Seed;
    update->quantity = 1;
    update->SetUpdateCounters(std::array<int, 8>{}, std::array<std::uint8_t, 8>{});
    // Change(5) alters nothing and no item has the id 0, so neither adds a row.
    Apply({update, Change(5), Change(0)});
    EXPECT_THAT(TakeRows(), ElementsAre("20 1 60 5 0 0: locate=3 farm_item_id=1 pos_y=9 fold_cts=0"));
}

// Leaving the farm and entering the warehouse are two updates, but the item's move shows as a
// single new location.
TEST_F(UpdateManagerTest, StoresAnItemWithOneRow) {
    Own(5, Seed);
    const auto leave = Make<UpdateFarmItem>(5, LogActionPlace::Store, Locate::Farm, Type::LocateDelete);
    Apply({leave, Make<UpdateFarmItem>(5, LogActionPlace::Store, Locate::Warehouse, Type::LocateInsert)});
    EXPECT_THAT(TakeRows(), ElementsAre("20 1 60 5 0 0: locate=2"));
    EXPECT_EQ(user->Farm->GetFarmItemsCount(), 0);
    EXPECT_EQ(user->Profile->warehouseNum, 1);
}

// Amounts add up along the list: two costs of 6 AP each fit into 10 but fail together. Order
// matters as well, since 50 first and then -150 brings a balance of 100 exactly to 0. A gain may
// overshoot a gauge that has room, but one more is refused once it is full, unless experience
// comes in between.
TEST_F(UpdateManagerTest, ChecksGaugesAndMoneyOverTheWholeList) {
    using U = UpdateFarmItem;
    // A full gauge, so that a gain of 1 is already too much and a cost of 6 one more than there
    // is.
    user->Profile->epMax = user->Profile->ep = 5;
    const std::string before = ToJson(*user->Profile);
    const std::pair<UpdateFarmItemList, Code> cases[] = {
        {{Gain(&U::addAp, -10), Gain(&U::addDeny, -100)}, Code::Ok},
        {{Gain(&U::addAp, -6), Gain(&U::addAp, -6)}, Code::NgApShortage},
        {{Gain(&U::addAp, 99), Gain(&U::addAp, 1)}, Code::NgApMax},
        {{Gain(&U::addAp, 99), Gain(&U::addExp, 50), Gain(&U::addAp, 1)}, Code::Ok},
        {{Gain(&U::addEp, -6)}, Code::NgEpShortage},
        {{Gain(&U::addEp, 1)}, Code::NgEpMax},
        {{Gain(&U::addBp, -1)}, Code::NgBpShortage},
        {{Gain(&U::addBp, 1)}, Code::NgBpMax},
        {{Gain(&U::addDeny, -60), Gain(&U::addDeny, -60)}, Code::NgDenyShortage},
        {{Gain(&U::addDeny, 50), Gain(&U::addDeny, -150)}, Code::Ok},
    };
    for (const auto& [updates, code] : cases) EXPECT_EQ(Check(updates), code);
    // The check must leave no trace, since a refused list is never applied.
    EXPECT_EQ(ToJson(*user->Profile), before);
}

// Food stops at its maximum, so 99 becomes 30. The 500 experience also raise the level and with it
// the AP limit, but the row names just farm_exp.
TEST_F(UpdateManagerTest, ChangesTheProfileWithOneRowEach) {
    using U = UpdateFarmItem;
    user->Profile->foodMaxBase = 30;
    Apply({Gain(&U::addDeny, 100), Gain(&U::addExp, 500), Gain(&U::addFood, 99)});
    EXPECT_THAT(TakeRows(), ElementsAre("1 1 62 0 0 0: deny_balance=200", "1 1 62 0 0 0: farm_exp=500",
                                        "1 1 62 0 0 0: food_cur=30"));
    EXPECT_EQ(user->Profile->level, 2);
    EXPECT_EQ(user->Profile->ApMax(), 25);
    EXPECT_THROW(Apply({Gain(&U::addDay, 1)}), ActionException) << "there is no main farm";
}

// With IsOmakase set a shortage does not stop the work: 10 AP less 14 leaves -4.
TEST_F(UpdateManagerTest, AutoCareRunsIntoDebt) {
    user->Send->IsOmakase = true;
    const auto work = Make<UpdateFarmItem>(LogActionPlace::Product);
    work->addAp = -14;
    Apply({work});
    EXPECT_THAT(TakeRows(), ElementsAre("1 1 66 0 0 0: farm_ap_cur=-4 add_ap=-14"));
}

// The two numbers in a record behave differently: the count of all ever gained never falls, the
// quantity held now does. Raising the turnips from 3 to 5 gives count 12 and quantity 5, lowering
// them to 1 keeps count 10. Growth touches two albums, one less Seed and one more Sprout.
TEST_F(UpdateManagerTest, DerivesAlbumRecords) {
    Own(5, Seed);
    Own(6, Turnip, Locate::Warehouse, 3);
    user->Album->AddFarm(Seed, Make<UserAlbum>(Seed, 4, 1, 0));
    user->Album->AddFarm(Turnip, Make<UserAlbum>(Turnip, 10, 3, 0));
    const auto setStack = [](int quantity) {
        const auto update = Change(6);
        update->quantity = static_cast<std::int16_t>(quantity);
        return update;
    };
    const auto growth = Change(5);
    growth->farmItemId = Sprout;
    const auto loss = Make<UpdateFarmItem>(5, LogActionPlace::Delete, Locate::Unknown, Type::Delete);
    loss->addQuantity = -9;

    // Two gains of the same item merge into one record, of type 2 because there is no Sprout album
    // yet.
    EXPECT_THAT(Derive({Obtain(Sprout), Obtain(Sprout)}), ElementsAre("2 2 2 2"));
    EXPECT_THAT(Derive({growth}), ElementsAre("1 1 4 0", "2 2 1 1"));
    // Deriving also writes to the update itself: it marks the growth as the first of its kind.
    EXPECT_TRUE(growth->isNew);
    // The Seed album holds 1, and two growths take 2 from it, so the quantity stops at 0.
    const auto secondGrowth = Change(Own(7, Seed)->assetId);
    secondGrowth->farmItemId = Sprout;
    EXPECT_THAT(Derive({growth, secondGrowth}), ElementsAre("1 1 4 0", "2 2 2 2")) << "no album holds fewer than none";
    EXPECT_THAT(Derive({loss}), ElementsAre("1 1 4 0"));
    EXPECT_THAT(Derive({setStack(5)}), ElementsAre("3 1 12 5"));
    EXPECT_THAT(Derive({setStack(1)}), ElementsAre("3 1 10 1"));
    // An update without a change and one for an item that does not exist yield no record.
    EXPECT_THAT(Derive({Change(5), Change(99)}), IsEmpty());
}

// Both questions look at what the albums hold and at what the list brings: even when something is
// due, a list whose items have no part in it answers false.
TEST_F(UpdateManagerTest, TellsWhenTheServerMayHaveSomethingToGive) {
    using namespace UpdateManager;
    Apply({Obtain(Turnip)});
    EXPECT_FALSE(MakeUpdateAlbumCountsFromUpdateFarmItems({Obtain(Turnip)}));
    EXPECT_FALSE(MakeUpdateCollectionFromUpdateFarmItems({Obtain(Turnip)}));

    // Turnip and Seed make two pages, enough for the count of 2 that is marked as received further
    // down.
    Apply({Obtain(Seed), Obtain(Sprout)});
    EXPECT_TRUE(MakeUpdateAlbumCountsFromUpdateFarmItems({Obtain(Turnip)}));
    EXPECT_FALSE(MakeUpdateAlbumCountsFromUpdateFarmItems({Obtain(Sprout)})) << "it has no page in the book";
    EXPECT_TRUE(MakeUpdateCollectionFromUpdateFarmItems({Obtain(Turnip)}));
    EXPECT_FALSE(MakeUpdateCollectionFromUpdateFarmItems({Obtain(Seed)})) << "it is part of no collection";

    // Once the count and the collection are marked as received, the same list has nothing left to
    // ask for.
    user->Count->AddCount(FromJson<UserAlbumCount>(R"({"count": 2, "isReceive": true})"));
    user->Collection->AddCount(FromJson<UserCollection>(R"({"id": 1, "isReceive": true})"));
    EXPECT_FALSE(MakeUpdateAlbumCountsFromUpdateFarmItems({Obtain(Turnip)}));
    EXPECT_FALSE(MakeUpdateCollectionFromUpdateFarmItems({Obtain(Turnip)}));

    // One function item anywhere in the list is enough, here the second entry. A seed and an
    // unknown id do not count.
    Own(50, Scarecrow);
    Own(51, Seed);
    EXPECT_TRUE(UpdateFarmItemsApplyFunctionItem({Change(51), Change(50)}));
    EXPECT_FALSE(UpdateFarmItemsApplyFunctionItem({Change(51), Change(52)}));
}

// What an operation logs, and what the server is told of it, both with and without auto-care.
TEST_F(UpdateManagerTest, ConvertsLogPlaces) {
    using Op = Master::OperationType;
    using Place = LogActionPlace;
    using Regist = RegistPlace;
    // Only harvest, watering and the general operation log differently under auto-care; an
    // operation without a place of its own, such as PlayFrame, gives Unknown.
    const struct {
        Op operation;
        Place place, omakasePlace;
    } operations[] = {
        {Op::Harvest, Place::Harvest, Place::OmakaseHarvest},
        {Op::Remove, Place::Remove, Place::Remove},
        {Op::Watering, Place::Watering, Place::OmakaseWatering},
        {Op::RecoverHunger, Place::RecoverHunger, Place::RecoverHunger},
        {Op::RecoverWithered, Place::RecoverWithered, Place::RecoverWithered},
        {Op::Mascot, Place::Mascot, Place::Mascot},
        {Op::Product, Place::Product, Place::Product},
        {Op::Function, Place::Function, Place::Function},
        {Op::General, Place::General, Place::Omakase},
        {Op::Piyo, Place::Piyo, Place::Piyo},
        {Op::Unknown, Place::Unknown, Place::Unknown},
        {Op::PlayFrame, Place::Unknown, Place::Unknown},
    };
    // The IsOmakase flag decides only for places without an entry of their own: Remove falls back
    // to Client, or to ClientOmakase under auto-care.
    const struct {
        Place place;
        Regist regist, omakaseRegist;
    } places[] = {
        {Place::Farm, Regist::ClientOperate, Regist::ClientOperate},
        {Place::Watering, Regist::ClientWatering, Regist::ClientWatering},
        {Place::Harvest, Regist::ClientHarvest, Regist::ClientHarvest},
        {Place::Attach, Regist::ClientAttach, Regist::ClientAttach},
        {Place::Omakase, Regist::ClientOmakase, Regist::ClientOmakase},
        {Place::OmakaseWatering, Regist::ClientOmakaseWatering, Regist::ClientOmakaseWatering},
        {Place::OmakaseHarvest, Regist::ClientOmakaseHarvest, Regist::ClientOmakaseHarvest},
        {Place::OmakaseAdd, Regist::ClientOmakaseAdd, Regist::ClientOmakaseAdd},
        {Place::Moveday, Regist::ClientMoveday, Regist::ClientMoveday},
        {Place::Remove, Regist::Client, Regist::ClientOmakase},
        {Place::Unknown, Regist::Client, Regist::ClientOmakase},
    };
    for (const bool isOmakase : {false, true}) {
        SCOPED_TRACE(isOmakase);
        user->Send->IsOmakase = isOmakase;
        for (const auto& [operation, place, omakasePlace] : operations)
            EXPECT_EQ(MirrelAction::GetLogActionPlaceFromOperationType(operation), isOmakase ? omakasePlace : place)
                << ToInt(operation);
        for (const auto& [place, regist, omakaseRegist] : places)
            EXPECT_EQ(UpdateManager::ConvertLogActionPlaceToRegistPlace(place), isOmakase ? omakaseRegist : regist)
                << ToInt(place);
    }
    // These numbers stand in the "log" field that the server reads, so a reordered enum would
    // change the meaning of the rows.
    EXPECT_EQ(ToInt(Regist::ClientOmakaseHarvest), 68);
    EXPECT_EQ(ToInt(Regist::NowAp), 70);
}

}  // namespace
