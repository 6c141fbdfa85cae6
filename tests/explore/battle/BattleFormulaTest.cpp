/*
 * Pins the battle engine's arithmetic to exact numbers, using hand-made units in place of real
 * game data. A test first shapes the record (units, accessories, tables), then calls Bound, which
 * binds an engine to the shared explore and sets up the battle. From there it adjusts the working
 * copies through Cur and New and calls single engine steps directly. Attack tests pass one
 * AttackWork along: invoked skills and damages are gathered in it, _SetDamageReference applies
 * them to the units, and the expectations read the result back. Order matters, because each Bound
 * starts again from the record, so changes made only to working copies do not carry over.
 */
#include <gtest/gtest.h>

#include <set>

#include "explore/battle/BattleTestSupport.h"

namespace {

using namespace Testing;
using Parts::Battle::ActionType;
using Parts::Battle::Damage;
using Parts::Battle::DamageEffectResult;
using Parts::Battle::DamageEffectType;

struct BattleFormulaTest : GameDataTest {
    // Companions 1 and 2 against enemies 11 and 12, the second of each side slower.
    BattleFormulaTest() {
        MakeSavable(*user);
        explore->StartBattle();
        // Replaces the units after StartBattle, so these four are what a later Bound finds. Tests
        // reach them by position: 0 and 1 are companions 1 and 2, 2 and 3 are enemies 11 and 12.
        // The last four numbers are attack, defence, speed and hit points.
        explore->record->battleUnits = {
            HandUnit(UnitType::Otomo, 1, 100, 40, 20, 200), HandUnit(UnitType::Otomo, 2, 100, 40, 10, 200),
            HandUnit(UnitType::Enemy, 11, 100, 40, 20, 200), HandUnit(UnitType::Enemy, 12, 100, 40, 5, 200)};
    }

    // The defaults give a plain attack on enemy 11 with no guard; a cover of 0 means nobody
    // covers. Change record units before this call and working copies after it.
    Ref<Engine> Bound(Command command = Command::Attack, int target = 11, int cover = 0, int use = 0) {
        auto battle = Make<Engine>(command, target, cover, use, false);
        battle->_Bind(explore);
        battle->_InitBattle();
        return battle;
    }
    // Each unit has two working copies, current and new, and a change to one does not show in the
    // other. Tests that need both to agree set both.
    Ref<UserBattleOtomo> Cur(int id) const { return explore->work->GetCurUnit(id); }
    Ref<UserBattleOtomo> New(int id) const { return explore->work->GetNewUnit(id); }

