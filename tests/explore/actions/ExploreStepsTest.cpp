// The explore steps' rules, with small masters and canned replies: what each sends, and what it takes from a reply.

#include "common/Localize.h"
#include "data/master/Enemy.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/master/Otomo.h"
#include "data/response/ExploreRecords.h"
#include "data/user/UserExplore.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "explore/actions/ActionExplore.h"
#include "explore/actions/ActionExploreSubMove.h"
#include "explore/battle/BattleRecords.h"
#include "support/ActionTest.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using Code = MirrelActionResultCode;
using State = ExploreTreasureState;

// One small world that the tests in this class share. Items 11 to 15 carry isQuantity and item 16
// does not; 20 and 21 have a sale price of 30 and 12, and 22 has none. Catching enemy 101 yields
// item 30, while 102 cannot be caught. Check point 1 has two areas, the first with three events, a
// chest, a fight and a message, so the end of an area and the end of the check point can be told
// apart. The expected texts below repeat these numbers, so change both together.
constexpr auto Tables = R"({
    "items": [
        {"farmItemId": 11, "Attribute": {"isQuantity": true}, "use": {"isExplore": true, "type": "RecoveryHpFixed", "value": 30}},
        {"farmItemId": 12, "Attribute": {"isQuantity": true}, "use": {"isExplore": true, "type": "Trapping"}},
        {"farmItemId": 13, "Attribute": {"isQuantity": true}, "use": {"isExplore": true, "type": "ExploreEscape"}},
        {"farmItemId": 14, "Attribute": {"isQuantity": true}, "use": {"isExplore": true, "type": "BattleAndExploreEscape"}},
        {"farmItemId": 15, "Attribute": {"isQuantity": true}, "use": {"isExplore": true, "type": "BattleAttack"}},
        {"farmItemId": 16, "use": {"isExplore": true, "type": "RecoveryHpFixed", "value": 30}},
        {"farmItemId": 20, "Market": {"addDeny": 30}},
        {"farmItemId": 21, "Market": {"addDeny": 12}},
        {"farmItemId": 22},
        {"farmItemId": 30}
    ],
    "oceans": [{"oceanId": 1, "type": "Normal", "Islands": [{"islandId": 1, "CheckPoints": [{"checkpointId": 1, "useEp": 3, "Areas": [
        {"areaId": 1, "no": 1, "Events": [{"eventId": 1, "patternId": 1, "no": 1}, {"eventId": 2, "patternId": 2, "no": 2},
                                          {"eventId": 3, "patternId": 3, "no": 3}]},
        {"areaId": 2, "no": 2, "Events": [{"eventId": 4, "patternId": 2, "no": 1}]}]}]}]}],
    "eventPatterns": [
        {"patternId": 1, "Events": [{"eventId": 1, "type": "Treasure", "rate": 100, "text": "A chest"}]},
        {"patternId": 2, "Events": [{"eventId": 2, "type": "Battle", "rate": 100, "text": "A fight"}]},
        {"patternId": 3, "Events": [{"eventId": 3, "type": "Message", "rate": 100, "text": "Wind"}]}
    ],
    "parties": [{"partyId": 1, "partyGroupId": 1, "rate": 100, "unitIds": [101]}],
    "otomos": [{"exploreItemId": 1, "initVit": 100, "maxVit": 100}],
    "enemies": [{"exploreItemId": 101, "isCapture": true, "eneFarmItemId": 30, "initVit": 10, "maxVit": 10},
                {"exploreItemId": 102, "initVit": 10, "maxVit": 10}]
})";

// Puts a player with one companion at the start of check point 1. A test queues a step on the
// facade, Run executes it against the answers given to the server, and the test then reads the
// explore data through em or the fields that were sent.
class ExploreStepsTest : public Testing::ActionTest {
public:
    // The order matters: em has to be set before Unit is called, because Unit appends to em's
    // units. The player that ResetPlayer makes has to own object id 8, since its entry is used
    // here without a check; it is tied to master 1, the one companion in the tables.
    ExploreStepsTest() {
        Testing::GameDataTest::UseTables(Tables);
        ResetPlayer();
        em = facade->ExMan();
        em->ExProgress->oceanId = em->ExProgress->islandId = em->ExProgress->checkPointId = 1;
        em->ExProgress->areaId = em->ExProgress->areaOrder = 1;
        em->ExProgress->isExplore = true;
        companion = Unit(UnitType::Otomo, 8, 1);
        User().Otomo->GetOtomo(8)->exploreItemId = 1;
        User().Otomo->GetOtomo(8)->MItem = GameManager::MasterData->Otomos->GetItem(1);
    }
    ~ExploreStepsTest() override { facade->ClearExploreData(); }

