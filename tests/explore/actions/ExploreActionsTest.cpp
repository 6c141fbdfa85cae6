// The explore family against the stand-in, with a new player of the sample game.

#include "explore/actions/ActionExplore.h"

#include "actions/UserDataActions.h"
#include "actions/farm/ServerFarmActions.h"
#include "common/Localize.h"
#include "data/master/Enemy.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "explore/actions/ActionExploreSubStart.h"
#include "explore/battle/BattleRecords.h"
#include "platform/base/Random.h"
#include "support/StandInPlayerTest.h"

namespace {

using namespace MrlApp;
using Code = MirrelActionResultCode;
using EventType = Master::EventPattern::Type;
using ExploreSub::ActionExploreSubStart;

constexpr int Beach = 1, Thicket = 2, Cave = 3, Herb = 8001, Jellyfish = 303, CatchingSeed = 7;

class ExploreActionsTest : public Testing::StandInPlayerTest {
public:
    ExploreActionsTest() {
        SetUpOnServer("ep 50");
        SetUpOnServer("gems 20");
    }
    ~ExploreActionsTest() override { facade->ClearExploreData(); }

    // Runs what was queued.
    Ref<MirrelActionResult> Execute() {
        const auto operation = facade->ASyncExecute();
        Finish(operation);
        return operation->Result;
    }
    void ExpectOk() {
        const auto result = Execute();
        EXPECT_EQ(result->ResultCode, Code::Ok) << result->Message;
    }
    int Ep() const { return user->Profile->EpCur(); }
    std::string LastCommand() { return standIn.Control("last"); }

    void Start(int checkPoint = Beach) {
        facade->Initialize();
        facade->StartExplore(checkPoint, 1, 0);
        ExpectOk();
        ASSERT_TRUE(facade->IsReady());
    }
    // Walks to the next battle and meets it.
    void ToBattle() {
        facade->Go();
        ExpectOk();
        ASSERT_TRUE(facade->MoveCur());
        facade->BattleApproach();
        ExpectOk();
        ASSERT_TRUE(facade->GetUserBattleProgress()->isBattle);
    }
    // What the engine leaves at a battle's end, for the steps that report it.
    void EndBattle(BattleResultState outcome) {
        for (const auto& unit : facade->GetEnemyUnits()) {
            if (outcome == BattleResultState::Win) unit->SetCondition(OtomoCondition::Weak);
        }
        for (const auto& unit : facade->GetOtomoUnits()) {
            if (outcome == BattleResultState::Lose) unit->Vit->SetCur(0);
        }
        facade->GetUserBattleProgress()->battleResult = outcome;
    }

    // Plays a command and the scene's part of it: every record applied in order. Gives the last record's kind.
    Battle::ActionType Play() {
        ExpectOk();
        const auto records = facade->GetBattleActions();
        for (const auto& record : records) record->UpdateBattle();
        return records.empty() ? Battle::ActionType::None : records.back()->actionType;
    }
    // Attacks the first enemy standing until the battle is decided, within the turn limit.
    Battle::ActionType Fight() {
        for (int turn = 0; turn < MaxTurns; ++turn) {
            const auto enemies = facade->GetEnemyUnits();
            const auto standing = std::ranges::find_if(
                enemies, [](const auto& enemy) { return !enemy->Condition->IsCondition(OtomoCondition::Weak); });
            if (standing == enemies.end()) break;
            facade->BattleAttack(0, (*standing)->objectId);
            const auto outcome = Play();
            if (ToInt(outcome) > ToInt(Battle::ActionType::CommandEnd)) return outcome;
        }
        return Battle::ActionType::None;
    }
    // A warehouse item of that use, given by the stand-in; null when the masters have none.
    Ref<UserFarmItem> GiveItemOfUse(Master::FarmItemUseType type) {
        for (const auto& item : GameManager::MasterData->FarmItems->Items) {
            const auto use = item ? GameManager::MasterData->FarmItemUses->GetItem(item->Info.farmItemUseId) : nullptr;
            if (!use || !use->isExplore || use->type != type) continue;
            SetUpOnServer(fmt::format("give {}", item->farmItemId));
            return user->Farm->GetWarehouseItemByFarmItemId(item->farmItemId);
        }
        return nullptr;
    }