    // Initialised before the constructor body runs, although it is declared below it, so the body
    // may already use it.
    const Ref<TestExplore> explore = TestExplore::Create();
};

// Speeds here are 20 and 20 for the companions, 20 for enemy 11 and 30 for enemy 12. So 12 leads,
// and the tie at 20 puts enemy 11 before companions 1 and 2.
TEST_F(BattleFormulaTest, OrdersByStrongerSpeedThenEnemiesThenLowerIds) {
    explore->record->battleUnits[1]->Spd->basis = 20;
    explore->record->battleUnits[3]->Spd->basis = 30;
    // A first attack leaves out the enemies; a surprise attack or a failed capture leaves out the
    // companions. Using an item still yields one actor, with id 0, while a form change yields
    // none.
    const std::pair<BattleState, std::vector<int>> cases[] = {
        {BattleState::Usual, {12, 11, 1, 2}},    {BattleState::FirstAttack, {1, 2}},
        {BattleState::SurpriseAttack, {12, 11}}, {BattleState::CaptureFail, {12, 11}},
        {BattleState::UseBattleItem, {0}},       {BattleState::FormChange, {}},
    };
    for (const auto& [state, expected] : cases) {
        auto battle = Bound();
        // Set after Bound, so the state chosen during setup does not decide the order.
        battle->_BattleState = state;
        std::vector<int> order;
        for (const auto& unit : battle->GetOrder()) order.push_back(unit->objectId);
        EXPECT_EQ(order, expected) << ToInt(state);
    }
}

TEST_F(BattleFormulaTest, HitsFindTheirTargets) {
    // Companion 2 falls in the record, before Bound, so the engine starts with it down and the
    // last row must fall back to companion 1.
    explore->record->battleUnits[1]->SetCondition(OtomoCondition::Weak);
    auto battle = Bound(Command::Attack, 12, 1);
    struct Case {
        UnitType side;
        int targetId;
        OtomoCondition condition;
        Engine::Range range;
        std::set<int> possible;
        std::size_t count;
    };
    using enum OtomoCondition;
    // Target 12 is kept under Good but may become 11 under Agitation. Range Single picks one enemy
    // at random when no target is given, and Multi takes both whatever the target.
    const Case cases[] = {
        {UnitType::Enemy, 12, Good, Engine::Range::None, {12}, 1},
        {UnitType::Enemy, 12, Agitation, Engine::Range::None, {11, 12}, 1},
        {UnitType::Enemy, 0, Good, Engine::Range::Single, {11, 12}, 1},
        {UnitType::Enemy, 12, Good, Engine::Range::Multi, {11, 12}, 2},
        {UnitType::Otomo, 2, Good, Engine::Range::None, {1}, 1},  // the fallen are no targets
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // Random picks are repeated so that the set seen must equal the possible set: a wrong
        // target fails it, and so does one that never comes up. With an even choice between two,
        // missing one in 40 draws is practically impossible.
        for (int i = 0; i < 40; ++i) {
            const auto targets = battle->SelectTargets(c.side, c.targetId, c.condition, c.range);
            EXPECT_EQ(targets.size(), c.count);
            for (const auto& unit : targets) seen.insert(unit->objectId);
        }
        EXPECT_EQ(seen, c.possible) << c.targetId << " " << ToInt(c.condition);
    }
    // Companions aim at the enemy picked, enemies at the guard.
    EXPECT_EQ(battle->GetTargetID(*Cur(1)), 12);
    EXPECT_EQ(battle->GetTargetID(*Cur(11)), 1);
}

// Rows differ in where the random factor r goes: the plain hit scales attack before defence is
// subtracted, the multiplied and item hits scale the difference, and the pierce and fixed hits do
// not use r. Two pierces do not add up: 150 and 120 give 150.
TEST_F(BattleFormulaTest, BaseDamageFollowsTheFormulaOfEachSkill) {
    auto battle = Bound();
    struct Case {
        const char* name;
        int atk, def;
        std::vector<Ref<UserSkill>> skills;
        // Of the random factor r.
        std::function<float(float)> expected;
        bool minusOk = false;
    };
    const Case cases[] = {
        {"plain", 100, 40, {}, [](float r) { return std::ceil(100 * r - 40); }},
        {"weak attack counts 1", 30, 50, {}, [](float) { return 1.0f; }},
        {"guard pierce", 100, 999, {HandSkill(1, 7, 3, 150)}, [](float) { return 150.0f; }},
        {"the strongest pierce",
         100,
         999,
         {HandSkill(1, 7, 3, 150), HandSkill(2, 7, 3, 120)},
         [](float) { return 150.0f; }},
        {"fixed", 100, 40, {HandSkill(1, 13, 3, 200)}, [](float) { return 200.0f; }},
        {"item", 100, 10, {HandSkill(1, 12, 3, 25)}, [](float r) { return std::ceil((25.0f - 10) * r); }},
        {"multiplied",
         100,
         40,
         {HandSkill(1, 17, 3, 150)},
         [](float r) { return std::ceil(1.5f * ((100.0f - 40) * r)); }},
        {"heal", 100, 40, {HandSkill(1, 15, 2, 0, 30)}, [](float) { return -60.0f; }, true},
    };
    for (const Case& c : cases) {
        Cur(1)->Atk->cur = New(1)->Atk->cur = c.atk;
        New(11)->Def->cur = c.def;
        // Draws r from the same seed and range that the engine will use. This works only while
        // that draw is the first one _CalcBaseDamage makes; another draw before it would shift r
        // and break the rows that depend on it.
        Platform::Random::Seed(7);
        const float r = Platform::Random::Range(0.8f, 1.0f);
        // Rewinds the generator, since drawing r has already used up the first number.
        Platform::Random::Seed(7);
        bool forceZero = false;
        bool minusOk = false;
        // The comparison is exact, so the expected lambdas keep float arithmetic and round up at
        // the end. Attack 30 against defence 50 would be negative for every r and is lifted to 1.
        EXPECT_EQ(battle->_CalcBaseDamage(*New(1), *New(11), c.skills, 1, forceZero, minusOk), c.expected(r)) << c.name;
        // Only the healing row may leave a negative result, and minusOk is how the engine reports
        // that.
        EXPECT_EQ(minusOk, c.minusOk) << c.name;
    }
}

TEST_F(BattleFormulaTest, AttributesAndTraitsScaleTheDamage) {
    UseTables(R"({"atkAttributes": [{"id": 1, "type": 1, "value": 50}, {"id": 2, "type": 2, "value": 10}],
                  "defAttributes": [{"id": 1, "values": [-40, 30]}]})");
    auto battle = Bound();
    auto attacker = New(1);
    auto target = New(11);
    attacker->MstOtomo->atkAttributes = {1, 2};
    target->MstOtomo = Make<ExploreUnit>();
    target->MstOtomo->defAttribute = 1;
    target->MstOtomo->attributes = {5};
    attacker->characterManage = Make<UserBattleOtomo::CharacterManage>();
    // Trait 5 of the attacker matches attribute 5 of the target, which gives the factor 1.5.
    attacker->characterManage->specifics[5] = 50;
    attacker->Atk->cur = 100;
    target->Def->cur = 0;
    // Weak to type 1 by 40: 50 + 40 + 100 = 190 percent; the type 2 attack would give 70. The trait adds half.
    bool forceZero = false;
    bool minusOk = false;
    const auto damage = battle->_CalcBaseDamage(*attacker, *target, {HandSkill(1, 13, 3, 100)}, 1, forceZero, minusOk);
    // Written as nested float products because the result is rounded up: a tiny rounding
    // difference could otherwise add a whole point.
    EXPECT_EQ(damage, std::ceil(1.9f * (1.0f * (1.5f * 100.0f))));
}

