// The client's change log against the stand-in, over the real wire and with the sample game's tables.

#include "api/ActionUpdate.h"
#include "api/GameAPIOperation.h"
#include "api/UpdateManager.h"
#include "api/UserDataResponse.h"
#include "common/loader/LoadConfig.h"
#include "data/master/Quest.h"
#include "data/response/UpdateReplies.h"
#include "data/user/RecordLists.h"
#include "data/user/UserAccount.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserQuests.h"
#include "data/user/UserSend.h"
#include "server/game/ChangeLog.h"
#include "server/game/Masters.h"
#include "server/game/Player.h"
#include "support/GlobalSceneTest.h"
#include "support/LocalStandIn.h"
#include "support/SmallFarm.h"

namespace {

using namespace MrlApp;
using Server::Player;
using Testing::SmallFarm::Apply;
using Testing::SmallFarm::Obtain;
using Locate = UserFarmItemLocate;
using Type = ActionFarmItemResultType;

// The work the next control line runs inside the server. It is a global because the command below
// is registered once, before any test exists, and has to find the work of the current one.
Callback<void(Server::Request&)> serverWork;

// Registers a control command at program start. It looks up serverWork only when it is called, so
// each test can put in its own.
const Server::SetUpAction RunServerWork("test-change-log",
                                        [](Server::Request& request, const std::vector<std::string>&) {
                                            serverWork(request);
                                        });

class ChangeLogTest : public Testing::GlobalSceneTest {
public:
    ChangeLogTest() {
        LoadMastersAndTexts();
        // The address has to be set before CheckUpdate sends the first request below.
        LoadConfig::SetApiUrl(standIn.Url());
        // Creates the account on the server and hands its login key straight to the client, which
        // takes the place of a login. The 100 coins and 10 action points are the starting values
        // for the sums in the tests.
        serverWork = [this](Server::Request& request) {
            request.SignIn(request.store.CreateAccount());
            request.Player().RenewLoginKey();
            user->Account->svkey = request.Player().LoginKey();
            const Player player(request);
            player.profile.deny = 100;
            player.SetGauge(Server::GaugeKind::Ap, 10);
        };
        standIn.Control("do test-change-log");
        // The client takes over the profile the server just set up, so both sides start from equal
        // numbers.
        UserDataResponse::SetResponseProfile(CheckUpdate()->user_profile);
    }
    // The work from the constructor holds a pointer to this fixture, so it must not outlive it.
    ~ChangeLogTest() override { serverWork = nullptr; }

    // Runs the work on the server with the signed-in player. The work stays in serverWork
    // afterwards, along with any references to a test's locals, so run the command again only
    // through here, where it is replaced first.
    void OnServer(const Callback<void(const Player&)>& work) {
        serverWork = [work](Server::Request& request) { work(Player(request)); };
        standIn.Control("do test-change-log");
    }

    Ref<Response::ResponseUpdateUser> CheckUpdate() const {
        WebForm form;
        form.AddField("svkey", user->Account->svkey);
        const auto request = GameManager::GetAPI<Response::ResponseUpdateUser>("sm_check_update.php", form);
        Finish(request);
        return request->GetResponse();
    }

    // Starts one of the client's two kinds of upload and returns before it has finished, so that a
    // test can make changes while it is under way.
    static Ref<MirrelOperation> StartFlush(bool isFull) {
        return isFull ? Make<ActionUpdateItem>()->ASyncExecute() : Make<ActionUpdateUser>()->ASyncExecute();
    }

    static void Flush(bool isFull = false) {
        const auto operation = StartFlush(isFull);
        Finish(operation);
        EXPECT_TRUE(operation->Result->IsOk()) << operation->Result->Message;
    }

    // Takes the first fitting item in the master table. Repeated calls therefore give the same id,
    // and the tests use this to look up what they obtained earlier.
    template <class Test>
    static int ItemWhere(Test isWanted) {
        return FirstWhere(GameManager::MasterData->FarmItems->Items,
                          [&](const FarmItem& item) { return item.farmItemId > 0 && isWanted(item); })
            ->farmItemId;
    }
    static int Stackable() {
        return ItemWhere([](const FarmItem& item) { return item.Attribute.isQuantity; });
    }
    // Companions do not stack either, but they bring a record of their own, so they are left out
    // here.
    static int Single() {
        return ItemWhere([](const FarmItem& item) { return !item.Attribute.isQuantity && !item.IsOtomo(); });
    }
    static int Companion() {
        return ItemWhere([](const FarmItem& item) { return item.IsOtomo(); });
    }

