// The raid steps' queue, the raid record and the HP bars, on a director without a scene to show them.

#include <gmock/gmock.h>

#include "data/master/Explore.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "explore/raid/RaidPlayback.h"
#include "explore/scene/ExploreManager.h"
#include "platform/base/Record.h"
#include "platform/ui/Slider.h"
#include "support/GlobalSceneTest.h"

namespace Testing {
namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Explore;
using testing::ElementsAre;
using Steps = std::vector<std::string>;
using Turn = Parts::RaidSub::BattleEnterResultEnter::Turn;
using Info = ExploreEventManager::RaidInfoData;

// The order is the party's HP before and after, then the boss's, so TurnOf(100, 60, 5000, 4000) is
// a turn in which the party loses 40 and the boss 1000.
Ref<Turn> TurnOf(int otomoBefore, int otomoAfter, int raidBefore, int raidAfter) {
    const auto turn = Make<Turn>();
    turn->BeforeOtomoHp = otomoBefore;
    turn->AfterOtomoHp = otomoAfter;
    turn->BeforeRaidHp = raidBefore;
    turn->AfterRaidHp = raidAfter;
    return turn;
}

// Holds a director whose steps are queued but never played, so a test reads the queue itself to
// see what would run.
class RaidPlaybackTest : public GlobalSceneTest {
public:
    RaidPlaybackTest() {
        LoadMastersAndTexts();
        GameManager::MasterData->Load(GameMasterData::LoadType::Explore);
        EXPECT_TRUE(StepUntil([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Explore); }));
    }

    // Takes the queued steps out one by one and writes each as its event number; a NextMove also
    // gets its addEventType, as in "6:0". The queue is empty afterwards, so the next call shows
    // only what was queued in between.
    Steps Drain() const {
        Steps steps;
        while (director->SceneFunc->GetSceneCount() > 0) {
            const ExploreData step = director->SceneFunc->GetScene();
            std::string word = std::to_string(ToInt(step.eventNo));
            if (step.eventNo == Explorefunc::NextMove) word += ":" + std::to_string(step.addEventType);
            steps.push_back(word);
        }
        return steps;
    }
    // Puts the turns where the reply to an attack is kept. The rest of the reply keeps its
    // defaults, so a test that needs the party must build its own.
    void Enter(std::vector<Ref<Turn>> turns) {
        const auto enter = Make<Parts::RaidSub::BattleEnterResultEnter>();
        enter->turns = std::move(turns);
        director->RaidInfo()->DataEnter = enter;
    }

    // Must stay the first member, since the two below are components added to it and members are
    // initialised in the order of their declaration.
    Handle<SceneObject> object = SceneObject::Create("ExploreManager");
    Handle<ExploreManager> manager = object->AddComponent<ExploreManager>();
    Handle<ExploreEventManager> director = object->AddComponent<ExploreEventManager>();
};

// The last turn decides: the boss's fall first, so a turn that ends both sides is a win.
TEST_F(RaidPlaybackTest, TheTurnsAreQueuedWithTheirDamageAndOutcome) {
    // Each turn queues a 32 and the outcome closes the queue with a 34. In the first case both
    // sides still stand, which is a draw; in the second both reach 0 in the last turn; in the
    // third the boss keeps 4100 while the party falls.
    const struct {
        std::vector<Ref<Turn>> turns;
        int result;
        Steps steps;
    } cases[] = {
        {{TurnOf(100, 60, 5000, 4000)}, Info::RESULT_DRAW, {"32", "34"}},
        {{TurnOf(100, 60, 5000, 4000), TurnOf(60, 0, 4000, 0)}, Info::RESULT_WIN, {"32", "32", "34"}},
        {{TurnOf(100, 40, 5000, 4500), TurnOf(40, 0, 4500, 4100)}, Info::RESULT_LOSE, {"32", "32", "34"}},
    };
    for (const auto& [turns, result, steps] : cases) {
        Enter(turns);
        director->SetExploreQueue_RaidAction();
        EXPECT_EQ(Drain(), steps);
        EXPECT_EQ(director->RaidInfo()->BattleResult, result);
    }
    // One director plays all the cases, so these lists also show that each call starts its damage
    // afresh. Only the third case is left: 5000 to 4500 and 4500 to 4100 for the boss, 100 to 40
    // and 40 to 0 for the party.
    EXPECT_THAT(director->RaidInfo()->BossDamage, ElementsAre(500, 400));
    EXPECT_THAT(director->RaidInfo()->OtomoDamage, ElementsAre(60, 40));
    EXPECT_EQ(director->RaidInfo()->GetToatalDamage(), 900);
}

TEST_F(RaidPlaybackTest, ASkipLeavesTheSkipAndTheResult) {
    Enter({TurnOf(100, 80, 5000, 4800), TurnOf(80, 60, 4800, 4600), TurnOf(60, 40, 4600, 4400)});
    director->SetExploreQueue_RaidAction();
    const auto& info = director->RaidInfo();
    // Until the skip is asked for, the check leaves the queue alone: three turns and the outcome
    // make four steps.
    EXPECT_FALSE(director->CheckRaidSkip());
    EXPECT_EQ(director->SceneFunc->GetSceneCount(), 4);
    info->RaidSkip = true;
    EXPECT_TRUE(director->CheckRaidSkip());
    // Turn counts from 0, so a skip moves it to the third and last turn, whose HP the bars must
    // end on. The turn steps give way to a single 33, while the 34 stays.
    EXPECT_EQ(info->Turn, 2);
    EXPECT_EQ(director->GetRaiInfo_RaidTurn()->AfterRaidHp, 4400);
    EXPECT_EQ(Drain(), (Steps{"33", "34"}));
}

