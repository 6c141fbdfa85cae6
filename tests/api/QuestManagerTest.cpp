/*
 * Gives the player one quest at a time, feeds item updates through a whole operation and checks
 * the progress, rows, notices and stock that follow. Receive builds the master data and the
 * matching user records together, because the check needs both sides under the same ids. Operate
 * then applies the updates, lets CheckQuest derive task changes and follow-up item changes, and
 * applies those too. The farm outlives a call of Receive, so items and points gathered earlier in
 * a test still count later.
 */
#include "api/QuestManager.h"

#include "api/UpdateManager.h"
#include "data/master/Quest.h"
#include "data/user/UserFarm.h"
#include "data/user/UserNotices.h"
#include "data/user/UserQuests.h"
#include "support/SmallFarmTest.h"

namespace {

using namespace MrlApp;
using namespace Testing::SmallFarm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Locate = UserFarmItemLocate;
using Objective = Master::Quest::TaskData::ObjectiveData;

// The default value of 99 lies beyond what the counting cases reach, so their tasks stay open and
// show their plain progress.
Objective Goal(TaskType type, int target, int value = 99, TaskTargetType targetType = TaskTargetType::Id,
               int secondary = 0) {
    return {static_cast<std::int16_t>(type), static_cast<std::int16_t>(targetType), target, secondary, value};
}

class QuestManagerTest : public Testing::SmallFarmTest {
public:
    // Makes it the player's only quest. Its tasks are numbered from questId + 1.
    Ref<Master::Quest> Receive(const std::vector<Objective>& objectives, int questId = 1) {
        const auto master = Make<Master::Quest>();
        master->title = "Spring";
        user->ClearQuest();
        user->Quest->AddQuest(
            FromJson<UserQuest>(fmt::format(R"({{"questId": {}, "status": 4, "rTime": {}}})", questId, StartTime)));
        // The task joins the master before it gets its number, so TaskNum already includes it:
        // under quest 1 the first task is 2 and the second 3.
        for (const Objective& objective : objectives) {
            const auto task = master->Task.emplace_back(Make<Master::Quest::TaskData>());
            task->taskId = questId + master->TaskNum();
            task->title = "Dig";
            task->Objective = objective;
            user->Quest->AddTask(FromJson<UserTask>(fmt::format(R"({{"taskId": {}, "status": 2}})", task->taskId)));
        }
        // Quest 1 goes to the quests and other ids to the missions. The explicit Ref<QuestTable>
        // gives both branches one type.
        const Ref<QuestTable> table =
            questId == 1 ? GameManager::MasterData->Quests : Ref<QuestTable>(GameManager::MasterData->Missions);
        table->Items = {master};
        // Both entries name position 0, the one row in Items.
        table->indexes = {0, 0};
        return master;
    }

    // A whole operation. The log keeps only the rows that the quests caused.
    static bool Operate(const UpdateFarmItemList& updates) {
        // The updates go into the user data before the quests are checked, and TakeRows then drops
        // their rows. Rows left over from an earlier operation go with them.
        Apply(updates);
        TakeRows();
        UpdateTaskList tasks;
        UpdateFarmItemList followUps;
        const bool isCleared = QuestManager::CheckQuest(updates, tasks, followUps);
        UpdateManager::UpdateTasksApplyUserData(tasks);
        // A delivery takes its items through these follow-ups; without this step the stock would
        // stay as it was.
        Apply(followUps);
        return isCleared;
    }