    // Writes each item of both sides as one line of text and compares the lines in any order. The
    // asset ids are part of the line, so this also fails if the client still holds a temporary id
    // after the upload. A difference prints as readable text.
    void ExpectSameItems() {
        std::vector<std::string> mine, theirs;
        for (const auto& item : user->GetAllItems()) {
            const auto otomo = item->UserOtomo();
            mine.push_back(fmt::format("{} {} x{} @{} {},{} ct {} otomo {} {}", item->assetId, item->farmItemId,
                                       item->quantity, ToInt(item->locate), item->posX, item->posY,
                                       item->quadCts.Values()[0], item->objectId, otomo ? otomo->vitCur : 0));
        }
        OnServer([&](const Player& player) {
            for (const auto& item : player.Part<Server::Inventory>().items) {
                const auto otomo = player.FindCompanion(item->objectId);
                // The server keeps the counters as text. They go through the client's own reader,
                // so that values are compared and not spellings.
                theirs.push_back(fmt::format("{} {} x{} @{} {},{} ct {} otomo {} {}", item->assetId, item->farmItemId,
                                             item->quantity, ToInt(item->locate), item->x, item->y,
                                             UserFarmItem::Counter2NumTable(item->counters).Values()[0], item->objectId,
                                             otomo ? otomo->vit_cur : 0));
            }
        });
        EXPECT_THAT(mine, ::testing::UnorderedElementsAreArray(theirs));
    }

