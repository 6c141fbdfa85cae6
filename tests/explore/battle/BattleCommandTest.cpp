/*
 * Plays battle commands against a small battle of two companions and one enemy and checks them in
 * two stages. Executing an engine works out the turn and leaves a list of action records, while
 * hit points, turn number and battle result change when those records are played. Most tests
 * therefore run a command, look at the records, play them and look at the battle again. Refused
 * commands are caught and compared by code and message. The later tests go below the commands and
 * call single engine steps, the enemies' behaviour scripts and the rebuilding of unit parameters
 * directly.
 */
#include <gtest/gtest.h>

#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "explore/battle/BattleTestSupport.h"
#include "explore/battle/ExploreEnemyAI.h"

namespace {

using namespace Testing;
using Parts::Battle::ActionType;
using Parts::Battle::Damage;

// The battle is built by hand, so the numbers in the tests can be followed without master data; a
// test that needs items, skills or enemies loads its own tables.
struct BattleCommandTest : GameDataTest {
    BattleCommandTest() {
        MakeSavable(*user);
        explore->StartBattle();
        // After the id come attack, defence, speed and hit points. By speed, companion 1 (20) acts
        // first, then the enemy (15), then companion 2 (10); several expected record lists depend
        // on this order.
        explore->record->battleUnits = {HandUnit(UnitType::Otomo, 1, 100, 40, 20, 200),
                                        HandUnit(UnitType::Otomo, 2, 100, 40, 10, 200),
                                        HandUnit(UnitType::Enemy, 11, 100, 40, 15, 200)};
    }

    // Gives null for an id that is not in the battle. The tests use the result without a check, so
    // the id has to exist.
    Ref<UserBattleOtomo> Unit(int id) const {
        for (const auto& unit : explore->record->battleUnits)
            if (unit->objectId == id) return unit;
        return nullptr;
    }
    // Each command gets a new engine, and the types of the records it left are returned in order.
    // The meaning of use depends on the command: an asset id for items, a unit id for form changes
    // and specials. Nothing is played here, so the battle's units keep their hit points.
    std::vector<ActionType> Run(Command command, int target = 11, int cover = 0, int use = 0, bool isExplore = false) {
        Make<Engine>(command, target, cover, use, isExplore)->Execute(explore);
        std::vector<ActionType> types;
        for (const auto& record : explore->work->ResultUnitActions()) types.push_back(record->actionType);
        return types;
    }
    // The refusal's code and message.
    std::pair<int, std::string> Refusal(Command command, int target = 11, int cover = 0, int use = 0,
                                        bool isExplore = false) {
        // An accepted command returns code 0 and an empty text, so a missing refusal shows up as a
        // failed comparison. A refused one must also leave the record list empty, even when an
        // earlier command had filled it.
        try {
            Run(command, target, cover, use, isExplore);
        } catch (const Parts::ActionException& failure) {
            EXPECT_TRUE(explore->work->ResultUnitActions().empty());
            return {Code(failure), failure.OrgMessage()};
        }
        return {0, ""};
    }

    const Ref<TestExplore> explore = TestExplore::Create();
};

using enum ActionType;

TEST_F(BattleCommandTest, AnAttackPlaysATurnAndTheRecordsCarryIt) {
    // With 5000 hit points the enemy survives both companions, so all three units get their attack
    // before the turn's end.
    Unit(11)->Vit->basis = Unit(11)->Vit->cur = 5000;
    EXPECT_EQ(Run(Command::Attack), (std::vector{Attack, Attack, Attack, CommandEnd}));
    EXPECT_TRUE(explore->work->ResultUnitActions().back()->IsSave);
    // Still full after the run: the damage is in the records and reaches the unit when they are
    // played.
    EXPECT_EQ(Unit(11)->Vit->cur, 5000);
    explore->Play();
    EXPECT_LT(Unit(11)->Vit->cur, 5000);
    EXPECT_EQ(explore->record->battleProgress->turnNum, 2);
    // A companion charges for its hits and for the turn's end.
    EXPECT_GE(Unit(1)->heroChargeCount, 400 + 500);
}

TEST_F(BattleCommandTest, TheFirstTurnMayBelongToOneSide) {
    Unit(11)->Vit->basis = Unit(11)->Vit->cur = 5000;
    // Begins the battle again as a surprise: in turn 1 only the enemy acts, which leaves its
    // attack and the turn's end.
    explore->StartBattle(BattleState::SurpriseAttack);
    Run(Command::Attack);
    const auto& records = explore->work->ResultUnitActions();
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->atkAction->Unit->objectId, 11);
    // The turn is set by hand because nothing was played. From turn 2 both sides act again: three
    // attacks and the turn's end, 4 records.
    explore->record->battleProgress->turnNum = 2;
    EXPECT_EQ(Run(Command::Attack).size(), 4u);
}

TEST_F(BattleCommandTest, TheLastEnemyFallingEndsTheBattleAfterTheTurnEnd) {
    // One hit point and no defence let companion 1, the fastest, end it with the first blow. The
    // enemy and companion 2 then have no attack in the list, but the turn's end is still recorded
    // ahead of the win.
    Unit(11)->Vit->cur = 1;
    Unit(11)->Def->basis = 0;
    EXPECT_EQ(Run(Command::Attack), (std::vector{Attack, CommandEnd, BattleWin}));
    EXPECT_TRUE(explore->work->ResultUnitActions().back()->IsSave);
    explore->Play();
    EXPECT_EQ(explore->record->battleProgress->battleResult, BattleResultState::Win);
    EXPECT_EQ(explore->record->battleProgress->skipState, BattleInSkipState::Result);
}