// A raid record queues its own steps and keeps the clear for its end, which queues it once.
TEST_F(RaidPlaybackTest, ARaidKeepsItsClearStepsForItsEnd) {
    const auto move = Make<ExploreEventManager::MoveData>();
    move->EventData = Make<Master::EventPattern::EventData>();
    move->EventData->type = Master::EventPattern::Type::Raid;
    move->isAreaClear = true;
    director->CreateExplorefuncList(move);
    EXPECT_EQ(Drain(), (Steps{"40", "6:0", "29", "30"}));
    // With no voyage under way the record stands at the check point's end.
    const auto& info = director->RaidInfo();
    EXPECT_TRUE(info->IsCheckPointClear);
    // With this flag lowered nothing is left to clear, so the next check returns false and queues
    // nothing.
    info->IsCheckPointClear = false;
    EXPECT_FALSE(director->CheckClear_RaidBattleAfter());
    info->IsAreaClear = true;
    EXPECT_TRUE(director->CheckClear_RaidBattleAfter());
    EXPECT_EQ(Drain(), (Steps{"40", "11", "13"}));
    // The flag is lowered as its steps are queued, which keeps a second check from queueing them
    // again.
    EXPECT_FALSE(info->IsAreaClear);
    // When both flags are up, the check point's steps are queued in place of the area's.
    info->IsCheckPointClear = info->IsAreaClear = true;
    EXPECT_TRUE(director->CheckClear_RaidBattleAfter());
    EXPECT_EQ(Drain(), (Steps{"40", "14"}));
}

TEST_F(RaidPlaybackTest, AnHpBarEasesToItsTargetInTwentyUpdates) {
    const auto bar = Make<ExploreEventManager::RaidHpBarObject>();
    bar->slider_hp = SceneObject::Create("bar")->AddComponent<Slider>();
    const auto run = [&](int updates) {
        for (int i = 0; i < updates; ++i) bar->UpdateVal();
    };
    bar->InitHp(100, 100);
    bar->SetNextHp(0, 100);
    // Nineteen updates stop just short of the target and the twentieth lands on it exactly, with
    // the slider following.
    run(19);
    EXPECT_GT(bar->nowHp, 0);
    run(1);
    EXPECT_FLOAT_EQ(bar->nowHp, 0);
    EXPECT_FLOAT_EQ(bar->slider_hp->Value(), 0);
    // A second target before the first is reached starts from the first.
    bar->InitHp(100, 100);
    bar->SetNextHp(60, 100);
    run(5);
    bar->SetNextHp(20, 100);
    // Setting a new target finishes the old one at once: after 5 of 20 updates the bar jumps to
    // 60, then takes a full twenty to reach 20.
    EXPECT_FLOAT_EQ(bar->nowHp, 60);
    run(20);
    EXPECT_FLOAT_EQ(bar->nowHp, 20);
    // Never above the bound that InitHp gave, whatever the next maximum.
    bar->InitHp(50, 50);
    bar->SetNextHp(500, 500);
    run(10);
    EXPECT_FLOAT_EQ(bar->nowHp, 50);
    // The updates are still counted while the bound holds the value at 50.
    EXPECT_FLOAT_EQ(bar->plusCnt, 10);
}

TEST_F(RaidPlaybackTest, EachBlowOfATurnLandsOnAMarkerOfItsOwn) {
    // Shared by the five calls, because it records which markers are taken; with a new map for
    // each call two blows could land on the same one.
    OrderedMap<int, int> taken;
    std::set<std::string> markers;
    for (int i = 0; i < 5; ++i) markers.insert(ExploreEventManager::RaidBattle_GetTargetName(i, taken));
    EXPECT_EQ(markers.size(), 5u);
    for (const auto& marker : markers) EXPECT_THAT(marker, testing::MatchesRegex("boss_damage_[1-7]"));
    auto order = ExploreEventManager::CreateRandomList();
    // The list is a shuffle, so it is sorted before comparing: each number from 0 to 8 must be
    // there exactly once.
    std::ranges::sort(order);
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
}

// From the raid list the party is the enter reply's: no more than a raid deck, and only companions still held.
TEST_F(RaidPlaybackTest, APartyFromTheListIsCappedToTheHeld) {
    director->BtlInfo()->IsFromRaidList = true;
    const auto enter = Make<Parts::RaidSub::BattleEnterResultEnter>();
    // Eight companions are sent and number 2 is not held. The result still has five, up to number
    // 6, so the missing one is dropped before the cap is applied; capping first would leave only
    // 1, 3, 4 and 5.
    for (int id = 1; id <= 8; ++id) {
        const auto otomo = FromJson<UserOtomo>(fmt::format(R"({{"objectId": {}}})", id));
        if (id != 2) GameManager::UserData->Otomo->Add(otomo);
        const auto unit = enter->battleOtomos.emplace_back(Make<UserBattleOtomo>());
        unit->objectId = id;
        // A copy, as in a real enter reply, so the party has to be matched with the held
        // companions by id and not by pointer.
        unit->UsrOtomo = DeepCopy(otomo);
    }
    director->RaidInfo()->DataEnter = enter;
    std::vector<int> ids;
    for (const auto& unit : director->GetOtomoList()) ids.push_back(unit->objectId);
    EXPECT_THAT(ids, ElementsAre(1, 3, 4, 5, 6));
    EXPECT_EQ(director->CheckRematchPartyState(), ExploreEventManager::RestartState::Non);
}

}  // namespace
}  // namespace Testing