    // Adds a unit at 60 of 100 hit points straight to the running explore, so the next step
    // already sees it. The 60 comes back in the battle report as vit_cur. An enemy defaults to the
    // catchable master 101, and its index is the number a continued battle reports it by, so units
    // standing together are given different ones.
    Ref<UserBattleOtomo> Unit(UnitType type, int objectId, int exploreItemId = 101, int index = 1) const {
        const auto unit = Make<UserBattleOtomo>();
        unit->unitType = type;
        unit->objectId = objectId;
        unit->exploreItemId = exploreItemId;
        unit->index = static_cast<std::uint8_t>(index);
        unit->Vit->basis = 100;
        unit->Vit->SetCur(60);
        em->Units.push_back(unit);
        return unit;
    }
    // Requests left over from earlier runs are dropped first, so a following WasSent speaks of
    // this run alone.
    Ref<MirrelActionResult> Run() {
        server.TakeRequests();
        return Execute(facade)->Result;
    }
    // The JSON of the last command's field.
    std::string Sent(const std::string& field) {
        const std::string fields = LastFields();
        const auto at = fields.find(field + "=");
        if (at == std::string::npos) return {};
        const auto end = fields.find(" check_data", at);
        return fields.substr(at + field.size() + 1, end == std::string::npos ? std::string::npos : end - at);
    }
    // Takes the waiting requests in order to look at them, so ask once per run.
    bool WasSent() { return !server.TakeRequests().empty(); }
    // Each call makes a new asset, numbered from 101 upwards, so owning the same item twice gives
    // two separate stacks rather than a bigger one.
    Ref<UserFarmItem> Own(int farmItemId, int quantity = 1) {
        return Put(*User().Farm, ++lastAssetId, farmItemId, quantity);
    }

    int lastAssetId = 100;

    const Ref<ActionExplore> facade = Make<ActionExplore>();
    // Empty until the constructor's body fills it, unlike the facade, which exists before the body
    // runs.
    Ref<ActionExplore::ExploreManager> em;
    Ref<UserBattleOtomo> companion;
};

TEST_F(ExploreStepsTest, ServerCodesAndImportedProgress) {
    // Several server codes may end in one result: both 11012 and 11022 become NgTimeLimit.
    const std::pair<int, Code> codes[] = {{11012, Code::NgTimeLimit},
                                          {11014, Code::NgOtomoNotFound},
                                          {11022, Code::NgTimeLimit},
                                          {11024, Code::NgRaidSubjugated},
                                          {11016, Code::NgServerError}};
    for (const auto& [server, result] : codes) EXPECT_EQ(ActionExplore::ExcahngeServerResponseCode(server), result);

    // The reply names check point 0, so the import has to switch off the explore that the fixture
    // had switched on, and deck 0 has to become the unknown deck. The six treasures pair both
    // states with goods that can and cannot be sold.
    const auto progress = FromJson<Response::UserExploreProgress>(
        R"({"ocean_id": 3, "island_id": 1, "checkpoint_id": 0, "deck_no": 0, "treasure_info": [
            {"type": 1, "value": 22, "quantity": 1, "state": 0}, {"type": 1, "value": 20, "quantity": 1, "state": 0},
            {"type": 1, "value": 20, "quantity": 1, "state": 1}, {"type": 3, "value": 50, "quantity": 1, "state": 1},
            {"type": 3, "value": 50, "quantity": 1, "state": 0}, {"type": 1, "value": 999, "quantity": 1, "state": 0}]})");
    facade->ImportUserExplore(progress);
    EXPECT_FALSE(em->ExProgress->isExplore);
    EXPECT_EQ(em->ExProgress->deckNo, OtomoDeckNoType::Unkown);
    std::vector<State> states;
    for (const auto& item : em->ExProgress->treasures) states.push_back(item->state);
    // In order: item 22 has no price, so it is NotSale; item 20 has one and is Normal, or Post
    // with state 1; type 3 cannot be sold, which gives NotSaleAndPost with state 1 and NotSale
    // with state 0. Item 999 is in no table and counts as not for sale instead of failing the
    // import.
    EXPECT_EQ(states, (std::vector{State::NotSale, State::Normal, State::Post, State::NotSaleAndPost, State::NotSale,
                                   State::NotSale}));
}