// The buff's second value selects the cut: 0 is a rate, 1 a fixed amount, 2 a barrier. For a
// barrier the turn field holds the damage it can still absorb, not a duration.
TEST_F(BattleFormulaTest, CutsApplyRateThenFixedThenBarrier) {
    auto battle = Bound();
    struct Case {
        int kind, value, turn;
        float base, expected;
        int guard;
    };
    // Traced: 41 halved is 20.5 and drops to 20; 25 less 10 is 15, and 25 less 30 stops at 0. A
    // barrier of 30 lets 20 of 50 through and ends at 0, or swallows 20 and keeps 10. A guard of
    // -1 means no barrier took part.
    const Case cases[] = {
        {0, 50, 3, 1, 0, -1},                           // half of one is nothing, and may be nothing
        {0, 50, 3, 41, 20, -1},                         // floor
        {1, 10, 3, 25, 15, -1},                         // fixed
        {1, 30, 3, 25, 0, -1},  {2, 0, 30, 50, 20, 0},  // the barrier breaks
        {2, 0, 30, 20, 0, 10},                          // the barrier holds, with 10 left
    };
    for (const Case& c : cases) {
        auto target = New(11);
        target->Buffs[0]->SetBuff(SkillBuffType::DamageCut, c.kind != 2, c.turn);
        target->Buffs[0]->values = {static_cast<std::int16_t>(c.value), static_cast<std::int16_t>(c.kind)};
        bool zeroOk = false;
        int guard = -1;
        EXPECT_EQ(battle->_CalcBaseDamageCut(c.base, *target, false, zeroOk, guard), c.expected)
            << c.kind << " " << c.base;
        EXPECT_TRUE(zeroOk);
        EXPECT_EQ(guard, c.guard);
    }
    bool zeroOk = false;
    int guard = -1;
    // Clears the barrier left by the last row. Without a cut a base of 0 is raised to 1, and
    // zeroOk stays false to say that nothing permits zero.
    New(11)->Buffs[0]->Empty();
    EXPECT_EQ(battle->_CalcBaseDamageCut(0, *New(11), false, zeroOk, guard), 1);
    EXPECT_FALSE(zeroOk);
}