    static constexpr int MaxTurns = 60;

    const Ref<ActionExplore> facade = Make<ActionExplore>(GameManager::UserData->Profile);
};

TEST_F(ExploreActionsTest, AStartThatFailsItsChecksSpendsNothing) {
    SetUpOnServer("ep 2");
    facade->StartExplore(Beach, 1, 0);
    auto result = Execute();
    EXPECT_EQ(std::tuple(result->ResultCode, result->Message),
              std::tuple(Code::NgEpShortage, Localize("EPが足りません")));

    SetUpOnServer("ep 50");
    facade->StartExplore(Cave, 1, 0);
    result = Execute();
    EXPECT_EQ(std::tuple(result->ResultCode, result->Message),
              std::tuple(Code::NgNotMached, Localize("進入条件を満たしていません")));
    EXPECT_EQ(result->ResponseCode, ToInt(ResponseCode::NgFail));
    EXPECT_EQ(Ep(), 50);
    EXPECT_FALSE(facade->IsReady());
    EXPECT_FALSE(LastCommand().starts_with("sm_explore_start.php"));

    // A deck that does not suit the sea, and a check point that is nowhere.
    facade->StartExplore(Beach, 11, 0);
    EXPECT_EQ(Execute()->Message, Localize("入力エラー"));
    facade->StartExplore(999, 1, 0);
    EXPECT_EQ(Execute()->ResultCode, Code::NgNotFound);
}

// The ocean's cut of half leaves 1.5 of the beach's 3 EP, rounded down: one EP sails, none does not.
TEST_F(ExploreActionsTest, AnEpCutThatLeavesAFractionIsRoundedDown) {
    standIn.Control("set profile.exploreEpCutPercent 50");
    for (const auto& [ep, code] : {std::pair{0, Code::NgEpShortage}, {1, Code::Ok}}) {
        SetUpOnServer(fmt::format("ep {}", ep));
        user->reduceExploreActionPoint = 50;
        facade->StartExplore(Beach, 1, 0);
        const auto result = Execute();
        EXPECT_EQ(result->ResultCode, code) << ep << " EP: " << result->Message;
    }
    EXPECT_EQ(Ep(), 0);
}

TEST_F(ExploreActionsTest, DepartureAndTheSceneStartChargeOnce) {
    Start();
    EXPECT_EQ(Ep(), 47);
    EXPECT_FALSE(facade->GetOtomoUnits().empty());
    EXPECT_EQ(facade->GetMstCheckPoint()->checkpointId, Beach);

    // The scene opens on the running explore, with a new holder from the saved record.
    facade->ClearExploreData();
    GameManager::SetVolatilityData<std::int16_t>(ActionExplore::VolatilityKeyContinueExplore, Beach);
    facade->StartExplore(0, 0, 0);
    ExpectOk();
    EXPECT_EQ(Ep(), 47);
    EXPECT_TRUE(LastCommand().starts_with("sm_explore_start.php"));
    EXPECT_TRUE(facade->IsReady());

    // The key is used up.
    facade->StartExplore(0, 0, 0);
    const auto result = Execute();
    EXPECT_EQ(std::tuple(result->ResultCode, result->Message),
              std::tuple(Code::NgInputError, Localize("チェックポイントの指定がありません")));
}

TEST_F(ExploreActionsTest, AVoyageFromStartToTheSaleOfWhatWasFound) {
    Start();
    facade->Go();
    ExpectOk();
    // The treasure, then the battle that stops the party; no clear flags on it.
    const auto& moves = facade->ExMan()->Moves;
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]->EventData->type, EventType::Treasure);
    EXPECT_TRUE(moves[0]->TreasureBox);
    EXPECT_EQ(moves[1]->EventData->type, EventType::Battle);
    EXPECT_FALSE(moves[1]->isAreaClear);
    EXPECT_EQ(facade->MoveNext(), moves[1]);
    EXPECT_FALSE(facade->MoveNext());
    EXPECT_EQ(facade->GetTreasureAllItems().size(), 1u);

    // No further move before the battle is met.
    facade->Go();
    EXPECT_EQ(Execute()->ResultCode, Code::NgServerError);

    facade->BattleApproach();
    ExpectOk();
    const auto enemies = facade->GetEnemyUnits();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(facade->GetUserBattleProgress()->turnNum, 1);
    std::vector<int> ids;
    for (const auto& unit : facade->ExMan()->Units) ids.push_back(unit->objectId);
    EXPECT_EQ(std::ranges::count(ids, 0), 0);
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_FALSE(facade->ExMan()->Units.back()->Buffs.empty());

    // A battle in a battle, and an exit in one, are refused here.
    facade->BattleApproach();
    EXPECT_EQ(Execute()->Message, Localize("既に戦闘中です"));
    facade->ReturnExplore();
    EXPECT_EQ(Execute()->Message, Localize("戦闘中では呼べません"));

    const int money = user->Profile->deny;
    EndBattle(BattleResultState::Win);
    facade->BattleResult();
    ExpectOk();
    EXPECT_TRUE(facade->GetEnemyUnits().empty());
    EXPECT_FALSE(facade->GetUserBattleProgress()->isBattle);
    const auto result = facade->GetBattleResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->expInfoList.size(), facade->GetOtomoUnits().size());
    EXPECT_EQ(result->totalExpInfo->totalExp, 8);

    // The message at the area's end: only the last move carries the clear.
    facade->Go();
    ExpectOk();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(moves[0]->isAreaClear);
    EXPECT_FALSE(moves[0]->isCheckPointClear);
    EXPECT_EQ(facade->GetEventOrder(), facade->GetEventNum());

    // Sell what was found, and bring the rest home.
    const auto found = facade->GetTreasureItems(ExploreTreasureState::Normal);
    ASSERT_FALSE(found.empty());
    const auto sold = found.front();
    const int price = ActionExplore::GetSaleDeny(sold) * sold->quantity;
    // Two sales of one item in a run sell it once; a failed exit keeps it marked.
    facade->SellItem({sold});
    facade->SellItem({sold});
    EXPECT_EQ(Execute()->Message, Localize("既に売却済み"));
    facade->ClearExplore();
    EXPECT_EQ(Execute()->Message, Localize("チェックポイントクリア条件外の位置です"));
    EXPECT_EQ(facade->ExMan()->Sells.size(), 1u);
    // The refused item leaves its sale queued, empty.
    EXPECT_THROW(facade->SellItem({sold}), ActionException);
    EXPECT_EQ(Execute()->Message, Localize("売却するアイテムが設定されてません"));

    facade->ReturnExplore();
    ExpectOk();
    // The battle's money comes with the exit's profile.
    EXPECT_EQ(user->Profile->deny, money + 12 + price);
    EXPECT_EQ(sold->state, ExploreTreasureState::Sold);
    EXPECT_FALSE(facade->IsReady());
    facade->Go();
    EXPECT_EQ(Execute()->ResultCode, Code::NgServerError);
}