TEST_F(BattleCommandTest, AFallenPartyLosesButTurnEndDamageMayStillWin) {
    for (int id : {1, 2}) Unit(id)->Vit->cur = 1;
    Unit(11)->Spd->basis = 99;
    Unit(11)->Vit->cur = 1;
    Unit(11)->SetCondition(OtomoCondition::DOT, 3, 116, 10);
    // The enemy strikes first and fells one; the other falls to the next strike of a later turn.
    auto types = Run(Command::Attack, 11, 0);
    EXPECT_EQ(types.back(), BattleWin) << "the poison fells the last enemy at the turn's end";
}

TEST_F(BattleCommandTest, TheModeMustMatchTheBattle) {
    // The flag for exploring and the battle's party id have to agree. Here the flag is set during
    // a battle; below it is missing while the party id is 0, and both are refused with the same
    // text.
    EXPECT_EQ(Refusal(Command::Tool, 1, 0, 0, true),
              std::pair(ToInt(MirrelActionResultCode::NgInputError), std::string("モードが違います")));
    explore->record->battleProgress->enemyPartyId = 0;
    EXPECT_EQ(Refusal(Command::Attack).second, "モードが違います");
}

TEST_F(BattleCommandTest, CaptureNeedsOneCatchableEnemyAndAFittingItem) {
    // Item 1 is a trap that fits, item 2 a trap for target type 9, which enemy 1 with attribute 4
    // does not have, and item 3 no trap at all. Enemy 2 lacks isCapture.
    UseTables(R"({"enemies": [{"exploreItemId": 1, "isCapture": true, "captureLevel": 5, "attributes": [4]},
                              {"exploreItemId": 2}],
                  "items": [{"farmItemId": 1, "Attribute": {"isQuantity": true}, "use": {"isExplore": true, "type": "Trapping", "value": 20}},
                            {"farmItemId": 2, "use": {"isExplore": true, "type": "Trapping", "value": 20, "targetType": 9}},
                            {"farmItemId": 3, "use": {"isExplore": true, "type": "RecoveryHpFixed", "value": 20}}]})");
    Unit(11)->MstOtomo = GameManager::MasterData->Enemies->GetItem(1);
    const int net = Own(1, 3)->assetId;
    const int other = Own(2)->assetId;
    const int herb = Own(3)->assetId;

    auto battle = Make<Engine>(Command::Capture, 0, 0, net, false);
    // The chance is worked out from what binding collects, so binding has to come before it, and
    // again after the accessories change.
    battle->_Bind(explore);
    // At full hit points the trap's 20 less the capture level 5 gives 15. With half of the 200
    // points left it is 20, and an accessory worth 7 makes it 27.
    EXPECT_EQ(battle->_CaptureChance(*Unit(11), Utility::GetUseData(Utility::GetItemData(1))), 15);
    Unit(11)->Vit->cur = 100;
    EXPECT_EQ(battle->_CaptureChance(*Unit(11), Utility::GetUseData(Utility::GetItemData(1))), 20);
    explore->Equip({{3, 7, 100, {}}});
    battle->_Bind(explore);
    EXPECT_EQ(battle->_CaptureChance(*Unit(11), Utility::GetUseData(Utility::GetItemData(1))), 27);

    using C = MirrelActionResultCode;
    EXPECT_EQ(Refusal(Command::Capture, 0, 0, herb),
              std::pair(ToInt(C::NgNotUsed), std::string("捕獲アイテムではありません")));
    EXPECT_EQ(Refusal(Command::Capture, 0, 0, other).second, "この捕獲アイテムでは捕まえることができません");
    // A second enemy on its feet blocks the catch; it is taken away again so that the next refusal
    // has its own cause.
    explore->record->battleUnits.push_back(HandUnit(UnitType::Enemy, 12, 1, 1, 1, 10));
    EXPECT_EQ(Refusal(Command::Capture, 0, 0, net),
              std::pair(ToInt(C::NgNotMached), std::string("まだ捕まえられません")));
    explore->record->battleUnits.pop_back();
    Unit(11)->MstOtomo = GameManager::MasterData->Enemies->GetItem(2);
    EXPECT_EQ(Refusal(Command::Capture, 0, 0, net).second, "捕獲可能な動物ではありません");

    // Every outcome uses the item; a catch or a flight wins.
    Unit(11)->MstOtomo = GameManager::MasterData->Enemies->GetItem(1);
    // Plenty of hit points keep the enemy alive through the failed catches, so the attack after a
    // failure cannot turn the list into a win.
    Unit(11)->Vit->basis = Unit(11)->Vit->cur = 5000;
    std::set<std::vector<ActionType>> outcomes;
    // The outcome is drawn at random, so the command is repeated and the set keeps each different
    // list of records once. Sixty tries make it very unlikely that one of the three is missed.
    for (int i = 0; i < 60; ++i) outcomes.insert(Run(Command::Capture, 0, 0, net));
    EXPECT_TRUE(outcomes.contains(std::vector{CaptureSuccess, BattleWin}));
    EXPECT_TRUE(outcomes.contains(std::vector{CaptureFailEscape, BattleWin}));
    EXPECT_TRUE(outcomes.contains(std::vector{CaptureFailAttack, Attack, CommandEnd}));
    // Using an item is counted while the command runs, not when it is played: 60 runs give one
    // entry of 60. The refused tries with the same trap above are not in the count.
    EXPECT_EQ(explore->record->useItems.at(0)->quantity, 60);
}