TEST_F(BattleFormulaTest, CompanionsCutWithTheirAccessories) {
    // Rates multiply instead of adding up: 100 becomes 80, then 40, and the fixed 5 leaves 35.
    // Summed rates would have left 25. The last accessory has a chance of 0, so its 7 is not
    // taken.
    explore->Equip({{33, 20, 100, {}}, {33, 50, 100, {}}, {34, 5, 100, {}}, {34, 7, 0, {}}});
    auto battle = Bound();
    bool zeroOk = false;
    int guard = -1;
    // 100 x 0.8 x 0.5 - 5; the enemy gets none of it.
    EXPECT_EQ(battle->_CalcBaseDamageCut(100, *New(1), false, zeroOk, guard), 35);
    EXPECT_EQ(battle->_CalcBaseDamageCut(100, *New(11), false, zeroOk, guard), 100);
}

TEST_F(BattleFormulaTest, DamageSkillsAddOnTopAndAZeroCutStaysZero) {
    auto battle = Bound();
    Engine::AttackWork work(Cur(1), New(1));
    work.invokeSkills = {HandSkill(1, 13, 3, 100), HandSkill(2, 0, 3, 30), HandSkill(3, 10, 3, 50)};
    New(11)->Def->cur = 0;
    auto damage = battle->_CalcDamage(work, New(11));
    // 100, raised by half by the random-target skill after the damage skill has taken its 30.
    EXPECT_EQ(damage->baseDamage, 150);
    EXPECT_EQ(damage->skillDamage, 30);
    EXPECT_EQ(damage->guardDamage, -1);

    New(11)->Buffs[0]->SetBuff(SkillBuffType::DamageCut, true, 3);
    // A rate of 100 percent wipes out base and skill damage together, and the usual minimum of 1
    // does not bring any of it back.
    New(11)->Buffs[0]->values = {100, 0};
    damage = battle->_CalcDamage(work, New(11));
    EXPECT_EQ(damage->TotalDamage(), 0);

    // While power is being stored the action shows no damage. Unit 12 is used because it carries
    // no cut.
    work.isStorePower = true;
    EXPECT_FALSE(battle->_CalcDamage(work, New(12))->isDispDamage);
}

TEST_F(BattleFormulaTest, HitsChargeTheHeroGauge) {
    // A rank 3 companion hits, a rank 1 companion is hit.
    explore->record->battleUnits[0]->UsrOtomo = Make<UserOtomo>();
    explore->record->battleUnits[0]->UsrOtomo->rank = 3;
    explore->record->battleUnits[1]->UsrOtomo = Make<UserOtomo>();
    explore->record->battleUnits[1]->UsrOtomo->rank = 1;
    struct Case {
        int attacker, target, damage, hp, charged, expected;
    };
    // The charged column names the companion that gains: the attacker when it strikes, the target
    // when an enemy strikes. A hit of 0 charges nothing at all, not even the flat 100.
    const Case cases[] = {
        {1, 11, 30, 200, 1, 700},     // 400 + 100 + 200
        {1, 11, 30, 30, 1, 1200},     // and the kill
        {1, 11, 900, 2000, 1, 1500},  // the share is capped at 1000
        {11, 2, 250, 1000, 2, 600},   // 100 + 500
        {11, 2, 0, 1000, 2, 0},
    };
    for (const Case& c : cases) {
        // A fresh engine for each row, since the expected charge is a total and must not build on
        // the row before.
        auto battle = Bound();
        Cur(c.target)->Vit->basis = Cur(c.target)->Vit->cur = c.hp;
        Engine::AttackWork work(Cur(c.attacker), New(c.attacker));
        // Damages are keyed by target id. The arguments are base damage, skill damage, what is
        // left of a barrier (-1 for none) and whether the damage is shown.
        work.damages.Add(c.target, Make<Damage>(c.damage, 0, -1, true));
        battle->_SetDamageReference(work);
        EXPECT_EQ(Cur(c.charged)->heroChargeCount, c.expected) << c.attacker << " " << c.damage;
    }
}