TEST_F(ExploreActionsTest, ALostBattleIsContinuedForGemsOrGivenUp) {
    Start();
    ToBattle();
    EndBattle(BattleResultState::Lose);
    facade->BattleResult();
    EXPECT_EQ(Execute()->ResultCode, Code::NgServerError);

    const int gems = user->Profile->jewel;
    facade->BattleContinue();
    ExpectOk();
    EXPECT_EQ(user->Profile->jewel, gems - 5);
    for (const auto& unit : facade->GetOtomoUnits()) {
        const auto otomo = user->Otomo->GetOtomo(unit->objectId);
        EXPECT_GT(unit->Vit->Cur(), 0);
        EXPECT_EQ(otomo->vitCur, otomo->vitMax);
    }
    EXPECT_EQ(facade->GetUserBattleProgress()->battleResult, BattleResultState::None);
    EXPECT_TRUE(facade->GetUserBattleProgress()->isBattle);

    // Giving up in the battle reports every companion.
    facade->Retire();
    ExpectOk();
    EXPECT_FALSE(facade->IsReady());
    EXPECT_NE(LastCommand().find("update_otomos"), std::string::npos);
}

TEST_F(ExploreActionsTest, ItemsUsedOutsideABattleAreReported) {
    SetUpOnServer(fmt::format("give {} 2", Herb));
    Start();
    const auto herb = user->Farm->GetWarehouseItemByFarmItemId(Herb);
    ASSERT_TRUE(herb);

    facade->UseItemEnd();
    EXPECT_EQ(Execute()->Message, Localize("アイテムを使用してないので、呼び出せません"));
    facade->UseItem(herb->assetId, 0);
    EXPECT_EQ(Execute()->Message, Localize("ターゲット指定がありません"));
    facade->UseItem(424242, 1);
    EXPECT_EQ(Execute()->Message, Localize("指定アイテムは倉庫に存在しません"));

    // What the engine records for each use.
    facade->AddUseItem(herb);
    facade->AddUseItem(herb);
    ASSERT_EQ(facade->ExMan()->UseItems.size(), 1u);
    EXPECT_EQ(facade->ExMan()->UseItems.front()->quantity, 2);
    facade->ExMan()->UpdateOtomos = facade->GetOtomoUnits();
    facade->UseItemEnd();
    ExpectOk();
    EXPECT_TRUE(facade->ExMan()->UseItems.empty());
    EXPECT_TRUE(facade->ExMan()->UpdateOtomos.empty());
    EXPECT_EQ(user->Farm->GetWarehouseItemHaveNum(Herb), 0);
}