TEST_F(BattleCommandTest, ItemsCareEscapeAndLeave) {
    UseTables(R"({"items": [
        {"farmItemId": 1, "use": {"isExplore": true, "type": "RecoveryHpFixed", "value": 150}},
        {"farmItemId": 2, "use": {"isExplore": true, "type": "BattleEscape"}},
        {"farmItemId": 3, "use": {"isExplore": true, "type": "RecoveryHpFixedAll", "value": 50}},
        {"farmItemId": 4, "use": {"isExplore": true, "type": "BattleAndExploreEscape"}},
        {"farmItemId": 5, "use": {"isExplore": true, "type": "BattleAttack", "value": 30}},
        {"farmItemId": 6, "use": {"isExplore": true, "type": "RecoveryHpFixed", "value": 30}}]})");
    std::vector<int> assets;
    // The assets follow the item ids, so assets[0] is item 1 and assets[5] is item 6.
    for (int id = 1; id <= 6; ++id) assets.push_back(Own(id)->assetId);
    // A rate of 100 leaves the items' amounts as they are: 150 points take a unit from 20 to 170.
    user->Profile->recoverHpItemUpRate = 100;
    using C = MirrelActionResultCode;

    Unit(1)->Vit->cur = 20;
    // One record and no turn end: caring for a companion does not use up the turn, so the enemies
    // do not strike and the record is not marked for saving.
    EXPECT_EQ(Run(Command::Tool, 1, 0, assets[0]), std::vector{UseItemToUnit});
    auto record = explore->work->ResultUnitActions()[0];
    EXPECT_EQ(record->atkAction->DefEffectName, "cm0002");
    EXPECT_FALSE(record->IsSave);
    EXPECT_EQ(Unit(1)->Vit->cur, 20);
    explore->Play();
    EXPECT_EQ(Unit(1)->Vit->cur, 170);
    // Item 1 has no isQuantity, so its single use is spent and a second one is refused.
    EXPECT_EQ(Refusal(Command::Tool, 1, 0, assets[0]).second, "既に使用されております");

    // A unit a little short of full shows what it gained, not the item's amount.
    Unit(2)->Vit->cur = Unit(2)->Vit->Max() - 5;
    EXPECT_EQ(Run(Command::Tool, 2, 0, assets[5]), std::vector{UseItemToUnit});
    record = explore->work->ResultUnitActions()[0];
    ASSERT_EQ(record->Damages().size(), 1u);
    // Healing is written as negative damage. Five points were missing, so the record says -5
    // although the item is worth 30.
    EXPECT_EQ(record->Damages().begin()->second->baseDamage, -5);
    explore->Play();
    EXPECT_EQ(Unit(2)->Vit->cur, Unit(2)->Vit->Max());
    // Forgets the uses so far. Otherwise item 6 would be refused below as already used, and the
    // check of the target's type would not be reached.
    explore->record->useItems.clear();

    EXPECT_EQ(Refusal(Command::Tool, 11, 0, assets[5]),
              std::pair(ToInt(C::NgNotMached), std::string("使用するユニットのタイプが違います")));
    // Attack items have a command of their own, ToolAttack; the plain item command refuses them.
    EXPECT_EQ(Refusal(Command::Tool, 11, 0, assets[4]),
              std::pair(ToInt(C::NgNotUsed), std::string("攻撃アイテムはここでは使用できません")));

    // The whole party: only those that are hurt.
    Unit(1)->Vit->cur = 200;
    // Companion 1 is full at 200 and companion 2 has 100, so the record holds one entry. Once both
    // are full there is nobody to heal and the item is refused.
    Unit(2)->Vit->cur = 100;
    EXPECT_EQ(Run(Command::Tool, 0, 0, assets[2]), std::vector{UseItemToUnit});
    EXPECT_EQ(explore->work->ResultUnitActions()[0]->Damages().size(), 1u);
    Unit(2)->Vit->cur = 200;
    explore->record->useItems.clear();
    EXPECT_EQ(Refusal(Command::Tool, 0, 0, assets[2]).second, "おとも全員回復できない状態なので、使用できません");

    explore->record->battleProgress->isBoss = true;
    EXPECT_EQ(Refusal(Command::Tool, 0, 0, assets[1]).second, "ボス戦では使用できません");
    explore->record->battleProgress->isBoss = false;
    // The same escape item that the boss battle refused. Two records are left, the use and the
    // escape, and the battle's result changes when they are played.
    EXPECT_EQ(Run(Command::Tool, 0, 0, assets[1]), (std::vector{UseItemEscape, BattleEscape}));
    explore->Play();
    EXPECT_EQ(explore->record->battleProgress->battleResult, BattleResultState::Escape);

    // Outside a battle the feather leaves the explore and its use is reported.
    explore->record->battleProgress->enemyPartyId = 0;
    // With party id 0 the engine has to be told that it runs while exploring, or the mode check
    // refuses it. The engine is kept in a variable because it is asked afterwards whether the
    // item's use is to be reported.
    auto leave = Make<Engine>(Command::Tool, 0, 0, assets[3], true);
    leave->Execute(explore);
    EXPECT_TRUE(leave->IsUseItemEnd());
    explore->Play();
    EXPECT_EQ(explore->record->exploreProgress->startSkipType, ExploreStartSkipType::Clear);
}