TEST_F(BattleFormulaTest, WhatIsLeftOfABarrierHoldsForTheNextHit) {
    auto battle = Bound();
    // Both copies get the barrier, because the hit must use it up in each of them.
    for (const auto& copy : {Cur(11), New(11)}) {
        copy->Buffs[0]->SetBuff(SkillBuffType::DamageCut, false, 30);
        copy->Buffs[0]->values = {0, 2};
    }
    Engine::AttackWork work(Cur(1), New(1));
    work.targetUnits = {Cur(11)};
    Cur(1)->Atk->cur = New(1)->Atk->cur = 20;
    work.invokeSkills = {HandSkill(1, 13, 3, 100)};
    work.damages = battle->_CalcDamageTargets(work);
    // Calculating alone does not wear the barrier down; this step stores what is left. The first
    // hit of 20 takes it from 30 to 10, so the second lets 10 through and switches the buff off.
    battle->_SetDamageReference(work);
    EXPECT_EQ(New(11)->Buffs[0]->turn, 10);
    work.damages = battle->_CalcDamageTargets(work);
    EXPECT_EQ(work.damages.at(11)->baseDamage, 10);
    battle->_SetDamageReference(work);
    EXPECT_FALSE(New(11)->Buffs[0]->isEnable);
    EXPECT_FALSE(Cur(11)->Buffs[0]->isEnable);
}

TEST_F(BattleFormulaTest, RevivesBelongToTheirHitAndUnit) {
    auto battle = Bound();
    // Enemy 11 revives for sure with half its hit points; enemy 12 falls for good in the same hit.
    Cur(11)->Buffs[0]->SetBuff(SkillBuffType::Revive, true, 3);
    // Half of the 200 hit points, with a chance of 100 percent.
    Cur(11)->Buffs[0]->values = {50, 100};
    Engine::AttackWork work(Cur(1), New(1));
    work.damages.Add(11, Make<Damage>(500, 0, -1, true));
    work.damages.Add(12, Make<Damage>(500, 0, -1, true));
    battle->_SetDamageReference(work);
    auto record = battle->_MakeResultUnitActionAttack(work, true);
    ASSERT_EQ(record->Revives().size(), 1u);
    EXPECT_EQ(record->Revives()[0].second->vit, 100);
    EXPECT_EQ(Cur(11)->Vit->cur, 100);
    EXPECT_EQ(Cur(11)->Condition->condition, OtomoCondition::Good);
    EXPECT_EQ(Cur(12)->Condition->condition, OtomoCondition::Weak);
    EXPECT_FALSE(Cur(11)->Buffs[0]->isEnable);

    // The next hit neither lists nor applies it again.
    Cur(11)->Vit->cur = 40;
    // The work is reused for the second hit, so the revives and damages of the first must be
    // dropped, or they would be listed and applied again.
    work.ClearRevive();
    work.damages.clear();
    work.damages.Add(11, Make<Damage>(10, 0, -1, true));
    battle->_SetDamageReference(work);
    record = battle->_MakeResultUnitActionAttack(work, false);
    EXPECT_TRUE(record->Revives().empty());
    EXPECT_EQ(Cur(11)->Vit->cur, 30);
}