TEST_F(ExploreActionsTest, EveryExecuteHasAFreshResultAndAFailureEmptiesTheQueue) {
    facade->StartExplore(0, 0, 0);
    facade->Go();
    const auto failed = Execute();
    EXPECT_EQ(failed->ResultCode, Code::NgInputError);
    EXPECT_TRUE(facade->SubActions.empty());

    Start();
    EXPECT_EQ(failed->ResultCode, Code::NgInputError);
    EXPECT_NE(facade->Result, failed);

    // A second execute waits for the first: the step runs once.
    facade->Go();
    const auto first = facade->ASyncExecute();
    const auto second = facade->ASyncExecute();
    Finish(first);
    Finish(second);
    EXPECT_TRUE(first->Result->IsOk());
    EXPECT_TRUE(second->Result->IsOk());
    EXPECT_EQ(facade->ExMan()->Moves.size(), 2u);

    // A guarded command while one is processed queues nothing.
    facade->ExMan()->LockProcess();
    facade->BattleAttack(0, 1);
    EXPECT_TRUE(facade->SubActions.empty());
    ExpectOk();
    EXPECT_FALSE(facade->ExMan()->IsProcess);
}

// A relaunch can drop a family with a step still queued; the step must not keep it alive.
TEST_F(ExploreActionsTest, AQueuedStepDoesNotKeepItsFamilyAlive) {
    auto family = Make<ActionExplore>(user->Profile);
    family->Go();
    ASSERT_EQ(family->SubActions.size(), 1u);
    const auto step = family->SubActions.front().As<ActionExplore::SubExploreAction>();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->ExParent(), family);

    const Handle<ActionExplore> watch = family;
    family = nullptr;
    EXPECT_FALSE(watch.Get());
}

// ---- Whole battles, played by the engine through the facade

