/*
 * Checks two parts of the battle display. PartsBattleItem keeps what a unit shows: its health and
 * down state, its pose step, its pop-up texts and its arcs. ExploreEventManager turns a list of
 * battle records into queued steps and hands the records out through a cursor. The queue fixture
 * builds on the view fixture; its tests fill the director's own list, let it queue, and then drain
 * SceneFunc.
 */
#include "data/user/UserBattleOtomo.h"
#include "explore/battle/BattleRecords.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/view/PartsBattleItem.h"
#include "support/GlobalSceneTest.h"

namespace Testing {
namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Explore;
using Battle::ActionType;
using Battle::AtkActionType;
using DeadAction = PartsBattleItem::DeadAction;

class BattleViewTest : public GlobalSceneTest {
public:
    // Makes a new scene object on each call, so no display state carries over between the cases of
    // a loop.
    Handle<PartsBattleItem> Unit() { return SceneObject::Create("Unit")->AddComponent<PartsBattleItem>(); }

    static Ref<UserBattleOtomo> Battler(int now, int most) {
        auto unit = Make<UserBattleOtomo>();
        unit->Vit->basis = most;
        unit->Vit->cur = now;
        return unit;
    }
};

// Damage is positive and a heal negative, and the health afterwards is passed in beside it. Each
// row therefore has to keep startHp - damage == nowHp, as in 0 - (-30) = 30.
TEST_F(BattleViewTest, TheDisplayStateFollowsDamageHealsAndDowns) {
    struct Case {
        int startHp, damage, nowHp;
        bool dead;
        int deadAction;
    };
    const Case cases[] = {
        {50, 10, 40, false, DeadAction::Non},
        {10, 10, 0, true, DeadAction::Start},
        // Nothing happened: a unit at 0 stays as it was.
        {0, 0, 0, true, DeadAction::Start},
        // A heal that leaves it standing brings it back.
        {0, -30, 30, false, DeadAction::Non},
    };
    for (const auto& c : cases) {
        const auto unit = Unit();
        unit->InitDisplayHp(Battler(c.startHp, 100));
        unit->SetDamage(c.damage, c.nowHp, 0);
        const auto& state = unit->DisplayState();
        EXPECT_EQ(state->CheckDead(), c.dead) << c.startHp << " " << c.damage;
        EXPECT_EQ(state->CheckDeadAction(), c.deadAction) << c.startHp << " " << c.damage;
        EXPECT_EQ(state->nowVit, c.nowHp);
    }
}

// The lower bound belongs to the higher step: 90 of 100 gives 10 and 89 gives 8, 60 gives 8 and 59
// gives 5, 30 gives 5 and 29 gives 2. Even 1 of 100 still gives 2, because 0 is kept for a unit
// that is down.
TEST_F(BattleViewTest, TheVitalityStepPicksTheWeakPoseBelowThreeTenths) {
    struct Case {
        int now, most, step;
    };
    const Case cases[] = {{100, 100, 10}, {90, 100, 10}, {89, 100, 8}, {80, 100, 8}, {60, 100, 8},
                          {59, 100, 5},   {30, 100, 5},  {29, 100, 2}, {20, 100, 2}, {1, 100, 2}};
    for (const auto& c : cases) {
        const auto unit = Unit();
        unit->InitDisplayHp(Battler(c.now, c.most));
        EXPECT_EQ(unit->CheckVitState(), c.step) << c.now << "/" << c.most;
    }
    const auto down = Unit();
    down->InitDisplayHp(Battler(0, 100));
    EXPECT_EQ(down->CheckVitState(), 0);
}

TEST_F(BattleViewTest, NoMaximumHealthReadsAsNoHealthRatherThanADivisionByNothing) {
    const auto unit = Unit();
    unit->InitDisplayHp(Battler(5, 100));
    // Changed after the setup, so it is CheckVitState itself that has to cope with the value. The
    // unit still has 5 health, and the answer is the lowest step of a standing unit, not the 0 of
    // a downed one.
    unit->DisplayState()->maxVit = 0;
    EXPECT_EQ(unit->CheckVitState(), 2);
    unit->DisplayState()->maxVit = -4;
    EXPECT_EQ(unit->CheckVitState(), 2);
}

TEST_F(BattleViewTest, TheTextListKeepsOnlyWhatAPopUpShows) {
    const auto unit = Unit();
    using Type = PartsBattleText::TextInfoType;
    unit->SetTextInfoList({{"12", Type::damage, 0},
                           {"+8", Type::exp, 0},
                           {"Poison", Type::badStatus, 0},
                           {"", Type::non, 0},
                           {"Lv", Type::levelUp, 0}});
    // An assertion that ends the test, so that index 1 is not read from a shorter list. "Poison"
    // at that index means that one of the two entries before it was dropped and the order kept.
    ASSERT_EQ(unit->TextInfoList().size(), 3u);
    EXPECT_EQ(unit->TextInfoList()[1].text, "Poison");
}

TEST_F(BattleViewTest, ASpecialWhoseEffectWasNeverMadeDoesNotWaitForIt) {
    const auto unit = Unit();
    unit->LoadSpecialSkill("", SceneObject::Create("Canvas"));
    EXPECT_FALSE(unit->specialEffect);
    // The effect is still unset here, so a routine that waited for it would not end. The limit of
    // 2 makes such a wait fail at once.
    const auto wait = StartRoutine(unit, unit->CheckSpecialReady());
    EXPECT_TRUE(StepUntil([wait] { return wait->IsDone(); }, 2));
}

// The arcs' points are in world space, and the tween moves in world space too: under a stage that is moved and
// scaled, a figure still lands on them.
TEST_F(BattleViewTest, AnArcEndsOnItsWorldPointUnderAMovedAndScaledParent) {
    // The figure's local (10, 5) is (320, -110) in the world, so the arc should end at (400,
    // -110). If that point were taken as a local position, x would come out as 300 + 2 * 400 =
    // 1100.
    const auto stage = SceneObject::Create("Stage");
    stage->SetLocalPosition(Vec2(300, -120));
    stage->SetLocalScale(2);
    const auto figure = SceneObject::Create("Figure", stage);
    figure->SetLocalPosition(Vec3(10, 5, 3));
    const Vec3 start = figure->Position();
    Unit()->TweenMoveCurve(figure, 0.2f, {{start.x + 40, start.y + 60, 0}, {start.x + 80, start.y, 0}}, "easeOutSine",
                           0.01f);
    ASSERT_TRUE(StepUntil([&] { return Vec2(figure->Position()) == Vec2(start.x + 80, start.y); }, 60))
        << figure->Position().x << " " << figure->Position().y;
    // The arc's points have a z of 0, so an unchanged z shows that the tween moves only x and y
    // and leaves the depth alone.
    EXPECT_EQ(figure->Position().z, start.z);
}

class BattleQueueTest : public BattleViewTest {
public:
    // The director member is already initialised when this body runs, so its queue can be replaced
    // here with a new one.
    BattleQueueTest() { director->SceneFunc = Make<SceneDataFunc>(); }