TEST_F(BattleFormulaTest, ReviveBuffsRollTheirChance) {
    auto battle = Bound();
    Cur(11)->Buffs[0]->SetBuff(SkillBuffType::Revive, true, 3);
    Cur(11)->Buffs[0]->values = {50, 0};
    Cur(12)->Buffs[0]->SetBuff(SkillBuffType::SuperRevive, true, 3);
    Cur(12)->Buffs[0]->values = {50, 0};
    // A plain revive is used up even when its roll fails, while the super revive stays enabled
    // after a failed and a successful roll.
    EXPECT_FALSE(battle->_CheckRevive(Cur(11)));
    EXPECT_FALSE(Cur(11)->Buffs[0]->isEnable);
    EXPECT_FALSE(battle->_CheckRevive(Cur(12)));
    EXPECT_TRUE(Cur(12)->Buffs[0]->isEnable);
    Cur(12)->Buffs[0]->values = {1, 100};
    // One percent of 200 hit points.
    EXPECT_EQ(battle->_CheckRevive(Cur(12))->vit, 2);
    EXPECT_TRUE(Cur(12)->Buffs[0]->isEnable);
}

TEST_F(BattleFormulaTest, ParametersFollowYellCoverAndChanges) {
    auto unit = HandUnit(UnitType::Otomo, 1, 90, 80, 10, 100);
    unit->Atk->etc = 5;
    unit->Atk->acc = 6;
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, int, std::vector<std::uint8_t>>> accessories;
        bool isYell;
        int cover;
        int atk, def;
    };
    // Unit 1 has 90 + 5 + 6 = 101 attack; the yell adds a tenth and rounds up, 111.1 to 112.
    // Accessory 15 raises defence only while this unit is the guard (80 to 120), and 28 only while
    // another one is (80 to 88).
    const Case cases[] = {
        {"plain", {}, false, 0, 101, 80},
        {"yell", {}, true, 0, 112, 88},
        {"yell accessories", {{30, 20, 100, {3}}, {31, 5, 100, {3}}}, true, 0, 137, 88},
        {"covered", {{15, 50, 100, {4}}, {28, 10, 100, {4}}}, false, 1, 101, 120},
        {"not covered", {{15, 50, 100, {4}}, {28, 10, 100, {4}}}, false, 2, 101, 88},
        {"nobody covers", {{15, 50, 100, {4}}}, false, 0, 101, 80},
    };
    for (const Case& c : cases) {
        explore->Equip(c.accessories);
        // The same unit serves all rows, so current values must be worked out anew from the base
        // each time and not stacked on the previous result.
        Engine::UpdateUnitParam(unit, c.isYell, c.cover, explore->work->BattleAccessories());
        EXPECT_EQ(unit->Atk->cur, c.atk) << c.name;
        EXPECT_EQ(unit->Def->cur, c.def) << c.name;
    }

    unit->Atk->etc = 10;
    unit->Atk->acc = 0;
    // Changes of the same kind add up, then kind 13 multiplies: (90 + 10) x 1.1 x 1.5 = 165.
    for (const char* text : {"3_20_2", "3_-10_2", "13_50_2"})
        unit->ParamChanges.push_back(Make<UserBattleOtomo::ParamChange>(text));
    Engine::UpdateUnitParam(unit, false, 0, {});
    EXPECT_EQ(unit->Atk->cur, 165);
    // An enemy takes neither its accessory bonus nor the yell.
    auto enemy = HandUnit(UnitType::Enemy, 11, 50, 10, 10, 100);
    enemy->Atk->acc = 30;
    Engine::UpdateUnitParam(enemy, true, 0, {});
    EXPECT_EQ(enemy->Atk->cur, 50);
}