TEST_F(ExploreStepsTest, ItemsUsedCaptureAndTheWayBackToTheFarm) {
    // Capture asks for one enemy standing, that can be caught, and a trap.
    const auto pup = Unit(UnitType::Enemy, 20);
    // Enemy 102 has no isCapture. While both stand the answer is no, and once this one is down it
    // is still no until a trap is owned.
    const auto crab = Unit(UnitType::Enemy, 21, 102, 2);
    EXPECT_FALSE(facade->IsBattleCapture());
    crab->SetCondition(OtomoCondition::Weak);
    EXPECT_FALSE(facade->IsBattleCapture());
    Own(12);
    EXPECT_TRUE(facade->IsBattleCapture());
    // The trap is still in the farm, but now the one left standing is 102, which cannot be caught,
    // so owning a trap is not enough.
    pup->SetCondition(OtomoCondition::Weak);
    crab->SetCondition(OtomoCondition::Good);
    EXPECT_FALSE(facade->IsBattleCapture());

    using Kind = ExploreItemUseTargetType;
    // The kind follows from the item's use type: recovery aims at a companion, an attack at an
    // enemy, traps and escapes at nothing. Item 20 has no use at all and gives Unkown.
    const std::pair<int, Kind> kinds[] = {
        {11, Kind::ToOtomo}, {12, Kind::NoTarget}, {13, Kind::NoTarget}, {15, Kind::ToEnemy}, {20, Kind::Unkown}};
    for (const auto& [item, kind] : kinds) EXPECT_EQ(ActionExplore::GetExploreItemUseType(Own(item)), kind) << item;

    // Three uses of one stack of five are merged into a single entry with quantity 3, not listed
    // as three entries.
    const auto herb = Own(11, 5);
    for (int i = 0; i < 3; ++i) facade->AddUseItem(herb);
    ASSERT_EQ(em->UseItems.size(), 1u);
    EXPECT_EQ(em->UseItems.front()->quantity, 3);
    // Item 16 has no isQuantity and one piece is owned: its first use is accepted and the second
    // throws at the call itself, not later in the run.
    const auto amulet = Own(16);
    facade->AddUseItem(amulet);
    EXPECT_THROW(facade->AddUseItem(amulet), ActionException);

    // Hit points boosted by an accessory go home as the same share of the companion's own maximum.
    const auto otomo = FromJson<UserOtomo>(R"({"objectId": 8, "vitMax": 100, "vitCur": 100})");
    // The accessory's 20 raises the maximum from 100 to 120, so 60 points are one half, and one
    // half of the companion's own 100 is the 50 expected below. Copying the 60 over unchanged
    // would heal it on the way home.
    companion->UsrOtomo = otomo;
    companion->Vit->acc = 20;
    companion->Vit->SetCur(60);
    companion->SetCondition(OtomoCondition::Weak);
    facade->ExploreToFarm();
    EXPECT_EQ(otomo->vitCur, 50);
    EXPECT_EQ(otomo->condition, OtomoCondition::Weak);
    // Going home also ends the readiness of the explore data, so a new voyage has to prepare it
    // again.
    EXPECT_FALSE(facade->IsReady());
}