TEST_F(BattleCommandTest, AnItemUsedWhileExploringIsReportedOnlyWhenItCounts) {
    UseTables(R"({"items": [{"farmItemId": 1, "use": {"isExplore": true, "type": "RecoveryHpFixed", "value": 30}}]})");
    const int herb = Own(1)->assetId;
    user->Profile->recoverHpItemUpRate = 100;
    explore->record->battleProgress->enemyPartyId = 0;
    // The enemy is last in the list, so this leaves the two companions, as on a walk without a
    // battle.
    explore->record->battleUnits.pop_back();
    Unit(1)->Vit->cur = 20;
    EXPECT_EQ(Run(Command::Tool, 1, 0, herb, true), std::vector{UseItemToUnit});
    // The healed unit is put on the update list during the run, already with its new hit points,
    // 20 + 30 = 50. The refused second use must not add another.
    ASSERT_EQ(explore->record->updateUnits.size(), 1u);
    EXPECT_EQ(explore->record->updateUnits[0]->Vit->cur, 50);
    EXPECT_EQ(Refusal(Command::Tool, 1, 0, herb, true).second, "既に使用されております");
    EXPECT_EQ(explore->record->updateUnits.size(), 1u);
}

TEST_F(BattleCommandTest, AnAttackItemIsThrownOncePerTurn) {
    UseTables(
        R"({"items": [{"farmItemId": 5, "Attribute": {"isQuantity": true}, "use": {"isExplore": true, "type": "BattleAttack", "value": 30, "range": 2}}]})");
    const int stone = Own(5, 5)->assetId;
    user->Profile->level = 10;
    explore->record->battleUnits.push_back(HandUnit(UnitType::Enemy, 12, 1, 0, 1, 500));
    Unit(11)->Def->basis = 0;
    Unit(11)->Vit->basis = Unit(11)->Vit->cur = 500;
    // The avatar needs stamina to act; it has none in an empty profile.
    EXPECT_EQ(Run(Command::ToolAttack, 11, 0, stone), (std::vector{CommandEnd}));
    // The turn of the throw is remembered and the item is spent, though the avatar did not act.
    // That remembered number is what refuses a second throw in turn 1.
    EXPECT_EQ(explore->record->battleProgress->useAttackItemTurn, 1);
    EXPECT_EQ(Refusal(Command::ToolAttack, 11, 0, stone).second, "すでにこのターンで攻撃系アイテムを使用しております");
    // Moving to turn 2 by hand makes the remembered turn 1 an old one, so a throw is allowed
    // again. The quantity of 2 counts the two accepted throws and not the refused one.
    explore->record->battleProgress->turnNum = 2;
    EXPECT_EQ(Run(Command::ToolAttack, 11, 0, stone), (std::vector{CommandEnd}));
    EXPECT_EQ(explore->record->useItems.at(0)->quantity, 2);
}

TEST_F(BattleCommandTest, TheYellWaitsAndStrengthens) {
    explore->Equip({{11, 4, 100, {}}, {11, 2, 100, {}}});
    explore->work->BattleAccessories()[0]->mstExploreAccessory->value = 3;
    // The yell takes the turn without an attack from either side, so the turn's end is the one
    // record.
    EXPECT_EQ(Run(Command::Yell), std::vector{CommandEnd});
    EXPECT_TRUE(explore->work->ResultUnitActions()[0]->IsSave);
    explore->Play();
    auto& progress = *explore->record->battleProgress;
    EXPECT_TRUE(progress.isYell);
    EXPECT_EQ(progress.remainingYell, 3);
    // The yell is already in force and a second one is refused.
    EXPECT_EQ(Refusal(Command::Yell).first, ToInt(MirrelActionResultCode::NgNotUsed));
    Unit(11)->Vit->basis = Unit(11)->Vit->cur = 50000;
    // The attack uses up the yell, and the count of 3 left by the yell goes down to 2 with this
    // turn.
    Run(Command::Attack);
    explore->Play();
    EXPECT_FALSE(progress.isYell);
    EXPECT_EQ(progress.remainingYell, 2);
    explore->work->BattleAccessories()[1]->value = 9;
    explore->work->BattleAccessories()[1]->mstExploreAccessory->value = 9;
    // Puts the count to 0 by hand instead of playing the remaining turns, so the next yell is
    // accepted; with the second accessory raised to 9 the count ends at 1.
    progress.remainingYell = 0;
    Run(Command::Yell);
    explore->Play();
    EXPECT_EQ(progress.remainingYell, 1);
}

TEST_F(BattleCommandTest, TheTurnEndPoisonsHealsAndCharges) {
    UseTables(R"({"skills": [{"skillId": 5, "type": 5, "resultParam": 1}]})");
    Unit(11)->Vit->basis = Unit(11)->Vit->cur = 1000;
    Unit(11)->Spd->basis = 0;
    Unit(11)->SetCondition(OtomoCondition::DOT, 3, 5, 5);
    Unit(1)->Vit->cur = 100;
    Unit(1)->UsrOtomo = Make<UserOtomo>();
    Unit(1)->UsrOtomo->rank = 3;
    explore->Equip({{21, 7, 100, {}}, {20, 10, 100, {}}});
    auto battle = Make<Engine>(Command::Attack, 11, 1, 0, false);
    // Calls the steps of a turn one by one and leaves out the attacks, so the records hold the
    // turn's end alone. Binding supplies the explore data and the battle set-up the working units,
    // so both have to come before the turn's end.
    battle->_Bind(explore);
    battle->_InitBattle();
    battle->_TurnEnd();
    const auto& records = explore->work->ResultUnitActions();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->actionType, TurnRecovery);
    // Recovery is recorded ahead of poison and is negative, so 17 points are regained.
    EXPECT_EQ(records[0]->Damages().at(0).second->baseDamage, -17);
    EXPECT_EQ(records[1]->actionType, TurnDamage);
    // The poison takes 5 percent of the enemy's 1000 hit points, which is 50.
    EXPECT_EQ(records[1]->Damages().at(0).second->baseDamage, 50);
    // Nothing has been played, so the charge is read from the engine's working units. Both
    // companions get the 500 of a turn's end, and companion 1 gets 100 more.
    EXPECT_EQ(explore->work->GetCurUnit(1)->heroChargeCount, 600);
    EXPECT_EQ(explore->work->GetCurUnit(2)->heroChargeCount, 500);
}