TEST_F(ExploreActionsTest, BattlesArePlayedToTheirEnd) {
    Start();
    ToBattle();
    ASSERT_EQ(Fight(), Battle::ActionType::BattleWin);
    EXPECT_EQ(facade->GetUserBattleProgress()->battleResult, BattleResultState::Win);
    facade->BattleResult();
    ExpectOk();
    ASSERT_TRUE(facade->GetBattleResult());
    EXPECT_EQ(facade->GetBattleResult()->totalExpInfo->totalExp, 8);

    facade->Retire();
    ExpectOk();

    // On Thorn Isle a party brought down to its last hit point loses, is revived for gems, and wins once the boars
    // are worn down.
    Start(Thicket);
    ToBattle();
    for (const auto& unit : facade->GetOtomoUnits()) unit->Vit->SetCur(1);
    ASSERT_EQ(Fight(), Battle::ActionType::BattleLose);
    EXPECT_EQ(facade->GetUserBattleProgress()->battleResult, BattleResultState::Lose);
    const int gems = user->Profile->jewel;
    facade->BattleContinue();
    ExpectOk();
    EXPECT_EQ(user->Profile->jewel, gems - 5);
    for (const auto& unit : facade->GetOtomoUnits()) EXPECT_EQ(unit->Vit->Cur(), unit->Vit->Max());
    for (const auto& unit : facade->GetEnemyUnits()) unit->Vit->SetCur(1);
    ASSERT_EQ(Fight(), Battle::ActionType::BattleWin);
    facade->BattleResult();
    ExpectOk();
    EXPECT_TRUE(facade->GetEnemyUnits().empty());
}

TEST_F(ExploreActionsTest, ANewPlayerCanClearTheFirstVoyage) {
    Start();
    bool isCleared = false, isLevelUp = false;
    for (int step = 0; step < 10 && !isCleared; ++step) {
        facade->Go();
        ExpectOk();
        const auto last = facade->ExMan()->Moves.back();
        isCleared = last->isCheckPointClear;
        const auto type = last->EventData->type;
        if (type < EventType::Battle || type > EventType::BattleTreasureBoss) continue;
        facade->BattleApproach();
        ExpectOk();
        ASSERT_EQ(Fight(), Battle::ActionType::BattleWin) << "at event " << last->EventData->eventId;
        facade->BattleResult();
        ExpectOk();
        isCleared = facade->GetBattleResult()->isCheckPointClear;
        for (const auto& info : facade->GetBattleResult()->expInfoList) isLevelUp |= info->isLvUp;
    }
    ASSERT_TRUE(isCleared);
    // The voyage's experience brings a level.
    EXPECT_TRUE(isLevelUp);
    EXPECT_GT(user->Otomo->Items.Values().front()->lv, 1);
    // What was found comes home with the next load.
    std::map<int, int> found;
    for (const auto& item : facade->GetTreasureAllItems())
        if (item->type == DataType::Farm) found[item->value] += item->quantity;
    ASSERT_FALSE(found.empty());
    std::map<int, int> before;
    for (const auto& [id, quantity] : found) before[id] = user->Farm->GetWarehouseItemHaveNum(id);
    facade->ClearExplore();
    ExpectOk();
    EXPECT_FALSE(facade->IsReady());
    Run<ActionUserDataLoad>();
    for (const auto& [id, quantity] : found)
        EXPECT_EQ(user->Farm->GetWarehouseItemHaveNum(id), before[id] + quantity) << id;
}