TEST_F(ExploreStepsTest, AMoveKeepsItsEventsAndItsRecoveries) {
    // The reply mixes what the import has to sort out: a chest, an event of type 102, flags that
    // belong to the whole move, and recoveries for object 99, which is no unit of this explore.
    server.Answer("sm_explore_move.php", R"({"explore_progress": {"ocean_id": 1, "island_id": 1, "checkpoint_id": 1,
        "area_id": 1, "area_order": 1, "event_order": 3}, "explore_events": [
        {"event_id": 1, "event_type": 3, "event_order": 1, "treasure_box": {"type": 1, "value": 20, "quantity": 2}},
        {"event_id": 3, "event_type": 102, "event_order": 2}, {"event_id": 3, "event_type": 2, "event_order": 3}],
        "is_area_clear": true, "is_checkpoint_clear": true, "is_vit_recovery": true,
        "vit_recoveries": [{"object_id": 8, "recoveries": [10, 25]}, {"object_id": 99, "recoveries": [1, 2, 3]}]})");
    facade->Go();
    ASSERT_TRUE(Run()->IsOk());
    const auto& moves = em->Moves;
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0]->TreasureBox->quantity, 2);
    // Event 3 is the message "Wind" in the tables, but the reply gives it type 102, so the move
    // shows this fixed sentence with type RaidUnkown instead of the master's own text.
    EXPECT_EQ(moves[1]->EventData->text, Localize("レイドボスが去ったあとのようだ・・・"));
    EXPECT_EQ(moves[1]->EventData->type, Master::EventPattern::Type::RaidUnkown);
    // The master's area still has its three events: the replacement event is kept with the move
    // and must not be added to the shared master data.
    EXPECT_EQ(facade->GetMstCheckPoint()->Areas.at(0)->Events.size(), 3u);
    // The clear flags come once for the whole reply and are put on the last move, so the player is
    // not told of a clear before walking through the earlier events.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(moves[i]->isAreaClear || moves[i]->isCheckPointClear);
    EXPECT_TRUE(moves[2]->isAreaClear && moves[2]->isCheckPointClear);
    EXPECT_EQ(facade->GetStartSkipType(), ExploreStartSkipType::Clear);
    // Recovery values are dealt out one per move: the companion's first, 10, to move 0 and the
    // second, 25, to move 1. Move 2 has none left, and the third value of unknown object 99 does
    // not create one.
    EXPECT_EQ(moves[0]->vitRecoveries->at(0)->vit, 10);
    EXPECT_EQ(moves[1]->vitRecoveries->at(0)->vit, 25);
    EXPECT_FALSE(moves[2]->vitRecoveries);
    // The values are hit points after the recovery, not amounts to add: the companion ends at the
    // last one, 25, where adding would have given 60 + 10 + 25 = 95.
    EXPECT_EQ(companion->Vit->Cur(), 25);
    EXPECT_EQ(facade->MoveReset(), moves[0]);

    // A move that meets nothing records no event, and no raid boss.
    em->ExProgress->startSkipType = ExploreStartSkipType::None;
    // The skip type was put back to None just before, so the Clear expected at the end has to come
    // from this reply, even though it brings no events.
    server.Answer("sm_explore_move.php",
                  R"({"is_checkpoint_clear": true, "raidboss_data": {"member_raid_boss_data_id": 4}})");
    facade->Go();
    ASSERT_TRUE(Run()->IsOk());
    EXPECT_TRUE(em->Moves.empty());
    // With no moves recorded the current move is null, and callers have to expect that.
    EXPECT_FALSE(facade->MoveCur());
    EXPECT_FALSE(facade->GetRaidboss());
    EXPECT_EQ(facade->GetStartSkipType(), ExploreStartSkipType::Clear);
}

TEST_F(ExploreStepsTest, BattleInIsCheckedBeforeItIsSent) {
    // Event 1 is the chest, so no battle can begin here and the step is refused.
    em->ExProgress->latestEventId = 1;
    facade->BattleApproach();
    EXPECT_EQ(Run()->Message, Localize("この位置で戦闘開始は呼べません"));
    // The position is still wrong, yet the message changes: a battle under way, marked by a party
    // id other than 0, is checked before the position.
    em->BtProgress->enemyPartyId = 5;
    facade->BattleApproach();
    const auto result = Run();
    EXPECT_EQ(std::pair(result->Message, result->ResponseCode), std::pair(Localize("既に戦闘中です"), -1));
    EXPECT_FALSE(WasSent());

    // An avoided battle brings no enemies.
    em->BtProgress->enemyPartyId = 0;
    em->ExProgress->latestEventId = 2;
    server.Answer("sm_explore_battle_in.php",
                  R"({"explore_battle_progress": {"is_battle": false, "is_area_clear": true},
        "explore_enemies": [{"object_id": 20, "explore_item_id": 101}]})");
    facade->BattleAvoid();
    ASSERT_TRUE(Run()->IsOk());
    EXPECT_TRUE(facade->GetEnemyUnits().empty());
    // Avoiding drops the enemies of the reply but still takes its progress, here the cleared area.
    EXPECT_TRUE(em->BtProgress->isAreaClear);
    EXPECT_EQ(LastFields().find("battle_select=2") != std::string::npos, true);

    // Commands find their units by id: an enemy that shares one, with another or with a companion, breaks the reply.
    for (const char* enemies :
         {R"([{"object_id": 20, "explore_item_id": 101}, {"object_id": 20, "explore_item_id": 101}])",
          R"([{"object_id": 8, "explore_item_id": 101}])"}) {
        // Each round has to begin outside a battle and at the fight, event 2. Otherwise the step
        // would be refused before the reply was read, and the test would pass for the wrong
        // reason.
        em->BtProgress->enemyPartyId = 0;
        em->ExProgress->latestEventId = 1;
        em->ExProgress->latestEventId = 2;
        server.Answer(
            "sm_explore_battle_in.php",
            fmt::format(R"({{"explore_battle_progress": {{"is_battle": true}}, "explore_enemies": {}}})", enemies));
        facade->BattleApproach();
        EXPECT_FALSE(Run()->IsOk()) << enemies;
        EXPECT_TRUE(facade->GetEnemyUnits().empty()) << enemies;
    }
}