    const Ref<UserData> user = GameManager::UserData;
    Testing::LocalStandIn standIn;
};

// The parameter picks the kind of upload: true for the full one. Both must lead to the same
// result.
struct EitherFlushTest : ChangeLogTest, ::testing::WithParamInterface<bool> {};

TEST_P(EitherFlushTest, LeavesBothSidesWithTheSameFarm) {
    const auto stack = Obtain(Stackable(), 3), pet = Obtain(Companion()), thrownAway = Obtain(Single());
    Apply({stack, pet, thrownAway});
    const auto throwAway =
        Make<UpdateFarmItem>(thrownAway->assetId, LogActionPlace::Delete, Locate::Unknown, Type::Delete);
    throwAway->deletedFlg = UserFarmItemDeletedFlg::Throw;
    const auto kept = Obtain(Single());
    // The removal comes first in the batch and frees the temporary id, which the new item then
    // takes. One log thus has two items under one id, and the server has to apply the rows in
    // order to tell them apart.
    Apply({throwAway, kept});
    ASSERT_EQ(kept->assetId, thrownAway->assetId) << "the temporary id is used twice";

    const auto place =
        Make<UpdateFarmItem>(pet->assetId, LogActionPlace::Pick, 98, 103, 1, Locate::Farm, Type::LocateInsert);
    // A single change moves the pet to the farm, sets a counter, updates the companion's own
    // record and spends points and coins. All of it has to arrive: 10 - 4 leaves 6 points, 100 -
    // 30 leaves 70 coins.
    place->SetUpdateCounters(std::array{-7}, {});
    place->objectId = pet->objectId;
    place->resultTypeOtomo = Type::Update;
    place->hp = 1;
    place->addAp = -4;
    place->addDeny = -30;
    Apply({place});
    Flush(GetParam());

    ExpectSameItems();
    // The stack, the pet and the kept item. The thrown away one is gone here but still counts in
    // the album, which is why that says 2.
    EXPECT_EQ(user->Farm->Items.size(), 3u);
    EXPECT_EQ(user->Farm->GetFarmItems().at(0)->UserOtomo()->vitCur, 1);
    EXPECT_EQ(user->Album->GetFarmCount(Single()), 2);
    EXPECT_EQ(std::pair(user->Profile->ap, user->Profile->deny), std::pair(6, 70));
    OnServer([](const Player& player) { EXPECT_EQ(player.profile.deny, 70); });
}

TEST_P(EitherFlushTest, KnowsTheTemporaryIdsOfAnEarlierUpload) {
    const auto stack = Obtain(Stackable(), 3);
    Apply({stack});
    // The upload is started but not finished, so the change below still names the stack by its
    // temporary id. The server learns of it only in the second upload, when the stack already has
    // its real id.
    const auto underWay = StartFlush(GetParam());
    const auto use = Make<UpdateFarmItem>(stack->assetId, LogActionPlace::UseItem, Locate::Warehouse);
    // This is the quantity left over, not the number used: the stack of 3 ends at 1.
    use->quantity = 1;
    Apply({use});
    Finish(underWay);
    Flush(GetParam());
    ExpectSameItems();
    EXPECT_EQ(user->Farm->GetWarehouseItemHaveNum(Stackable()), 1);
}

INSTANTIATE_TEST_SUITE_P(, EitherFlushTest, ::testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Items" : "User"; });

TEST_F(ChangeLogTest, DeliversRewardsAfterTheRows) {
    const auto purchase = Make<UpdateFarmItem>(LogActionPlace::Farm);
    purchase->addDeny = -30;
    Apply({purchase, Obtain(Stackable(), 3)});
    // The rewards are sent while the client's rows are still waiting. Both must count in the end:
    // 100 - 30 + 500 makes 570 coins, and 3 + 2 makes 5 items.
    OnServer([](const Player& player) {
        player.Send({DataType::Deny, 1, 500});
        player.Send({DataType::Farm, 2, Stackable()});
    });
    Flush(true);
    EXPECT_EQ(user->Profile->deny, 570);
    EXPECT_EQ(user->Farm->GetWarehouseItemHaveNum(Stackable()), 5);
    ExpectSameItems();
}

TEST_F(ChangeLogTest, ClearsADailyQuestAndStartsItOverTheNextDay) {
    const auto daily =
        FirstWhere(GameManager::MasterData->Quests->Items, [](const Master::Quest& quest) { return quest.IsDaily(); });
    OnServer([&](const Player& player) { player.StartQuest(daily->questId); });
    // Queues the report of one task; nothing is sent before the next Flush.
    const auto report = [&](const Master::Quest::TaskData& task, TaskStatus status, int progress) {
        UpdateManager::SetSendData(Make<UpdateTask>(daily->questId, task.taskId, status, progress, 22));
    };

    // Each task is reported with the value its objective asks for. The quest's own status is not
    // reported: it has to follow from its tasks.
    for (const auto& task : daily->Task) report(*task, TaskStatus::Cleared, task->Objective.value);
    Flush();
    EXPECT_EQ(user->Quest->quests.at(daily->questId)->status, QuestStatus::Cleared);

    Time::Skip(24 * 60 * 60);
    // One report for a single task is enough to take the whole quest from cleared back to
    // received. The task's progress becomes the new 1 and does not add to the day before.
    report(*daily->Task.at(0), TaskStatus::Received, 1);
    Flush();
    EXPECT_EQ(user->Quest->quests.at(daily->questId)->status, QuestStatus::Received);
    EXPECT_GT(user->Quest->quests.at(daily->questId)->rTime, StartTime);
    EXPECT_EQ(user->Quest->tasks.at(daily->Task.at(0)->taskId)->progress, 1);
}

TEST_F(ChangeLogTest, RefusesMalformedRowsAndSkipsStaleOnes) {
    // Builds the row for a new item. The uid is negative, as for an item the server has not
    // numbered yet. The doubled braces are how fmt writes a plain one, and more takes further
    // columns with their leading comma.
    const auto insert = [](int farmItemId, int locate, const char* counters, const char* more = "", int uid = -1) {
        return fmt::format(
            R"({{"table": 20, "type": 2, "uid": {}, "columns": [{{"column": "farm_item_id", "value": "{}"}},
    {{"column": "locate", "value": "{}"}}, {{"column": "quad_cts", "value": "{}"}}{}]}})",
            uid, farmItemId, locate, counters, more);
    };
    const auto profile = [](const char* column, const char* value) {
        return fmt::format(R"({{"table": 1, "columns": [{{"column": "{}", "value": "{}"}}]}})", column, value);
    };
    const auto album = [](const char* column, const char* value) {
        return fmt::format(R"({{"table": 2, "uid": 1, "uid2": {}, "columns": [{{"column": "{}", "value": "{}"}}]}})",
                           Single(), column, value);
    };
    // Each row has one thing wrong. The large numbers lie just past a limit: 2147483648 is one
    // more than a signed 32-bit number holds, and 32768 one more than a signed 16-bit one.
    const std::string rows[] = {"null",
                                R"({"table": 5})",
                                R"({"table": 2, "uid": 9})",
                                profile("food_cur", "x"),
                                profile("deny_balance", "-1"),
                                profile("deny_balance", "2147483648"),
                                profile("stone_balance", "-1"),
                                profile("gacha_ticket_balance", "-1"),
                                album("count", "-1"),
                                album("quantity", "-1"),
                                insert(-4, 2, "0"),
                                insert(Single(), 77, "0"),
                                insert(Single(), 2, "abcdefgh"),
                                insert(Single(), 2, "0", "", 0),
                                insert(Stackable(), 1, "0", R"(, {"column": "quantity", "value": "-1"})"),
                                insert(Stackable(), 1, "0", R"(, {"column": "quantity", "value": "32768"})")};
    OnServer([&](const Player& player) {
        const auto apply = [&](const std::string& row) {
            // The text goes between the brackets of the list, so several rows joined by commas can
            // be applied as one log.
            Server::ChangeLog::Apply(player, Json::Parse(R"({"SendData": [)" + row + "]}"));
        };
        for (const std::string& row : rows) EXPECT_THROW(apply(row), Server::Refusal) << row;
        // The same shape with sound values goes through, so the refusals above come from the
        // values. Zero is still allowed for a balance and a quantity.
        EXPECT_NO_THROW(apply(insert(Single(), 2, "0")));
        EXPECT_NO_THROW(apply(profile("deny_balance", "0") + "," + album("quantity", "0")));
        // These rows name things the player does not have. They are skipped, not refused, so the
        // rest of a log would not be lost with them.
        EXPECT_NO_THROW(apply(R"({"table": 20, "uid": 404}, {"table": 14, "uid": -404}, {"table": 39, "uid": 404})"));
    });
}

}  // namespace
