/*
 * Checks the queue of steps that ExploreEventManager builds from move records and battle results,
 * and the time scale and auto-play mode beside it. One scene object carries both ExploreManager
 * and ExploreEventManager. The queue tests feed records to the director, then empty SceneFunc and
 * compare the step numbers as strings. Cases within a test share the director, so the queue has to
 * be drained before the next one.
 */
#include "data/master/Explore.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "explore/battle/BattleRecords.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/OmakaseMode.h"
#include "support/GlobalSceneTest.h"

namespace Testing {
namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Explore;
using Type = Master::EventPattern::Type;
using MoveData = ExploreEventManager::MoveData;

// Fills in a record with event data, a text and the two clear flags. The reward is set for the
// four treasure types alone, so a plain battle or message arrives without a box.
Ref<MoveData> Move(Type type, bool isAreaClear = false, bool isCheckPointClear = false) {
    const auto move = Make<MoveData>();
    move->EventData = Make<Master::EventPattern::EventData>();
    move->EventData->type = type;
    move->EventData->text = "text";
    if (type == Type::Treasure || type == Type::BattleTreasure || type == Type::BattleTreasureBoss ||
        type == Type::RaidTreasure) {
        move->TreasureBox = Make<DataTypeValue>();
        move->TreasureBox->type = DataType::Deny;
        move->TreasureBox->quantity = 5;
    }
    move->isAreaClear = isAreaClear;
    move->isCheckPointClear = isCheckPointClear;
    return move;
}

class ExploreDirectorTest : public GlobalSceneTest {
public:
    // Member initialisers run before this body, so both components are already on the object when
    // the masters load and the first step runs.
    ExploreDirectorTest() {
        LoadMastersAndTexts();
        Step();
    }

    // The queued steps, by number, with the event type of each move; the queue is emptied.
    std::vector<std::string> Drain() const {
        std::vector<std::string> steps;
        while (director->SceneFunc->GetSceneCount() > 0) {
            const ExploreData step = director->SceneFunc->GetScene();
            std::string word = std::to_string(ToInt(step.eventNo));
            // A treasure move reads "6:2", while the other steps stay bare numbers such as "40".
            if (step.eventNo == Explorefunc::NextMove) word += ":" + std::to_string(step.addEventType);
            steps.push_back(word);
        }
        return steps;
    }