    UserTask& FirstTask() const { return *user->Quest->GetTasks().front(); }
};

// The cases share one farm, so their order matters: EventPoint reads 12 because the case before it
// left 8 points and this one adds 4. ItemGet reaches 6 from 3 obtained and 3 bought, while the
// seed and the negative change add nothing. ItemHarvest leaves the purchase out and stays at 2.
TEST_F(QuestManagerTest, CountsEachKindOfTask) {
    const auto grow = [](LogActionPlace place) {
        const auto update = Make<UpdateFarmItem>(5, place, Locate::Farm);
        update->preFarmItemId = Seed;
        update->farmItemId = Sprout;
        return update;
    };
    const auto bought = Obtain(Turnip, 3);
    bought->log = LogActionPlace::MarketBuy;
    const auto spent = Obtain(Turnip, 3);
    spent->addQuantity = -1;
    const auto points = [] {
        const auto update = Make<UpdateFarmItem>(LogActionPlace::Harvest);
        update->addEvp = 4;
        return update;
    };
    // Only the insertion into a farm counts for SetFarmItem, so the pair of Warehouse and Farm2
    // gives 1.
    const auto place = [](Locate locate) {
        return Make<UpdateFarmItem>(5, LogActionPlace::Pick, locate, ActionFarmItemResultType::LocateInsert);
    };

    using enum TaskType;
    const std::tuple<Objective, UpdateFarmItemList, int> cases[] = {
        {Goal(Item, Turnip), {Obtain(Turnip, 2)}, 4},
        {Goal(ItemGet, Turnip), {Obtain(Turnip, 3), Obtain(Seed), bought, spent}, 6},
        {Goal(ItemGet, 9, 99, TaskTargetType::PrizePackage), {Obtain(Turnip, 3), Obtain(Seed)}, 3},
        {Goal(ItemGetSelf, 7, 99, TaskTargetType::Kind), {Obtain(Turnip, 3), Obtain(Sprout)}, 1},
        {Goal(ItemHarvest, Turnip), {Obtain(Turnip, 2), bought}, 2},
        {Goal(SetFarmItem, Seed), {place(Locate::Warehouse), place(Locate::Farm2)}, 1},
        {Goal(Grow, Sprout), {grow(LogActionPlace::Moveday), grow(LogActionPlace::Watering)}, 1},
        {Goal(Change, Sprout, 99, TaskTargetType::Id, Seed), {grow(LogActionPlace::Watering)}, 1},
        {Goal(Change, Sprout, 99, TaskTargetType::Id, Fox), {grow(LogActionPlace::Watering)}, 0},
        {Goal(Attach, Sprout), {grow(LogActionPlace::Attach), grow(LogActionPlace::Moveday)}, 1},
        {Goal(EventPointGet, 0), {points(), points()}, 8},
        {Goal(EventPoint, 0), {points()}, 12},
        {Goal(Visit, Turnip), {Obtain(Turnip)}, 0},
    };
    // The updates for placing and growing name item 5, so it must exist before the first of them
    // is applied.
    Own(5, Seed);
    for (const auto& [objective, updates, progress] : cases) {
        Receive({objective});
        Operate(updates);
        EXPECT_EQ(FirstTask().progress, progress) << "task type " << objective.type;
    }
}

// Two of three tasks are enough here, so the quest clears although the visit never happens.
// Progress may pass the goal: 3 and 3 turnips make 6 of 5, and the row that reaches the goal also
// carries the new status.
TEST_F(QuestManagerTest, ClearsAQuestWithEnoughTasks) {
    Receive({Goal(TaskType::ItemGet, Turnip, 5), Goal(TaskType::ItemGet, Seed, 1), Goal(TaskType::Visit, 0)})
        ->clearTaskNum = 2;
    EXPECT_FALSE(Operate({Obtain(Turnip, 3), Obtain(Turnip, 3)}));
    EXPECT_THAT(TakeRows(), ElementsAre("39 1 22 2 1 0: time=1749988800 progress=3",
                                        "39 1 22 2 1 0: time=1749988800 status=3 progress=6"));
    // An ASSERT, since the next lines read the first notice and must not run without it.
    ASSERT_EQ(user->Notice->notices.size(), 1u);
    EXPECT_EQ(user->Notice->notices[0]->text, "You completed the task \"Dig\" of the quest \"Spring\".");
    EXPECT_EQ(user->Notice->notices[0].As<UserNoticeTask>()->taskId, 2);

    EXPECT_TRUE(Operate({Obtain(Seed)}));
    EXPECT_EQ(user->Quest->quests.at(1)->status, QuestStatus::Cleared);
}

// The id ID_LIMIT puts the quest among the missions, which clear in the same way but leave no
// notice.
TEST_F(QuestManagerTest, ClearsAMissionWithoutANotice) {
    Receive({Goal(TaskType::ItemGet, Seed, 1)}, Master::Quest::ID_LIMIT);
    EXPECT_TRUE(Operate({Obtain(Seed)}));
    EXPECT_THAT(user->Notice->notices, IsEmpty());
}

// Of 10 turnips the first 8 are all taken, which deletes their stack. Of the next 5 only 2 are
// missing, so 3 stay.
TEST_F(QuestManagerTest, ADeliveryTakesOnlyWhatItCounts) {
    const auto turnips = [this] { return user->Farm->GetWarehouseItemHaveNum(Turnip); };
    Receive({Goal(TaskType::ItemGetDel, Turnip, 10)});
    Operate({Obtain(Turnip, 8)});
    EXPECT_EQ(turnips(), 0);
    EXPECT_THAT(TakeRows(), ::testing::Contains("20 1 62 -1 0 0: deleted_flg=13 quantity=0 click_time=1749988800"));
    EXPECT_TRUE(Operate({Obtain(Turnip, 5)}));
    EXPECT_EQ(turnips(), 3) << "the surplus stays";

    Receive({Goal(TaskType::ItemGetDel, Turnip, 10)});
    // The surplus stack has the id -1, free again since the first stack went. It grows from 3 to
    // 5, and the new quest may take just the 2 that were added.
    const auto topUp = Make<UpdateFarmItem>(-1, LogActionPlace::Harvest, Locate::Warehouse);
    topUp->addQuantity = 2;
    topUp->quantity = 5;
    Operate({topUp});
    EXPECT_EQ(turnips(), 3) << "what the stack held before stays";

    Receive({Goal(TaskType::ItemGetDelSelf, Seed, 2)});
    Operate({Obtain(Seed), Obtain(Seed), Obtain(Seed)});
    EXPECT_EQ(user->Farm->GetWarehouseItemHaveNum(Seed), 1) << "a cleared task takes no more";
}

// The restart resets the status in the user data without a row of its own. The next progress row
// brings status=2 along, and counting begins again at 1.
TEST_F(QuestManagerTest, RestartsADailyQuestAndSaysSoInItsFirstRow) {
    Receive({Goal(TaskType::ItemGet, Seed, 3)})->periodType = 2;
    EXPECT_TRUE(Operate({Obtain(Seed, 3)}));
    Time::Skip(24 * 60 * 60);
    // No update is needed for the restart, the check itself notices that a day has passed. The
    // rows of the first clearing are dropped inside Operate, so the empty list below speaks for
    // the restart alone.
    Operate({});
    EXPECT_EQ(user->Quest->quests.at(1)->status, QuestStatus::Received);
    EXPECT_THAT(TakeRows(), IsEmpty());

    Operate({Obtain(Seed), Obtain(Seed)});
    EXPECT_THAT(TakeRows(), ElementsAre("39 1 22 2 1 0: time=1750075200 status=2 progress=1",
                                        "39 1 22 2 1 0: time=1750075200 progress=2"));
}

}  // namespace