TEST_F(BattleFormulaTest, SkillsFireByTheirChance) {
    auto battle = Bound();
    EXPECT_TRUE(battle->_IsInvokeSkill(90, 5, 0, false));
    EXPECT_TRUE(battle->_IsInvokeSkill(0, 0, 0, true));
    // With nothing added, a skill still fires 3 percent of the time; -3 cancels exactly that, so
    // it cannot fire.
    EXPECT_FALSE(battle->_IsInvokeSkill(-3, 0, 0, false));
    int fired = 0;
    for (int i = 0; i < 10'000; ++i) fired += battle->_IsInvokeSkill(0, 0, 0, false);
    // 3 percent of 10,000 is 300, with a standard deviation of about 17. The margin of 90 is over
    // five of those, so chance alone hardly ever fails the test.
    EXPECT_NEAR(fired, 300, 90);
}

TEST_F(BattleFormulaTest, TheStrongestOfAKindStays) {
    struct Case {
        int first, second, kept;
    };
    // Strength is the size of the change whatever its sign, so -30 beats 20 in either position. At
    // equal size the later skill wins.
    for (const Case& c : {Case{20, -30, -30}, Case{-30, 20, -30}, Case{30, -30, -30}, Case{-30, 30, 30}}) {
        auto battle = Bound();
        Cur(1)->skills = SharedList<Ref<UserSkill>>(
            std::vector{HandSkill(1, 5, 3, c.first, 0, 2), HandSkill(2, 5, 3, c.second, 0, 2)});
        // Both skills change the same status, which is what makes them rivals for one place.
        for (const auto& skill : Cur(1)->skills) skill->mstSkill->targetStatus = {3};
        Engine::AttackWork work(Cur(1), New(1));
        work.targetUnits = {Cur(11)};
        battle->_InvokeSkills(work);
        ASSERT_EQ(work.invokeSkills.size(), 1u) << c.first << " " << c.second;
        EXPECT_EQ(work.invokeSkills[0]->ResultValue(), c.kept);
    }
    // A change that is there already does not fire again.
    auto battle = Bound();
    // The target already has -20 on this status, and even the stronger -30 is held back.
    Cur(11)->ParamChanges.push_back(Make<UserBattleOtomo::ParamChange>("3_-20_2"));
    Cur(1)->skills = SharedList<Ref<UserSkill>>(std::vector{HandSkill(1, 5, 3, -30, 0, 2)});
    Cur(1)->skills.at(0)->mstSkill->targetStatus = {3};
    Engine::AttackWork work(Cur(1), New(1));
    work.targetUnits = {Cur(11)};
    battle->_InvokeSkills(work);
    EXPECT_TRUE(work.invokeSkills.empty());
}

TEST_F(BattleFormulaTest, AWholeSkillOfAnEnemyFallsOnTheGuard) {
    auto battle = Bound(Command::Attack, 11, 2);
    Cur(11)->skills = SharedList<Ref<UserSkill>>(std::vector{HandSkill(1, 3, 3, 0), HandSkill(2, 3, 3, 0)});
    Engine::AttackWork work(Cur(11), New(11));
    work.targetUnits = {Cur(2)};
    battle->_InvokeSkills(work);
    EXPECT_EQ(work.invokeSkills.size(), 1u);
    EXPECT_EQ(work.targetUnits.size(), 1u);
    // Two skills of this kind count as one, and the guard is the single target, but the count of 2
    // remembers that the hit was meant for both companions.
    EXPECT_EQ(work.targetOnceCount, 2);

    // Bound again with no guard, so Cur(11) now belongs to this new setup and needs its skills set
    // again.
    auto open = Bound(Command::Attack, 11, 0);
    Engine::AttackWork wide(Cur(11), New(11));
    Cur(11)->skills = SharedList<Ref<UserSkill>>(std::vector{HandSkill(1, 3, 3, 0), HandSkill(2, 10, 3, 0, 3)});
    open->_InvokeSkills(wide);
    EXPECT_EQ(wide.targetUnits.size(), 2u);
    // The random-target skill brings a number of 3, but beside a skill that hits the whole side it
    // sets no attack count.
    EXPECT_EQ(wide.attackNum, 0);
}

TEST_F(BattleFormulaTest, StoredPowerChargesAndIsSpentIntoAFreeSlot) {
    // Three actions in which the skill may fire; the first that only strikes releases the charge.
    const std::pair<int, float> cases[] = {{2, 3.375f}, {1, 2.25f}};
    for (const auto& [param, power] : cases) {
        explore->record->battleUnits[0]->Buffs = {Make<UserBattleOtomo::Buff>()};
        for (int action = 0; action < 4; ++action) {
            auto battle = Bound();
            // The fourth action has no skill, so it only strikes. With a limit of 1 the release
            // comes one action earlier, while the skill is still there.
            if (action < 3) Cur(1)->skills = SharedList<Ref<UserSkill>>(std::vector{HandSkill(1, 11, 1, 150, param)});
            Engine::AttackWork work(Cur(1), New(1));
            battle->_InvokeSkills(work);
            battle->_CheckStorePowerBuffStatus(work);
            if (!work.isStorePower) {
                EXPECT_EQ(action, param + 1);
                EXPECT_FLOAT_EQ(work.storePower, power);
                // The charge lived in the one existing slot and leaves it empty; no slot was
                // added.
                ASSERT_EQ(Cur(1)->Buffs.size(), 1u);
                EXPECT_TRUE(Cur(1)->Buffs[0]->IsEmpty());
                break;
            }
            // Carries the charge into the next action: the next Bound builds its units from the
            // record, and without this copy the power would start over.
            explore->record->battleUnits[0]->CopyBuffs(Cur(1)->Buffs);
        }
    }
}

TEST_F(BattleFormulaTest, ConditionsLandMissOrAreGuarded) {
    const auto condition = [](int id, int abnormal) {
        auto skill = HandSkill(id, 5, 3, 0, 0, 2);
        skill->mstSkill->targetAbnormals = {static_cast<std::uint8_t>(abnormal)};
        return skill;
    };
    struct Case {
        const char* name;
        OtomoCondition before;
        std::vector<int> abnormals;
        OtomoCondition after;
        std::vector<DamageEffectResult> results;
    };
    using enum OtomoCondition;
    using R = DamageEffectResult;
    // The lower number wins whatever the order. In the third row 7 comes first but is still
    // reported as a miss once 3 replaces it. Results are listed in the order of the skills.
    const Case cases[] = {
        {"lands", Good, {3}, Trauma, {R::ConditionSuccess}},
        {"already hurt", Trauma, {7}, Trauma, {R::ConditionMiss}},
        {"a lower number replaces", Good, {7, 3}, Trauma, {R::ConditionMiss, R::ConditionSuccess}},
        {"a higher number misses", Good, {3, 8}, Trauma, {R::ConditionSuccess, R::ConditionMiss}},
    };
    for (const Case& c : cases) {
        auto battle = Bound();
        Cur(11)->SetCondition(c.before, 2);
        Engine::AttackWork work(Cur(1), New(1));
        int id = 0;
        for (const int abnormal : c.abnormals) work.invokeSkills.push_back(condition(++id, abnormal));
        work.damages.Add(11, Make<Damage>(1, 0, -1, true));
        battle->_SetDamageReference(work);
        EXPECT_EQ(Cur(11)->Condition->condition, c.after) << c.name;
        std::vector<R> results;
        for (const auto& effect : work.damages.at(11)->Effects()) results.push_back(effect->result);
        EXPECT_EQ(results, c.results) << c.name;
    }
    // A trait and an accessory guard.
    explore->Equip({{13, 0, 100, {}}});
    explore->work->BattleAccessories()[0]->mstExploreAccessory->annuls = {3};
    auto battle = Bound();
    Engine::AttackWork work(Cur(11), New(11));
    work.invokeSkills = {condition(1, 3)};
    work.damages.Add(1, Make<Damage>(1, 0, -1, true));
    battle->_SetDamageReference(work);
    EXPECT_EQ(Cur(1)->Condition->condition, Good);
    EXPECT_EQ(work.damages.at(1)->Effects().at(0)->result, R::ConditionGuard);
}

// Heals a share of what is missing: 10 percent of 1 point would be 0.1, so the minimum of 1
// applies. Healing is recorded as negative damage under the healed unit's id.
TEST_F(BattleFormulaTest, DifferenceRecoveryHealsAtLeastOne) {
    auto battle = Bound();
    Cur(1)->Vit->basis = 1000;
    Cur(1)->Vit->cur = 999;
    Engine::AttackWork work(Cur(1), New(1));
    battle->_SetSkillReferenceDiffRecover(work, *HandSkill(1, 9, 1, 10), Cur(1));
    EXPECT_EQ(Cur(1)->Vit->cur, 1000);
    EXPECT_EQ(work.damages.at(1)->baseDamage, -1);
}

}  // namespace