TEST_F(ExploreActionsTest, AnEnemyIsCaughtOrEscapedFrom) {
    const auto trap = GiveItemOfUse(Master::FarmItemUseType::Trapping);
    const auto escape = GiveItemOfUse(Master::FarmItemUseType::BattleEscape);
    if (!trap || !escape) GTEST_SKIP() << "the masters have no trap or no escape item";
    Start();
    ToBattle();
    // The stray pup can be caught, and is alone.
    EXPECT_TRUE(facade->GetUserBattleProgress()->isCapture);
    const int companions = CountOf(user->Otomo->Items);
    // Worn down, it is easy to catch.
    for (const auto& enemy : facade->GetEnemyUnits()) enemy->Vit->SetCur(1);
    // Dice under which the net holds before the animal can flee: both ends of a catch are played.
    Platform::Random::Seed(CatchingSeed);
    Battle::ActionType outcome = Battle::ActionType::None;
    for (int turn = 0; turn < MaxTurns && !facade->GetEnemyUnits().empty(); ++turn) {
        const auto item = user->Farm->GetWarehouseItemByFarmItemId(trap->farmItemId);
        if (!item) SetUpOnServer(fmt::format("give {}", trap->farmItemId));
        facade->BattleCapture(user->Farm->GetWarehouseItemByFarmItemId(trap->farmItemId)->assetId, 0);
        outcome = Play();
        if (outcome == Battle::ActionType::BattleWin || outcome == Battle::ActionType::BattleLose) break;
    }
    ASSERT_EQ(outcome, Battle::ActionType::BattleWin);
    const auto records = facade->GetBattleActions();
    const bool isCaught = std::ranges::any_of(
        records, [](const auto& record) { return record->actionType == Battle::ActionType::CaptureSuccess; });
    EXPECT_TRUE(isCaught);
    facade->BattleResult();
    ExpectOk();
    const int yield = GameManager::MasterData->Enemies->GetItem(Jellyfish)->eneFarmItemId;
    EXPECT_EQ(facade->GetBattleResult()->captureItemId, isCaught ? yield : 0);
    // It comes home with the next load: a companion joins the companions, an animal waits in the warehouse.
    const auto caught = GameManager::MasterData->FarmItems->GetItem(yield);
    const bool isCompanion = caught && caught->IsOtomo();
    const int stored = yield > 0 ? user->Farm->GetWarehouseItemHaveNum(yield) : 0;
    Run<ActionUserDataLoad>();
    EXPECT_EQ(CountOf(user->Otomo->Items), companions + (isCaught && isCompanion ? 1 : 0));
    if (yield > 0 && !isCompanion) EXPECT_EQ(user->Farm->GetWarehouseItemHaveNum(yield), stored + (isCaught ? 1 : 0));

    // The next battle is left by the escape item.
    facade->Go();
    ExpectOk();
    ToBattle();
    facade->BattleUseItem(user->Farm->GetWarehouseItemByFarmItemId(escape->farmItemId)->assetId, 0, 0);
    EXPECT_EQ(Play(), Battle::ActionType::BattleEscape);
    facade->BattleResult();
    ExpectOk();
    EXPECT_FALSE(facade->GetUserBattleProgress()->isBattle);
}

// ---- Entry conditions

TEST(ExploreStartConditionTest, NumbersAreReplacedWhereTheyStand) {
    const auto met = [](std::string body, std::vector<int> ids, int needed = 0) {
        Master::Expression expression;
        expression.isEmpty = false;
        expression.body = std::move(body);
        return ActionExploreSubStart::CheckCondition(expression, ids, needed);
    };
    struct Case {
        std::string body;
        std::vector<int> ids;
        int needed;
        bool isMet;
    };
    const Case cases[] = {
        {"3 or 5", {3, 3, 7}, 2, true},
        {"3 or 5", {3, 7}, 2, false},
        {"12 >= 2", {12, 12, 4}, 0, true},
        {"12 >= 2", {12, 4}, 0, false},
        // A count written before a bare number, and a number inside a longer one, stay apart.
        {"5 >= 1 and 1", {5}, 0, false},
        {"5 >= 1 and 1", {5, 1}, 0, true},
        {"12 and 2", {12, 2}, 0, true},
        {"12 and 2", {2}, 0, false},
        {"1 and 12", {1}, 0, false},
        {"-1", {4}, 0, true},
        {"((", {4}, 0, false},
    };
    for (const Case& each : cases) EXPECT_EQ(met(each.body, each.ids, each.needed), each.isMet) << each.body;

    Master::Expression unique;
    unique.isEmpty = false;
    unique.body = "-1";
    EXPECT_FALSE(ActionExploreSubStart::CheckDuplicateCondition(unique, {2, 2}));
    EXPECT_TRUE(ActionExploreSubStart::CheckDuplicateCondition(unique, {2, 3}));
}

}  // namespace