    // Has to stay the first member: the two below are initialised from it, in declaration order.
    Handle<SceneObject> object = SceneObject::Create("ExploreManager");
    Handle<ExploreManager> manager = object->AddComponent<ExploreManager>();
    Handle<ExploreEventManager> director = object->AddComponent<ExploreEventManager>();
};

TEST_F(ExploreDirectorTest, MoveRecordsBecomeStepsWithAGaugeStepBeforeEach) {
    using Steps = std::vector<std::string>;
    // The first row queues three moves before draining, so it also checks their order: the
    // treasure adds "9" behind its move and the battle adds "8". An area clear adds its own gauge
    // step, then "11" and "13". The last row has two move steps behind a single gauge step.
    const struct {
        std::vector<Ref<MoveData>> moves;
        Steps steps;
    } cases[] = {
        {{Move(Type::Message), Move(Type::Treasure), Move(Type::Battle)},
         {"40", "6:0", "40", "6:2", "9", "40", "6:1", "8"}},
        // Both clears: only the check point's.
        {{Move(Type::Treasure, true, true)}, {"40", "6:2", "9", "40", "14"}},
        {{Move(Type::None, true)}, {"40", "6:0", "40", "11", "13"}},
        {{Move(Type::RaidUnkown)}, {"40", "6:0", "6:0"}},
    };
    for (const auto& [moves, steps] : cases) {
        for (const auto& move : moves) director->CreateExplorefuncList(move);
        EXPECT_EQ(Drain(), steps);
    }
}

// The three types with a box come first on purpose of order: the same director then gets the two
// plain battles, so a box or flag left over from the treasure before them would show.
TEST_F(ExploreDirectorTest, OnlyBattlesThatCarryATreasureKeepIt) {
    const auto& info = director->BtlInfo();
    for (const auto& [type, kept] : {std::pair(Type::BattleTreasure, true),
                                     {Type::BattleTreasureBoss, true},
                                     {Type::RaidTreasure, true},
                                     {Type::Battle, false},
                                     {Type::BattleBoss, false}}) {
        director->CheckExploreData_Tresure(Move(type));
        EXPECT_EQ(info->IsBattleTresure, kept) << ToInt(type);
        EXPECT_EQ(static_cast<bool>(info->TreasureBox), kept);
        if (!kept) EXPECT_TRUE(info->TresureMessage.empty());
    }
    // A treasure move's reward waits for its chest.
    director->CreateExplorefuncList(Move(Type::Treasure));
    // A count of 1 also means that the battle treasures above did not go into this list.
    EXPECT_EQ(director->TresureList().size(), 1u);
}

// The first call must queue nothing, since a stray step would turn up in the first drain. The
// result keeps its area flag when the check point flag is added, so the last call has both set and
// only "14" may follow the gauge step.
TEST_F(ExploreDirectorTest, AWonBattleQueuesTheClearItReports) {
    const auto result = Make<Parts::Battle::Result>();
    EXPECT_FALSE(director->CheckClearArea(result));
    result->isAreaClear = true;
    EXPECT_TRUE(director->CheckClearArea(result));
    EXPECT_EQ(Drain(), (std::vector<std::string>{"40", "11", "13"}));
    result->isCheckPointClear = true;
    EXPECT_TRUE(director->CheckClearArea(result));
    EXPECT_EQ(Drain(), (std::vector<std::string>{"40", "14"}));
}

TEST_F(ExploreDirectorTest, TimeScaleConvertsSecondsAndCounts) {
    // Before auto-play sets it up the scale is 0, and the factor 0.1, not 10.
    const struct {
        float scale;
        float seconds;
        int count30;
        int count5;
    } cases[] = {{0, 0.108f, 3, 0}, {1, 1.08f, 30, 5}, {2, 0.54f, 15, 2}};
    // At scale 2 times are halved: 1.08 s becomes 0.54 s and 30 becomes 15. At scale 0 they are
    // multiplied by 0.1, so 30 becomes 3. Counts lose their fraction: 2.5 comes out as 2 and 0.5
    // as 0.
    for (const auto& [scale, seconds, count30, count5] : cases) {
        manager->SetTimeScale(scale);
        EXPECT_FLOAT_EQ(manager->TimeScaleToSec(1.08f), seconds) << scale;
        EXPECT_EQ(manager->TimeScaleToCount(30), count30) << scale;
        EXPECT_EQ(manager->TimeScaleToCount(5), count5) << scale;
    }
}

TEST_F(ExploreDirectorTest, APremiumStopIsHandedOutOnce) {
    GameManager::UserData->Profile->exploreAutoExpireTime = 3600;
    const auto mode = Make<OmakaseMode>();
    mode->Init(false);
    mode->On();
    // The expected speed is asked of the mode, so the test holds with premium high speed on or
    // off.
    EXPECT_FLOAT_EQ(manager->TimeScale, mode->IsPremiumHighSpeed() ? 2.f : 1.f);
    mode->SetIsPremiumPinchStop(true);
    mode->PremiumForceStop(OmakaseMode::PremiumStopType::Pinch);
    // The first question uses the stop up, so the next one is answered yes although it is a
    // different question.
    EXPECT_FALSE(mode->IsContinueOmakaseGo());
    EXPECT_TRUE(mode->IsContinueOmakaseBattle());
    mode->PremiumForceStopClear();
    mode->SetIsPremiumBossStop(false);
    // With the boss option off, a boss stop is not taken up and the battle may start.
    mode->PremiumForceStop(OmakaseMode::PremiumStopType::Boss);
    EXPECT_TRUE(mode->IsContinueOmakaseStartBattle());
    mode->Off();
    EXPECT_FLOAT_EQ(manager->TimeScale, 1);
    EXPECT_FALSE(mode->IsContinueOmakaseGo());

    // In a raid every answer is no, and the level notices still come.
    mode->Init(true);
    mode->On();
    EXPECT_FALSE(mode->IsRunning());
    EXPECT_TRUE(mode->IsOnLvModal());
}

}  // namespace
}  // namespace Testing