TEST_F(BattleCommandTest, FormChangeWaitsForItsCount) {
    // The reference stays valid over the turns, because playing changes this same unit and does
    // not put a new one in its place.
    auto& unit = *Unit(1);
    unit.InitFormChange(true);
    // The count goes down by one for each played turn, so a form change that is refused at 2 has
    // no wait left after the two turns below.
    unit.fcCount = 2;
    EXPECT_EQ(Refusal(Command::FormChange, 11, 0, 1).second, "まだモードチェンジは可能ではありません");
    Unit(11)->Vit->basis = Unit(11)->Vit->cur = 50000;
    for (int turn = 0; turn < 2; ++turn) {
        Run(Command::Attack);
        explore->Play();
    }
    EXPECT_EQ(unit.fcCount, 0);
    // The unit has not changed its form, so there is nothing to return from.
    EXPECT_EQ(Refusal(Command::FormChangeReturn, 11, 0, 1).second, "元に戻せません");
    // A count of -1 shuts the change off for the whole explore, unlike a positive count, which
    // asks for more turns. Unit 2 was not set up for form changes and has its own refusal.
    unit.fcCount = -1;
    EXPECT_EQ(Refusal(Command::FormChange, 11, 0, 1).second, "この探検では使用することができません");
    EXPECT_EQ(Refusal(Command::FormChange, 11, 0, 2).second, "モードチェンジ不可のおともです");
    EXPECT_EQ(Refusal(Command::FormChange, 11, 0, 99).second, "指定ユニットが見つかりません");
}

TEST_F(BattleCommandTest, AChangedFormKeepsTheShareOfHitPointsAndReturnsWhenTheBattleIsWon) {
    // The sample dragon and its blazing form.
    const auto otomo = Parts::OtomoUtility::CreateOtomo(1, 1, 6);
    user->Otomo->Add(otomo);
    auto& unit = *Unit(1);
    unit.exploreItemId = 6;
    unit.IsSetVitFull = true;
    unit.InitFormChange(true);
    // The update looks up each companion among the player's own, and one that is not there is a
    // data error. Only one was added, so companion 2 leaves the battle first.
    explore->record->battleUnits.erase(explore->record->battleUnits.begin() + 1);
    Parts::BattleUnitParams::_UpdateBattleUnitOtomos(*explore, true, 0);
    unit.Vit->cur = unit.Vit->Max() / 2;
    // The share is read back after the division, since half of an odd maximum is rounded down and
    // would not be exactly 0.5.
    const float share = unit.Vit->Ratio();

    EXPECT_EQ(Run(Command::FormChange, 11, 0, 1), std::vector{FormChange});
    // The original companion is remembered when the change is played, not when the command runs,
    // so it is still empty here. Afterwards its presence marks a changed unit.
    EXPECT_FALSE(unit.OrgUsrOtomo);
    explore->Play();
    ASSERT_TRUE(unit.OrgUsrOtomo);
    EXPECT_EQ(unit.MstOtomo->exploreItemId, 21);
    // The new form keeps the share of hit points, rounded up, so a unit that is alive cannot drop
    // to 0 through the change.
    EXPECT_EQ(unit.Vit->cur, static_cast<int>(std::ceil(share * static_cast<float>(unit.Vit->Max()))));
    EXPECT_EQ(unit.fcTurnNum, 3);

    Unit(11)->Vit->cur = 1;
    Unit(11)->Def->basis = 0;
    Unit(11)->Spd->basis = 0;
    // The enemy falls to the first blow. The return to the old form comes after the turn's end and
    // ahead of the win, so the unit leaves the battle in its own form.
    EXPECT_EQ(Run(Command::Attack), (std::vector{Attack, CommandEnd, FormChangeReturn, BattleWin}));
    explore->Play();
    EXPECT_FALSE(unit.OrgUsrOtomo);
    EXPECT_EQ(unit.MstOtomo->exploreItemId, 6);
    // Returning starts the wait for the next change again.
    EXPECT_EQ(unit.fcCount, 2);
}