TEST_F(ExploreStepsTest, WhatABattleOutReports) {
    em->BtProgress->enemyPartyId = 1;
    em->BtProgress->battleResult = BattleResultState::Win;
    // Two fallen enemies of one master: the report lists a master id per fallen unit and keeps
    // repeats, hence [102,102]. The third enemy, 22, is still standing and is left out.
    for (int i = 0; i < 2; ++i) Unit(UnitType::Enemy, 20 + i, 102, 1 + i)->SetCondition(OtomoCondition::Weak);
    Unit(UnitType::Enemy, 22, 101, 3);
    server.Answer("sm_explore_battle_out.php", "{}");
    facade->BattleResult();
    const auto out = Run();
    ASSERT_TRUE(out->IsOk()) << out->Message;
    const auto plain = LastFields();
    EXPECT_NE(plain.find(R"("use_items":[],"add_items":[],"down_enemies":[102,102],"check_data":{})"),
              std::string::npos)
        << plain;
    EXPECT_NE(plain.find(R"("update_otomos":[{"object_id":8,"vit_cur":60,)"), std::string::npos) << plain;
    // A reported battle removes its enemies, so the next part has to add new ones and set the
    // party id again.
    EXPECT_TRUE(facade->GetEnemyUnits().empty());

    // A caught enemy is the one left standing; a used item is always reported as deleted with 11.
    em->BtProgress->enemyPartyId = 1;
    Unit(UnitType::Enemy, 20, 102, 1)->SetCondition(OtomoCondition::Weak);
    Unit(UnitType::Enemy, 21, 101, 2);
    // The capture is read from the battle's action records. With this one present, the standing
    // enemy 101 is reported through its eneFarmItemId, 30, as an added item and not as a fallen
    // enemy.
    em->BattleWork->AddResultUnitAction(
        em->BattleWork->CreateResultUnitActionInstance(Battle::ActionType::CaptureSuccess));
    facade->AddUseItem(Own(12));
    facade->BattleResult();
    ASSERT_TRUE(Run()->IsOk());
    const auto caught = LastFields();
    EXPECT_NE(caught.find(R"("add_items":[{"type":1,"quantity":1,"value":30}],"down_enemies":[102])"),
              std::string::npos)
        << caught;
    EXPECT_NE(caught.find(R"("quantity":1,"deleted_flg":11,)"), std::string::npos) << caught;

    // Enemies name themselves by their number when a lost battle goes on.
    em->BtProgress->enemyPartyId = 1;
    // Object id 40 and index 3 differ on purpose: the report has to show 3.
    Unit(UnitType::Enemy, 40, 101, 3);
    server.Answer("sm_explore_battle_continue.php", "{}");
    facade->BattleContinue();
    ASSERT_TRUE(Run()->IsOk());
    EXPECT_NE(LastFields().find(R"("update_enemies":[{"object_id":3,)"), std::string::npos);
}