    // Refills the director's list with one record per type and has it queued. The yell is attached
    // to CommandEnd records only. Nothing here empties the queue, so Queued() has to be called
    // before the next Play or the steps of both run together.
    void Play(std::vector<ActionType> types, bool yellAtEnd = false) {
        auto& list = director->BattleActionList();
        list.clear();
        for (const auto type : types) {
            auto record = Make<Battle::ResultUnitAction>(work, type);
            if (yellAtEnd && type == ActionType::CommandEnd)
                record->atkAction = Make<Battle::AtkAction>(nullptr, AtkActionType::Yell, "", "");
            list.push_back(record);
        }
        director->SetExploreQueue_BattleAction();
    }

    std::vector<Explorefunc> Queued() {
        std::vector<Explorefunc> steps;
        while (director->SceneFunc->GetSceneCount() > 0) steps.push_back(director->SceneFunc->GetScene().eventNo);
        return steps;
    }

    Handle<ExploreEventManager> director = SceneObject::Create("Director")->AddComponent<ExploreEventManager>();
    Ref<Battle::Work> work = Make<Battle::Work>(nullptr);
};

// A plain CommandEnd has a step of its own before the command step, while one that carries a yell
// is shown as an attack instead. A win or a loss closes the queue: no command step follows, and
// the attack listed after the win is dropped.
TEST_F(BattleQueueTest, EveryRecordIsOneStepAndTheCommandStepFollowsUnlessTheBattleEnded) {
    using F = Explorefunc;
    Play({ActionType::Attack, ActionType::Attack, ActionType::CommandEnd});
    EXPECT_THAT(Queued(),
                ::testing::ElementsAre(F::BattleAttack, F::BattleAttack, F::BattleCommandEnd, F::BattleCommand));
    Play({ActionType::CommandEnd}, true);
    EXPECT_THAT(Queued(), ::testing::ElementsAre(F::BattleAttack, F::BattleCommand));
    Play({ActionType::Attack, ActionType::BattleWin, ActionType::Attack});
    EXPECT_THAT(Queued(), ::testing::ElementsAre(F::BattleAttack, F::BattleEnd));
    Play({ActionType::Attack, ActionType::BattleLose});
    EXPECT_THAT(Queued(), ::testing::ElementsAre(F::BattleAttack, F::BattleLose));
    // An escape gives neither end step, so the command step follows as it does after an ordinary
    // turn.
    Play({ActionType::Attack, ActionType::BattleEscape});
    EXPECT_THAT(Queued(), ::testing::ElementsAre(F::BattleAttack, F::BattleCommand));
    // A refused command leaves an empty list: the command is simply asked for again.
    Play({});
    EXPECT_THAT(Queued(), ::testing::ElementsAre(F::BattleCommand));
}

TEST_F(BattleQueueTest, TheCursorHandsOutEachRecordOnceAndNothingPastTheEnd) {
    // The list is filled directly, without resetting the cursor, which relies on the new director
    // starting at the first record.
    auto& list = director->BattleActionList();
    list = {Make<Battle::ResultUnitAction>(work, ActionType::Attack),
            Make<Battle::ResultUnitAction>(work, ActionType::CommandEnd)};
    EXPECT_EQ(director->BtlActList_GetNowActionAndGoNext(), list[0]);
    // Reading without going on leaves the cursor where it is, so the next call returns the same
    // record.
    EXPECT_EQ(director->BtlActList_GetNowAction(), list[1]);
    EXPECT_EQ(director->BtlActList_GetNowActionAndGoNext(), list[1]);
    // Past the last record both calls give null instead of wrapping round, and so does an argument
    // of -1.
    EXPECT_FALSE(director->BtlActList_GetNowActionAndGoNext());
    EXPECT_FALSE(director->BtlActList_GetNowAction(-1));
    director->BtlActList_Clear();
    EXPECT_FALSE(director->BtlActList_GetNowAction());
}

}  // namespace
}  // namespace Testing