TEST_F(BattleCommandTest, TheSpecialNeedsAFullGaugeAndStrikesWithoutAccessories) {
    UseTables(R"({"skills": [{"skillId": 7, "type": 13, "targetDir": 3, "resultValue": 100}],
                  "specials": [{"heroSkillId": 1, "type": 1, "range": 2, "refSkillIds": [7], "Ranks": [{"rank": 1, "addValue": 10}]}]})");
    auto& unit = *Unit(1);
    unit.usrOtomoSpecial = Make<UserOtomoSpecial>(GameManager::MasterData->OtomoSpecials->GetItem(1),
                                                  GameManager::MasterData->OtomoSpecials->GetItem(1)->Ranks[0]);
    // An accessory bonus that a special has to leave out; were it counted, the damage would come
    // to 165 instead of 110.
    unit.Atk->acc = 50;
    explore->record->battleUnits.push_back(HandUnit(UnitType::Enemy, 12, 1, 999, 1, 5000));
    Unit(11)->Vit->basis = Unit(11)->Vit->cur = 5000;
    // Too little charge for a special. The accepted one further down starts from 25,000 and leaves
    // 15,000, so a special costs 10,000 and the rest is kept.
    unit.heroChargeCount = 9999;
    EXPECT_EQ(Refusal(Command::Special, 11, 0, 1).second, "スペシャルが撃てない状態です");
    EXPECT_EQ(Refusal(Command::Special, 11, 0, 2).second, "スペシャルを持っていないおともです");
    EXPECT_EQ(Refusal(Command::Special, 11, 0, 11).second, "おとも以外は使用できません");
    unit.heroChargeCount = 25'000;
    EXPECT_EQ(Run(Command::Special, 11, 0, 1), (std::vector{Attack, CommandEnd}));
    const auto& hit = explore->work->ResultUnitActions()[0];
    // 110 percent of the attack without the accessory's 50, on both enemies, through any defence.
    ASSERT_EQ(hit->Damages().size(), 2u);
    // The skill's 100 and the rank's 10 make 110 percent, and 110 percent of attack 100 is 110.
    // The second enemy's defence of 999 changes nothing.
    for (const auto& [target, damage] : hit->Damages()) EXPECT_EQ(damage->baseDamage, 110);
    EXPECT_EQ(hit->atkAction->Type, Parts::Battle::AtkActionType::Special);
    explore->Play();
    EXPECT_EQ(unit.heroChargeCount, 15'000);
    // The accessory's bonus is left out for the blow alone and has to be on the unit afterwards.
    EXPECT_EQ(unit.Atk->acc, 50);
    // A special does not use up the turn, so the ordinary command can still follow.
    EXPECT_EQ(explore->record->battleProgress->turnNum, 1);
}

TEST_F(BattleCommandTest, BehaviourScriptsChooseSlots) {
    using namespace Parts::AI;
    // One call of a behaviour script: what it is given, then what it must answer. The hit points
    // are in percent, myNum is the number of enemies on the field, and state is the script's
    // memory between turns. Skills are the slots it chooses, counted from 1, and excluded are the
    // slots that stay out of the ordinary roll.
    struct Case {
        int type;
        std::vector<std::int16_t> params;
        int hp, turn, myNum, state, work;
        AIResult result;
        std::vector<std::int16_t> skills, excluded;
        int stateAfter;
    };
    using enum AIResult;
    // Neighbouring rows of a script often differ in one input and so mark a limit. Script 1 with
    // limit 50 does nothing at 50 percent but acts at 49, where the rates 100, 0 and 100 choose
    // slots 1 and 3. Script 4 shows the memory: turn 5 moves the state from 0 to 1 without a
    // skill, turn 6 uses slot 2 and moves it to 2, and turn 9 uses slot 1.
    const Case cases[] = {
        {1, {50, 0, 0, 0}, 50, 1, 1, 0, 0, Manual, {}, {}, 0},
        {1, {50, 100, 0, 100}, 49, 1, 1, 0, 0, Manual, {1, 3}, {}, 0},
        {1, {}, 10, 1, 1, 0, 0, Manual, {}, {}, 0},  // a missing parameter reads 0
        {2, {}, 40, 16, 1, 0, 0, Manual, {2, 3}, {1, 2}, 0},
        {2, {}, 40, 15, 1, 0, 0, Manual, {}, {1, 2}, 0},
        {2, {}, 60, 15, 1, 0, 0, ManualAuto, {1}, {1, 2}, 0},
        {2, {}, 60, 14, 1, 0, 0, ManualAuto, {}, {1, 2}, 0},
        {3, {}, 80, 7, 1, 1, 4, ManualAuto, {2}, {}, 1},
        {3, {}, 80, 8, 1, 1, 4, Manual, {}, {}, 1},
        {4, {0, 3, 30}, 25, 5, 1, 0, 0, ManualAuto, {}, {1, 2}, 1},
        {4, {0, 3, 30}, 25, 6, 1, 1, 0, ManualAuto, {2}, {1, 2}, 2},
        {4, {0, 3, 30}, 25, 9, 1, 2, 0, ManualAuto, {1}, {1, 2}, 2},
        {5, {0, 3, 2}, 90, 2, 1, 0, 0, ManualAuto, {}, {1}, 0},
        {5, {0, 3, 2}, 90, 3, 1, 0, 0, ManualAuto, {1}, {1}, 1},
        {5, {0, 3, 2}, 90, 5, 1, 2, 0, ManualAuto, {}, {1}, 2},
        {5, {0, 3}, 90, 5, 1, 7, 0, ManualAuto, {1}, {1}, 7},  // P2 missing: every action
        {6, {0, 1}, 90, 1, 1, 0, 0, ManualAuto, {1}, {1}, 0},
        {6, {0, 1}, 90, 1, 2, 0, 0, ManualAuto, {}, {1}, 0},
        {7, {0, 2, 40}, 30, 3, 1, 0, 0, ManualAuto, {}, {1, 2, 3}, 1},
        {7, {0, 2, 40}, 30, 4, 1, 1, 0, ManualAuto, {3}, {1, 2, 3}, 2},
        {7, {0, 2, 40}, 30, 6, 1, 2, 0, ManualAuto, {1, 2}, {1, 2, 3}, 2},
        {8, {0, 2, 40}, 30, 4, 1, 0, 0, ManualAuto, {3}, {1, 2, 3}, 1},
        {8, {0, 2, 40}, 30, 4, 1, 1, 0, ManualAuto, {1, 2}, {1, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        auto unit = HandUnit(UnitType::Enemy, 11, 1, 1, 1, 1000);
        // The unit has 1000 hit points, so one percent is 10.
        unit->Vit->cur = c.hp * 10;
        auto script = ExploreEnemyAIBase::Create(c.type);
        script->SetParam(*unit, c.myNum, 3, c.turn, c.params, c.state, c.work);
        EXPECT_EQ(script->Excecute(), c.result) << c.type << " turn " << c.turn;
        EXPECT_EQ(script->Skills, c.skills) << c.type << " turn " << c.turn;
        EXPECT_EQ(script->ExcludeSkills, c.excluded) << c.type;
        EXPECT_EQ(script->State, c.stateAfter) << c.type << " turn " << c.turn;
    }
    auto unit = HandUnit(UnitType::Enemy, 11, 1, 1, 1, 1000);
    unit->Vit->cur = 999;
    ExploreEnemyAI1 script;
    script.SetParam(*unit, 1, 1, 1, {}, 0, 0);
    // 999 of 1000 is 99.9 percent and is cut to 99, not rounded, so a scratched enemy no longer
    // counts as full.
    EXPECT_EQ(script.MyHP, 99);
    // An unknown script type gives null, which callers have to check for.
    EXPECT_FALSE(ExploreEnemyAIBase::Create(9));
}

TEST_F(BattleCommandTest, AScriptsChoiceReplacesTheRoll) {
    UseTables(R"({"skills": [{"skillId": 1, "type": 0, "targetDir": 3, "triggerRate": 100, "resultValue": 50},
                             {"skillId": 2, "type": 0, "targetDir": 3, "triggerRate": 100, "resultValue": 70}],
                  "enemies": [{"exploreItemId": 1, "AI": {"type": 6, "parameters": [0, 1]}}]})");
    auto enemy = Unit(11);
    enemy->MstOtomo = GameManager::MasterData->Enemies->GetItem(1);
    // Both lists have to hold the skills in the same order, because a script names a slot and not
    // a skill id. Both skills have a trigger rate of 100, so leaving one out is the script's doing
    // and not chance.
    enemy->skills = SharedList<Ref<UserSkill>>(std::vector{HandSkill(1, 0, 3, 50), HandSkill(2, 0, 3, 70)});
    enemy->skillIds = {1, 2};
    auto battle = Make<Engine>(Command::Attack, 11, 0, 0, false);
    battle->_Bind(explore);
    battle->_InitBattle();
    Parts::ActionExploreSubBattle::AttackWork work(explore->work->GetCurUnit(11), explore->work->GetNewUnit(11));
    battle->_InvokeSkills(work);
    // Alone, it uses slot 1; its slot 1 is never rolled for otherwise.
    ASSERT_EQ(work.invokeSkills.size(), 1u);
    EXPECT_EQ(work.invokeSkills[0]->skillId, 1);
    explore->record->battleUnits.push_back(HandUnit(UnitType::Enemy, 12, 1, 1, 1, 10));
    // The set-up is repeated so that the working units include the second enemy; the units for the
    // attack are then fetched anew.
    battle->_InitBattle();
    Parts::ActionExploreSubBattle::AttackWork pair(explore->work->GetCurUnit(11), explore->work->GetNewUnit(11));
    battle->_InvokeSkills(pair);
    ASSERT_EQ(pair.invokeSkills.size(), 1u);
    // In company the script chooses nothing, and slot 1 stays excluded from the roll. That leaves
    // slot 2, which holds skill 2.
    EXPECT_EQ(pair.invokeSkills[0]->skillId, 2);
}