TEST_F(ExploreStepsTest, TheWayOutAndItsSale) {
    server.Answer("sm_explore_exit.php", "{}");
    server.Answer("sm_explore_retire.php", "{}");
    server.Answer("sm_explore_use_item.php", "{}");

    // An escape item leaves from the middle of an area, but clears no check point.
    facade->AddUseItem(Own(13));
    // The check happens before sending, and the escape item stays in the list after this refusal,
    // so the return that follows can still use it.
    facade->ClearExplore();
    EXPECT_EQ(Run()->Message, Localize("アイテム使用でのチェックポイントクリアはできません"));
    facade->ReturnExplore();
    ASSERT_TRUE(Run()->IsOk());
    EXPECT_NE(LastFields().find(R"("update_otomos":[],)"), std::string::npos);
    EXPECT_NE(LastFields().find(R"("sell_item":{"deny":0,"items":[]})"), std::string::npos);

    // Without one, the position decides; two sold items add up their prices.
    em->ExProgress->isExplore = true;
    // The earlier exit used up the escape item and ended the explore, which is why isExplore was
    // set again. Standing before the last event of the area, the player may not leave.
    facade->ReturnExplore();
    EXPECT_EQ(Run()->Message, Localize("エリアクリア条件外の位置です"));
    // Event 3 is the last of area 1, but area 2 is still to come: good enough for returning, too
    // early for clearing the check point.
    em->ExProgress->eventOrder = 3;
    facade->ClearExplore();
    EXPECT_EQ(Run()->ResultCode, Code::NgNotMached);
    const auto shell = Make<ExploreTreasureItem>(DataType::Farm, 3, 20);
    const auto pearl = Make<ExploreTreasureItem>(DataType::Farm, 1, 21);
    // Currency is not goods, so the sale is refused at the call. The queue is emptied afterwards
    // so that nothing of the refused call reaches the next run.
    EXPECT_THROW(facade->SellItem({Make<ExploreTreasureItem>(DataType::Deny, 1, 50)}), ActionException);
    facade->SubActions.clear();
    facade->SellItem({shell, pearl});
    facade->AddUseItem(Own(11));
    facade->AddUseItem(Own(14));
    facade->ReturnExplore();
    ASSERT_TRUE(Run()->IsOk());
    // The price is 30 + 12 = 42; the three shells do not multiply theirs. An entry such as 1_20_3
    // is type, value and quantity.
    EXPECT_NE(LastFields().find(R"("sell_item":{"deny":42,"items":["1_20_3","1_21_1"]})"), std::string::npos)
        << LastFields();
    // The companion is reported this time because a recovery item was used too; with the escape
    // item alone the list was empty.
    EXPECT_NE(LastFields().find(R"("update_otomos":[{"object_id":8,)"), std::string::npos);
    EXPECT_TRUE(em->Sells.empty());

    // A report with only an escape item sends nothing and keeps it for the exit.
    em->ExProgress->isExplore = true;
    facade->AddUseItem(Own(13));
    facade->UseItemEnd();
    ASSERT_TRUE(Run()->IsOk());
    EXPECT_FALSE(WasSent());
    EXPECT_EQ(em->UseItems.size(), 1u);

    // A retire outside a battle reports no companion; in one, every one.
    facade->Retire();
    ASSERT_TRUE(Run()->IsOk());
    EXPECT_NE(LastFields().find(R"("update_otomos":[],)"), std::string::npos);
    em->BtProgress->isBattle = true;
    facade->Retire();
    ASSERT_TRUE(Run()->IsOk());
    EXPECT_NE(LastFields().find(R"("update_otomos":[{"object_id":8,)"), std::string::npos);
}

TEST_F(ExploreStepsTest, AUnitWithoutItsMasterEndsTheRunWithADataError) {
    companion->exploreItemId = 777;
    em->LockProcess();
    // This step comes first in the queue and fails on master 777, so the move queued behind it
    // must not be sent. The rest of the queue has to go and the process lock has to open again, or
    // later steps would find old work and a closed lock.
    facade->UpdateOtomoParams(true, false, false);
    facade->Go();
    const auto result = Run();
    EXPECT_EQ(result->ResultCode, Code::NgDataError);
    EXPECT_THAT(server.TakeRequests(), testing::Not(testing::Contains("sm_explore_move.php")));
    EXPECT_TRUE(facade->SubActions.empty());
    EXPECT_FALSE(em->IsProcess);
}

