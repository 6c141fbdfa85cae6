// The farm's server-decided actions against the stand-in, with a new player of the sample game.

#include "actions/farm/ServerFarmActions.h"

#include "actions/farm/ExteriorActions.h"
#include "actions/farm/HelpActions.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserExterior.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "support/StandInPlayerTest.h"

namespace {

using namespace MrlApp;
using Code = MirrelActionResultCode;
using Locate = UserFarmItemLocate;

constexpr int Tea = 902, Timber = 7301, Bench = 6001, Crate = 8301, Deed = 8302;

class ServerFarmActionsTest : public Testing::StandInPlayerTest {
public:
    template <class Action, class... Arguments>
    static Code Outcome(Arguments... arguments) {
        // Runs the action to its end and keeps just the code, for cases where what the action
        // returns does not matter.
        return Run<Action>(arguments...)->Result->ResultCode;
    }
    template <class Record>
    static Ref<ActionFarmParam> Param(const Record& record) {
        return Make<ActionFarmParam>(Make<Record>(record));
    }

    // Gives its asset id.
    int Give(int farmItemId) {
        // The item is granted on the server, and the id is then read from the player's own data,
        // so this relies on the set-up bringing that data up to date. The item must arrive in the
        // warehouse, as the lookup's result is used without a check.
        SetUpOnServer(fmt::format("give {}", farmItemId));
        return user->Farm->GetWarehouseItemByFarmItemId(farmItemId)->assetId;
    }
};

TEST_F(ServerFarmActionsTest, ItemsTakeEffectAndAreSpent) {
    // Taken before the crate is used, since both later comparisons count from it: the crate adds
    // 20, and the paid extension must go beyond that.
    const int room = user->Profile->warehouseMax;
    const auto result = Run<ActionFarmUseItem>(user->Profile, Param(ActionHistoryUseItem(Give(Crate))))->GetResult();
    EXPECT_TRUE(result->IsApplied());
    EXPECT_EQ(result->updateFarmItems.at(0)->resultType, ActionFarmItemResultType::Delete);
    EXPECT_EQ(std::pair(user->Profile->warehouseMax, user->Farm->GetWarehouseItemHaveNum(Crate)),
              std::pair(room + 20, 0));

    EXPECT_EQ(Outcome<ActionFarmUseItem>(user->Profile, Param(ActionHistoryUseItem(Give(Deed)))), Code::Ok);
    EXPECT_TRUE(user->Farm->GetUserFarmInfo(FarmNo::Sub));
    // The server decides whether an item can be used, so timber is refused in its reply. An asset
    // id the player does not own already throws in the constructor, before the action is run.
    EXPECT_EQ(Outcome<ActionFarmUseItem>(user->Profile, Param(ActionHistoryUseItem(Give(Timber)))),
              Code::NgServerError);
    EXPECT_THROW(Make<ActionFarmUseItem>(user->Profile, Param(ActionHistoryUseItem(99999))), ActionException);

    SetUpOnServer("gems 500");
    EXPECT_EQ(Run<ActionFarmUseItemExtendWarehouse>()->extendInfo->max, user->Profile->warehouseMax);
    EXPECT_GT(user->Profile->warehouseMax, room + 20);
    EXPECT_EQ(Outcome<ActionFarmUseItemExtendExterior>(301, 0), Code::NgCodeValidation);
}

TEST_F(ServerFarmActionsTest, RefillsAGaugeThatIsNotFull) {
    const auto tea = Make<DataTypeValueUid>(DataType::Farm, 1, Tea, Give(Tea));
    // A new player's gauge is full. The refusal must not spend the tea, because the same one is
    // used again below.
    EXPECT_EQ(Outcome<ActionFarmUseItemRecoveryAP>(tea), Code::NgApMax);
    SetUpOnServer("ap 1");
    EXPECT_EQ(Outcome<ActionFarmUseItemRecoveryAP>(ActionFarmUseItemRecovery::Items()), Code::NgCodeValidation);
    EXPECT_EQ(Outcome<ActionFarmUseItemRecoveryAP>(tea), Code::Ok);
    // The tea adds 20 to the 1 AP that was set, and it is gone from the warehouse.
    EXPECT_EQ(std::pair(user->Profile->ApCur(), user->Farm->GetWarehouseItemHaveNum(Tea)), std::pair(21, 0));
    EXPECT_EQ(Outcome<ActionAdRecoveryAP>(), Code::Ok);
    EXPECT_EQ(user->Profile->ApCur(), user->Profile->ApMax());
}

TEST_F(ServerFarmActionsTest, TheChicksKeepDecorations) {
    const ActionExterior::Categories all;
    // Stores one item from the warehouse and asks for the first page of all categories, so the
    // player's list is fresh after each call.
    const auto store = [&](int assetId) {
        return Outcome<ActionExteriorStore>(Locate::Warehouse, Param(ActionHistoryExteriorStore(assetId)), all, 1,
                                            SortType::Id);
    };
    EXPECT_EQ(store(Give(Timber)), Code::NgExteriorStore);
    // The two benches are stored one at a time and come back as a single entry with quantity 2.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(store(Give(Bench)), Code::Ok);
    EXPECT_EQ(user->Farm->GetWarehouseItemHaveNum(Bench), 0);
    // Holds on to the entry itself, because the next listing replaces Items, and its id is still
    // needed to pick and to sell.
    const auto entry = user->Exterior->Items.at(0);
    EXPECT_EQ(entry->quantity, 2);

    Run<ActionExterior>(std::vector{ExteriorCategory::Fence, ExteriorCategory::Tile}, 2, 20, SortType::Id);
    EXPECT_TRUE(standIn.Control("last").starts_with("sm_exterior.php page=2 num=20 categories=4,5 sort=30"));
    EXPECT_TRUE(user->Exterior->Items.empty());

    // Takes one of the two benches out, which leaves one for the sale at the end.
    const auto pick = Param(ActionHistoryExteriorPick(entry->id, Bench, 81, 101, 1, Locate::Farm));
    const auto rows = Run<ActionExteriorPick>(Locate::Farm, pick, all, 1, SortType::Id)->GetResult()->updateFarmItems;
    EXPECT_EQ(user->Farm->GetFarmItem(rows.at(0)->assetId)->posY, 101);

    const int money = user->Profile->deny;
    const auto sell = [&](int count) {
        return Outcome<ActionExteriorSell>(Param(ActionHistoryExteriorSell(entry->id, Bench, count)), all, 1, 24,
                                           SortType::Id);
    };
    EXPECT_EQ(sell(0), Code::NgExteriorSell);
    EXPECT_EQ(sell(1), Code::Ok);
    EXPECT_GT(user->Profile->deny, money);
}

TEST_F(ServerFarmActionsTest, AGuestsHelpIsShownBeforeItIsDone) {
    EXPECT_FALSE(Run<ActionFarmHelpCheck>(true)->IsHelped());
    standIn.Control("do visitor Bramble");
    EXPECT_TRUE(Run<ActionFarmHelpCheck>(true)->IsHelped());

    // The preview has to work out its rows without touching the farm, so all items are compared as
    // text before and after it.
    const std::string before = ToJson(user->Farm->GetAllItems());
    const auto planned = Run<ActionFarmHelpPreview>(user->Profile, "3")->GetResult()->updateFarmItems;
    ASSERT_FALSE(planned.empty());
    EXPECT_EQ(ToJson(user->Farm->GetAllItems()), before);

    EXPECT_EQ(Outcome<ActionFarmHelpReply>(user->Profile, "3", true), Code::Ok);
    // What the reply really did must match the rows shown before it. A deleted row stands for an
    // item that is gone, written as 0 on both sides, and farmItemId is read only from rows that
    // are not deleted.
    for (const auto& row : planned) {
        const auto item = user->Farm->GetItem(row->assetId);
        EXPECT_EQ(item ? item->farmItemId : 0, row->IsDeleted() ? 0 : *row->farmItemId);
    }
    // The first reply used up the guest's help, so the same one cannot be given twice.
    EXPECT_EQ(Outcome<ActionFarmHelpReply>(user->Profile, "3", true), Code::NgHelp);
}

}  // namespace