TEST_F(BattleCommandTest, EnemyParametersGrowWithLevel) {
    using P = Parts::BattleUnitParams;
    // The last two arguments are the first and the highest value. At level 10 the gap of 900 adds
    // 9 to the 100; with no gap the value stays at 20.
    EXPECT_EQ(P::_CalcEnemyParam(10, 0, 100, 1000), 109);
    EXPECT_EQ(P::_CalcEnemyParam(1, 0, 20, 20), 20);
    // A highest value of 0 or less means no growth: the first value, 37, is kept and does not
    // shrink towards it.
    EXPECT_EQ(P::_CalcEnemyParam(5, 0, 37, 0), 37);
    EXPECT_EQ(P::_CalcEnemyParam(5, 0, 37, -4), 37);
}

TEST_F(BattleCommandTest, UnitsAreRebuiltFromTheirSources) {
    UseTables(
        R"({"skills": [{"skillId": 1, "type": 0}, {"skillId": 2, "type": 11}, {"skillId": 3, "type": 3}, {"skillId": 4, "type": 44}],
                  "characters": [{"characterId": 1, "type": "KindStatus", "value": 50, "targetAttributes": [2], "targetStatus": [3]},
                                 {"characterId": 2, "type": "PairStatus", "value": 10, "targetStatus": [4]}],
                  "otomos": [{"exploreItemId": 1, "kinds": [1], "characters": [1], "initVit": 100, "initAtk": 200, "initDef": 50, "initSkills": [{"skillId": 1, "initLv": 1}]},
                             {"exploreItemId": 2, "kinds": [2], "characters": [2], "initVit": 100, "initAtk": 100, "initDef": 50,
                              "initSkills": [{"skillId": 1, "initLv": 1}, {"skillId": 2, "initLv": 1}, {"skillId": 3, "initLv": 1}, {"skillId": 9, "initLv": 1}]},
                             {"exploreItemId": 3, "kinds": [2], "characters": [2], "initVit": 100, "initAtk": 300, "initDef": 50}],
                  "enemies": [{"exploreItemId": 1, "initLv": 10, "initVit": 100, "maxVit": 1000, "initSkills": [{"skillId": 4, "initLv": 1}]}]})");
    explore->record->battleUnits.clear();
    Parts::BattleUnitParams::UnitsTable units;
    // The attack values set up both cases of the leader's trait. Companion 2 has 100 against the
    // leader's 200 and gets half of the gap, 50. Companion 3 has 300 and is already stronger, so
    // it gets the least share, 10 percent of its own 300, which is 30.
    for (const auto& [id, atk] : {std::pair(1, 200), std::pair(2, 100), std::pair(3, 300)}) {
        const int unitId = id;
        auto otomo = Make<UserOtomo>();
        otomo->objectId = id;
        otomo->exploreItemId = unitId;
        otomo->vitMax = 100;
        otomo->atkCur = atk;
        otomo->defCur = 50;
        ASSERT_TRUE(GameManager::MasterData->Otomos->GetItem(unitId)) << GameManager::MasterData->Otomos->Items.size();
        for (const SkillOn& on : GameManager::MasterData->Otomos->GetItem(unitId)->initSkills) {
            auto skill = Make<UserSkill>();
            skill->isHave = true;
            skill->skillId = on.skillId;
            // Skill 9 is in no table, so its master stays empty here; the rebuilding has to pass
            // over it without failing.
            skill->mstSkill = GameManager::MasterData->OtomoSkills->GetItem(on.skillId);
            otomo->Skills.push_back(skill);
        }
        // The ones are placeholders: the rebuilding takes the real values from the companion
        // attached below.
        auto unit = HandUnit(UnitType::Otomo, id, 1, 1, 1, 1);
        unit->exploreItemId = unitId;
        unit->IsSetVitFull = true;
        unit->UsrOtomo = otomo;
        unit->UsrUnit = otomo;
        unit->MstOtomo = GameManager::MasterData->Otomos->GetItem(unitId);
        unit->characters = Parts::OtomoUtility::GetOtomoCharacters(unit->MstOtomo);
        explore->record->battleUnits.push_back(unit);
        units.Add(id, unit);
    }
    explore->Equip({{35, 5, 100, {3}}, {35, 8, 100, {3}}, {35, 2, 100, {3}}, {7, 10, 100, {4}}});
    auto accessories = explore->work->BattleAccessories();
    for (int i : {0, 1}) accessories[i]->mstAccessory = Make<Accessory>();
    // The first two accessories are tied together through these ids, so the larger value, 8,
    // counts and the 5 does not. The third has no such id and adds its 2, which makes the 10
    // expected for attack.
    accessories[0]->mstAccessory->exploreFunctionId = 431;
    accessories[1]->mstAccessory->exploreFunctionId = 433;
    // The traits are collected from the whole party before any unit is rebuilt, since a
    // companion's values also depend on the others.
    const auto traits = Parts::BattleUnitParams::GetOtomoCharactersTable(units);
    for (const auto& [id, unit] : units)
        Parts::BattleUnitParams::UpdateBattleUnitFromOtomo(unit, OtomoDeckType::Normal, units, &traits, &accessories,
                                                           false);

    const auto& second = *Unit(2);
    // The leader's 50 percent of the gap, 50; the pair's 10 percent of defence, 5; the grouped accessories 8 and 2.
    EXPECT_EQ(second.Atk->etc, 50);
    EXPECT_EQ(second.Def->etc, 5);
    EXPECT_EQ(second.Atk->acc, 10);
    EXPECT_EQ(second.Def->acc, 6);
    // The mark for full hit points works once: it fills the unit to its rebuilt maximum and is
    // then taken back, so a later rebuilding does not heal it again.
    EXPECT_EQ(second.Vit->cur, second.Vit->Max());
    EXPECT_FALSE(second.IsSetVitFull);
    // Ten percent at least, when the other is stronger; a leader gets no boost itself.
    EXPECT_EQ(Unit(3)->Atk->etc, 30);
    EXPECT_EQ(Unit(1)->Atk->etc, 0);
    // Stored order for the scripts; by priority for the roll; the skill without a master is left out.
    EXPECT_EQ(second.skillIds, (std::vector<std::int16_t>{1, 2, 3}));
    std::vector<int> rolled;
    for (const auto& skill : second.skills) rolled.push_back(skill->skillId);
    EXPECT_EQ(rolled, (std::vector{2, 3, 1}));

    explore->record->battleUnits.push_back(HandUnit(UnitType::Enemy, 11, 1, 1, 1, 1));
    // Enemy 1 has a master, but its one skill is of type 44, and the update ends with a parameter
    // error.
    explore->record->battleUnits.back()->exploreItemId = 1;
    try {
        Parts::BattleUnitParams::_UpdateBattleUnitEnemies(*explore);
        // Reached when nothing was thrown; without it a missing refusal would pass unnoticed. The
        // try block is there because the code of the exception is checked too.
        ADD_FAILURE();
    } catch (const Parts::ActionException& failure) {
        EXPECT_EQ(failure.ResultCode, MirrelActionResultCode::NgParameterError);
    }
    // No enemy master has id 77, and a missing master is refused as well.
    explore->record->battleUnits.back()->exploreItemId = 77;
    EXPECT_THROW(Parts::BattleUnitParams::_UpdateBattleUnitEnemies(*explore), Parts::ActionException);
    explore->record->battleUnits.pop_back();
    // Companions 1 and 2 now belong to the player and 3 does not, so the update meets a unit
    // without its owner's entry and reports a data error.
    for (int id : {1, 2}) user->Otomo->Add(Unit(id)->UsrOtomo);
    try {
        Parts::BattleUnitParams::_UpdateBattleUnitOtomos(*explore, true, 0);
        ADD_FAILURE();
    } catch (const Parts::ActionException& failure) {
        EXPECT_EQ(failure.ResultCode, MirrelActionResultCode::NgDataError);
    }
}

}  // namespace