TEST_F(ExploreStepsTest, ArgumentErrorsFailTheExecute) {
    GameManager::SetVolatilityData<std::int16_t>(ActionExplore::VolatilityKeyContinueExplore, 120);
    server.Answer("sm_explore_start.php", Refusal(1450));
    facade->StartExplore(0, 0, 0);
    EXPECT_EQ(Run()->ResponseCode, 1450);
    // Check point 120 is in no lookup: the resume asks for -1, and no deck.
    EXPECT_EQ(LastFields(), "svkey=K checkpoint_id=-1");

    // A bad argument does not throw at the call. The step takes the process lock as usual, and the
    // run then fails with the message and releases the lock.
    facade->BattleUseItem(424242, 20, 0);
    EXPECT_TRUE(em->IsProcess);
    EXPECT_EQ(Run()->Message, Localize("指定アイテムは倉庫に存在しません"));
    EXPECT_FALSE(em->IsProcess);
    // An attack item needs a battle, so using it while exploring is refused. In the battle call
    // that follows, the same kind of item is refused for another reason: target 0 names no one.
    facade->UseItem(Own(15)->assetId, 20);
    EXPECT_EQ(Run()->Message, Localize("指定アイテムは戦闘で使用するアイテムです"));
    facade->BattleUseItem(Own(15)->assetId, 0, 0);
    EXPECT_EQ(Run()->Message, Localize("ターゲット指定がありません"));
}

}  // namespace

namespace {

// The game against a server that lies about a voyage: the player sees the usual error dialog with a plain
// sentence, and what was wrong goes to the log.
struct HostileServerVoyage : ExploreStepsTest {
    // Event 2 is the fight, so a battle may begin and the reply is really read. The receiver keeps
    // warnings alone, which leaves other log lines out of the checks.
    HostileServerVoyage() {
        em->ExProgress->latestEventId = 2;
        Log::SetEnabled(true);  // the game switches it off as it starts
        receiver = Log::AddReceiver([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
    }
    // The receiver writes into this object's list, so it has to stop before the members are
    // destroyed.
    ~HostileServerVoyage() override { receiver->Stop(); }

    // Builds a reply with the given number of enemies. Object ids run from 30 without repeats, so
    // a refusal is not caused by a shared id; the numbers go round from 1 to 5, the sixth enemy
    // getting 1 again.
    void AnswerBattle(int enemyCount, int exploreItemId = 101) {
        std::string enemies;
        for (int i = 0; i < enemyCount; ++i)
            enemies += fmt::format(R"({}{{"object_id": {}, "explore_item_id": {}, "no": {}}})", i ? "," : "", 30 + i,
                                   exploreItemId, i % 5 + 1);
        server.Answer("sm_explore_battle_in.php",
                      R"({"explore_battle_progress": {"is_battle": true, "enemy_party_id": 1}, "explore_enemies": [)" +
                          enemies + "]}");
    }

    Ref<Job> receiver;
    std::vector<std::string> warnings;
};

// So many foes left the player on the beach, with neither a battle nor a word, while the field made room for them.
TEST_F(HostileServerVoyage, ABattleOfMoreFoesThanTheFieldHoldsEndsTheStep) {
    AnswerBattle(20'000);
    facade->BattleApproach();
    const auto result = Run();
    EXPECT_EQ(result->ResultCode, Code::NgDataError);
    EXPECT_EQ(result->Message, Localize("通信データが不正です"));
    // The count goes to the log, while the player's message stays the general one.
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("20000 enemies")));
    EXPECT_TRUE(facade->GetEnemyUnits().empty());
    EXPECT_FALSE(em->BtProgress->isBattle) << "nothing of the reply is taken";

    // A proper reply of five must work right after the refused one. If the refused reply's party
    // id had been kept, this step would be stopped as a battle already under way.
    AnswerBattle(5);
    facade->BattleApproach();
    ASSERT_TRUE(Run()->IsOk());
    EXPECT_EQ(CountOf(facade->GetEnemyUnits()), 5);
}

TEST_F(HostileServerVoyage, AFoeThatNoTableKnowsIsAPlainSentenceForThePlayer) {
    // The enemy's id is in no table. Only the log names it; the player reads the same sentence as
    // for too many enemies.
    AnswerBattle(1, 999'999);
    facade->BattleApproach();
    const auto result = Run();
    EXPECT_EQ(result->ResultCode, Code::NgDataError);
    EXPECT_EQ(result->Message, Localize("通信データが不正です"));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("explore_item_id=999999")));
}

}  // namespace
