// The actions that are worked out on the device.

#include "actions/farm/ActionFarmMoveday.h"
#include "actions/farm/ItemActions.h"
#include "actions/farm/OtomoCareActions.h"
#include "actions/farm/RuleActions.h"
#include "core/scenes/FarmStartData.h"
#include "data/master/FarmItem.h"
#include "data/master/Otomo.h"
#include "data/rules/Utility.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserSend.h"
#include "farm/world/FarmManager.h"
#include "farm/world/OperationRules.h"
#include "farm/world/map/FarmMap.h"
#include "support/ActionTest.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;
using Code = MirrelActionResultCode;
using Locate = UserFarmItemLocate;
using Cells = std::vector<FarmItemPosition>;

// The values run on from 1 and must match the farmItemId numbers in Tables. The fixture also loops
// from Goods to Glutton, so a new item belongs at the end, with that loop's bound moved along.
enum Item {
    Goods = 1,
    Dry,
    Wet,
    Ripe,
    Bush,
    Pebble,
    Hen,
    HungryHen,
    Silo,
    Broken,
    Dog,
    Salve,
    Bulb,
    Pot,
    Bell,
    Glutton
};

// In these rules an ItemChange of -1 keeps the item as it is, an object with farmItemId -1 changes
// just its counters, and "item=del" removes it. "1 x2" gives two of item 1, and a Num of "pk2"
// opens the package of that number twice. Lower numbers in prioPrimary are tried first.
constexpr auto Tables = R"({
    "map": [{"level": 5}],
    "levels": [{"lv": 1, "maxAp": 20}, {"lv": 2, "requireExp": 50, "maxAp": 25}, {"lv": 3, "requireExp": 900, "maxAp": 30}],
    "packages": [{"packageNo": 9, "Prizes": [{"PrizeItem": "Deny 7"}]}],
    "otomos": [{"exploreItemId": 1, "recoverHpFarmApCost": 2, "recoverConFarmApCost": 1, "recoverConDayCount": 2}],
    "presets": {"placed": {"Spot": {"len": 5}}},
    "items": [
        {"farmItemId": 1, "Attribute": {"isQuantity": true}, "Market": {"addDeny": 4, "addExp": 1}},
        {"farmItemId": 2, "operations": [{"opType": "Watering", "CostAp": 3, "ItemChange": 3}]},
        {"farmItemId": 3, "changes": [{"Con": {"season": 2}, "ResItem": 2}, {"prioPrimary": 1, "ResItem": 4}]},
        {"farmItemId": 4, "operations": [{"opType": "Harvest", "CostAp": 1, "AddExp": 30, "ItemChange": "item=del", "ItemGetWarehouse": "1 x2"}]},
        {"farmItemId": 5, "operations": [
            {"opType": "Harvest", "prioPrimary": 1, "prioSecondary": 1, "Con": "CT0>0", "ItemChange": -1, "AddDeny": "CT0"},
            {"opType": "Harvest", "prioPrimary": 1, "prioSecondary": 2, "ItemChange": -1, "AddDeny": 1000},
            {"opType": "Harvest", "prioPrimary": 2, "CostAp": 2, "ItemChange": {"farmItemId": -1, "Expr": "CT0=CT0+5"}},
            {"opType": "Product", "ItemChange": -1, "ItemGetFarm": "6 x3"},
            {"opType": "Mascot", "ItemChange": -1, "CostAp": -15, "ItemGetWarehouse": {"farmItemId": 9, "Num": "pk2"}},
            {"opType": "General", "ItemChange": 1, "ItemGetWarehouse": "1 x2"}]},
        {"farmItemId": 6, "like": "placed"},
        {"farmItemId": 7, "Info": {"foodCost": 12, "lackFoodFarmItemId": 8}},
        {"farmItemId": 8, "Info": {"foodCost": 12, "fullFoodFarmItemId": 7}, "Attribute": {"isHungry": true}},
        {"farmItemId": 9, "Info": {"foodCost": -5}},
        {"farmItemId": 10, "changes": [{"Con": "CT8>0", "ResItem": 2}]},
        {"farmItemId": 11, "Info": {"exploreItemId": 1}},
        {"farmItemId": 12, "Attribute": {"isQuantity": true}, "use": {"isFarm": true, "type": "RecoveryHpFixed", "value": 10}},
        {"farmItemId": 13, "like": "placed", "attaches": [
            {"toItemId": 14, "Con": "PCT0==0", "CostAp": 1, "ItemAttached": "item=del", "ItemChanged": {"farmItemId": -1, "Expr": "CT0=PCT1+1"},
             "ItemsGetFarm": {"farmItemIds": [6, 13], "Num": "1,2"}},
            {"toItemId": 5, "ItemAttached": 13, "ItemChanged": -1}]},
        {"farmItemId": 14},
        {"farmItemId": 15, "Attribute": {"click": 1}, "operations": [{"opType": "Harvest", "ItemChange": -1, "ItemGetWarehouse": 6}]},
        {"farmItemId": 16, "Info": {"foodCost": 30000}}
    ]})";

// The player has 10 of 20 AP, 100 deny, room for 10 items and the cells 24-31 both ways.
class FarmRulesTest : public Testing::ActionTest {
public:
    // The tables go in before anything is looked up by item id, and the default stack is removed
    // so that the warehouse count starts from nothing. The tests count on these round numbers: 10
    // AP, 10 places and 30 HP for each care or day.
    FarmRulesTest() {
        Testing::GameDataTest::UseTables(Tables);
        User().Farm->Remove(Stack);
        User().UpdateWarehouseNum(true);
        for (int id = Goods; id <= Glutton; ++id) User().Album->farm[id] = Make<UserAlbum>();
        profile->level = 1;
        profile->ap = 10;
        profile->apMaxBase = 20;
        profile->apGainSpan = 600;
        profile->apRecoveryTime = Utility::NowUT();
        profile->warehouseMax = 10;
        profile->foodMaxBase = profile->recoverHpItemUpRate = 100;
        profile->recoverHpPerCareCurrent = profile->recoverHpPerDayCurrent = 30;
        server.Answer("sm_update_user.php", "{}");
        server.Answer("sm_update_item.php", R"({"update_item_data": {}})");

        // The map takes its cells from the farm's areas, so these must be set before the start
        // data is handed over and InitData runs. InitData is a routine and is run here, so the map
        // is filled before a test asks it for room.
        User().Farm->userFarmInfos = {FromJson<UserFarmInfo>(R"({"farmNo": 1, "farmAreas": [48]})")};
        farm->SetStartData(Make<FarmStartData>(false));
        StartRoutine(nullptr, map->InitData());
    }

    // Ids count up from 101, so they never meet the negative temporary ids of items that actions
    // create. Every item is given the cell 26,26, also in the warehouse, and searches for room
    // around it start there. The warehouse count is stored in the profile and has to be worked out
    // again after each item added this way.
    Ref<UserFarmItem> Own(int farmItemId, Locate locate = Locate::Farm, int quantity = 1) {
        const auto item = Put(*User().Farm, ++lastAssetId, farmItemId, quantity, locate);
        item->posX = item->posY = 26;
        User().UpdateWarehouseNum(true);
        return item;
    }

    // A companion is two records, the item on the farm and the UserOtomo. The chained assignment
    // gives both the same number as asset id and object id, so the tests can name the dog by
    // either.
    Ref<UserOtomo> OwnDog(int hp, OtomoCondition condition) {
        const auto body = Own(Dog);
        const auto dog = Make<UserOtomo>();
        dog->objectId = body->objectId = dog->assetId = body->assetId;
        dog->exploreItemId = 1;
        dog->MItem = Utility::GetOtomoData(1);
        dog->vitMax = 100;
        dog->vitCur = hp;
        dog->condition = condition;
        User().Otomo->Add(dog);
        return dog;
    }

    template <class Action, class... Records>
    Ref<ActionFarmResult> Run(const Records&... records) {
        // The subclass swaps in a FarmItemPut over the fixture's map once the action's own
        // constructor is done, so that placing rules see the cells the test has filled. "this->"
        // is needed because the base class is a template parameter.
        struct OnTheMap : Action {
            OnTheMap(const Ref<ActionFarmParam>& param, const Ref<FarmMap>& map) : Action(User().Profile, param) {
                this->farmItemPut = FarmItemPut(map);
            }
        };
        const auto param = Make<ActionFarmParam>();
        (param->Add(Make<Records>(records)), ...);
        return Perform<OnTheMap>(param, map)->GetResult();
    }
    Ref<ActionFarmResult> Operate(const Ref<UserFarmItem>& item, OperationType type) {
        return Run<ActionFarmOperate>(ActionHistory(item->assetId, ActionFarmType::FarmOperate, type));
    }
    Ref<ActionFarmResult> PassDay() { return Perform<ActionFarmMoveday>(profile)->GetResult(); }

    static int Held(int farmItemId) { return User().Farm->GetWarehouseItemHaveNum(farmItemId); }
    std::string Uploads() { return Strings::Join(server.TakeRequests(), " "); }

    const Ref<UserProfile> profile = User().Profile;
    // Members are initialised in the order they are declared, and the map is built from the
    // manager, so farm has to stay above map.
    const Ref<FarmManager> farm = Make<FarmManager>();
    const Ref<FarmMap> map = Make<FarmMap>(farm);
    int lastAssetId = 100;
};

TEST_F(FarmRulesTest, WateringWaitsInTheLogButAHarvestGoesOutAtOnce) {
    const auto crop = Own(Dry);
    EXPECT_TRUE(Operate(crop, OperationType::Watering)->IsOk());
    EXPECT_EQ(std::tuple(crop->farmItemId, profile->ap, Uploads()), std::tuple(Wet, 7, ""));
    EXPECT_TRUE(User().IsExistSends());

    Own(Goods, Locate::Warehouse, 5);
    const int first = Own(Ripe)->assetId, second = Own(Ripe)->assetId;
    // Two records in one run give 5 + 2 + 2 = 9 Goods, which still fits the 10 places. The 60 exp
    // pass the 50 that level 2 requires, and the level up fills the gauge to its new maximum of
    // 25, whatever the harvests cost.
    EXPECT_TRUE(Run<ActionFarmOperate>(ActionHistoryHarvest(first), ActionHistoryHarvest(second))->IsOk());
    EXPECT_EQ(Held(Goods), 9);
    EXPECT_FALSE(User().Farm->IsExist(first) || User().Farm->IsExist(second));
    EXPECT_EQ(std::tuple(profile->level, profile->exp, profile->ap), std::tuple(2, 60, 25));
    EXPECT_EQ(Uploads(), "sm_update_user.php");
}

TEST_F(FarmRulesTest, AFailedRecordUndoesAllOfThem) {
    const auto crop = Own(Dry);
    const ActionHistoryWatering water(crop->assetId);
    const auto bell = Own(Bell);
    bell->clickTime = Utility::NowUT();
    // The watering is put ahead of the records given. It would succeed alone, so a crop that is
    // still Dry, with 10 AP and nothing to send, shows that an earlier record was undone and not
    // just that the failing one was skipped.
    const auto expectFailure = [&](Code code, const auto&... records) {
        EXPECT_EQ(Run<ActionFarmOperate>(water, records...)->ResultCode, code);
        EXPECT_EQ(std::tuple(crop->farmItemId, profile->ap, User().IsExistSends()), std::tuple(Dry, 10, false));
    };
    // With the one put in front there are four waterings, which cost 12 AP where there are 10.
    expectFailure(Code::NgApShortage, water, water, water);
    expectFailure(Code::NgItemNotFound, ActionHistoryHarvest(9999));
    expectFailure(Code::NgItemNotFound, ActionHistoryHarvest(0));
    expectFailure(Code::NgClickLimit, ActionHistoryHarvest(bell->assetId));
    expectFailure(Code::NgCodeError, ActionHistoryMoveDay());
    // The warehouse holds 9 and the harvest brings 2, one more than its 10 places. This case comes
    // last because the Goods stay for whatever follows.
    Own(Goods, Locate::Warehouse, 9);
    expectFailure(Code::NgWarehouseFull, ActionHistoryHarvest(Own(Ripe)->assetId));
}

TEST_F(FarmRulesTest, ARecordForAMissingItemStillReachesItsStep) {
    const auto result = Run<ActionFarmSell>(ActionHistorySell(9999, 1));
    EXPECT_EQ(std::pair(result->ResultCode, result->Message),
              std::pair(Code::NgItemNotFound, std::string("There is no such item: assetId 9999")));
}

TEST_F(FarmRulesTest, AnExpiredItemGoesInsteadOfBeingWorkedOn) {
    const auto crop = Own(Ripe);
    // An expire time of 1 is long past. The harvest still reports success, but the crop is removed
    // without giving its two Goods.
    crop->expireTime = 1;
    EXPECT_TRUE(Operate(crop, OperationType::Harvest)->IsOk());
    EXPECT_EQ(std::tuple(User().Farm->IsExist(crop->assetId), Held(Goods), Uploads()),
              std::tuple(false, 0, "sm_update_item.php"));
}

TEST_F(FarmRulesTest, RulesGoByPriorityOnBothSides) {
    const auto bush = Own(Bush);
    // Asks the rules what a tap would cost without carrying it out, so the price shown can be
    // compared with what Operate then takes. Starting at -1 tells a cost of 0 that was written
    // from one that was never set.
    const auto costOfATap = [&] {
        int ap = -1;
        EXPECT_TRUE(FarmTools::IsItemOperation(Utility::GetOperationData(bush->MItem->Info.farmItemOperationId),
                                               OperationType::Harvest, bush, ap));
        return ap;
    };
    // While CT0 is 0, the condition of the first rule in primary group 1 fails and the whole group
    // is passed over, together with its unconditional 1000 deny. Group 2 applies instead: it costs
    // 2 AP and sets CT0 to 5.
    EXPECT_EQ(costOfATap(), 2);
    Operate(bush, OperationType::Harvest);
    EXPECT_EQ(std::tuple(bush->quadCts[0], profile->deny, profile->ap), std::tuple(5, 100, 8));
    EXPECT_EQ(costOfATap(), 0);
    Operate(bush, OperationType::Harvest);
    // Now group 1 holds, and both of its rules are carried out: CT0 gives 5 deny and the second
    // rule 1000, so 100 becomes 1105. Neither costs AP nor changes the counter.
    EXPECT_EQ(std::tuple(bush->quadCts[0], profile->deny, profile->ap), std::tuple(5, 1105, 8));
}

TEST_F(FarmRulesTest, GainsStopAtTheMaximumAndPrizesAreDrawn) {
    // A cost of -15 is a gain, but only 10 AP fit below the maximum of 20. The row must report
    // those 10 and not the 15 of the rule. Package 9 is opened twice for 7 deny each, from 100 to
    // 114.
    EXPECT_EQ(Operate(Own(Bush), OperationType::Mascot)->updateFarmItems.back()->addAp, 10);
    EXPECT_EQ(std::tuple(profile->ap, profile->deny), std::tuple(20, 114));
}

TEST_F(FarmRulesTest, AWarehouseGainIsNotLostInAnotherRowOfThatItem) {
    // The bush itself turns into Goods on the farm while two Goods go to the warehouse, so one
    // action has rows for the same item id in two places. With two more from the harvest, 4 must
    // be held.
    Run<ActionFarmOperate>(ActionHistory(Own(Bush)->assetId, ActionFarmType::FarmOperate, OperationType::General),
                           ActionHistoryHarvest(Own(Ripe)->assetId));
    EXPECT_EQ(Held(Goods), 4);
}

TEST_F(FarmRulesTest, AutoCareGivesOneApInTenBack) {
    User().Send->IsOmakase = true;
    // The watering costs 3, which brings the running total from -7 to -10 and returns one AP: 10 -
    // 3 + 1 = 8.
    User().Send->OmakaseSubApAll = -7;
    Operate(Own(Dry), OperationType::Watering);
    EXPECT_EQ(std::tuple(profile->ap, Uploads()), std::tuple(8, "sm_update_item.php"));
}

TEST_F(FarmRulesTest, FindsRoomRingByRingAndPrefersTheFront) {
    FarmItemPut put(map);
    // Of the eight cells around 24,26 the three at x 23 lie outside the farm, which leaves five.
    // The order of the list is part of the result, as the search for a single cell depends on
    // which comes first.
    EXPECT_EQ(put.FindEmpties(-1, Pebble, 0, 24, 26, 0), (Cells{{24, 25}, {25, 25}, {24, 27}, {25, 27}, {25, 26}}));
    put.Put(1, Pebble, 27, 27, 0);
    EXPECT_EQ(put.FindEmpty(-1, Pebble, 26, 26, 0, false), FarmItemPosition(27, 28));

    // Fills all 8 by 8 cells and then frees just 26,26. That cell is the starting point of the
    // search, so it is found only when the last argument lets the start itself count.
    map->SetMapPut(2, Pebble, 24, 24, false, 8, 8, 0, 0);
    map->RemoveMapPut(2, Pebble, 26, 26, false, 1, 1);
    EXPECT_FALSE(put.FindEmpty(-1, Pebble, 26, 26, 0, false));
    EXPECT_EQ(put.FindEmpty(-1, Pebble, 26, 26, 0, true), FarmItemPosition(26, 26));
    EXPECT_EQ(Operate(Own(Bush), OperationType::Product)->ResultCode, Code::NgFarmEmptyNotFound);
}

TEST_F(FarmRulesTest, NewItemsTakeCellsOfTheirOwnAndLeaveTheMapAsItWas) {
    EXPECT_TRUE(Operate(Own(Bush), OperationType::Product)->IsOk());
    Cells cells;
    for (const auto& pebble : User().Farm->GetItemsByFarmItemId(Pebble)) cells.push_back({pebble->posX, pebble->posY});
    // One tap makes three pebbles. Each search has to see the cells given to the pebbles before
    // it, or they would share one.
    EXPECT_EQ(cells, (Cells{{27, 27}, {27, 28}, {28, 28}}));
    // The first pebble was just given 27,27, yet the map still has it free for another id, so
    // cells taken while the action was worked out were handed back.
    EXPECT_TRUE(FarmItemPut(map).IsPut(7, Pebble, 27, 27, 0));
}

TEST_F(FarmRulesTest, AttachingChangesBothAndAddsToTheTargetsFarm) {
    const auto bulb = Own(Bulb, Locate::Warehouse), pot = Own(Pot, Locate::Farm2);
    // Each side sees the other as its parent. The condition PCT0==0 reads the pot's counter, while
    // the pot's change CT0=PCT1+1 reads this 4 and gives 5. That 5 is also why the same pair no
    // longer matches afterwards.
    bulb->quadCts[1] = 4;
    const auto rules = Utility::GetAttachData(bulb->MItem);
    EXPECT_TRUE(FarmTools::IsItemAttach(rules, bulb, pot));
    EXPECT_TRUE(Run<ActionFarmAttach>(ActionHistoryAttach(bulb->assetId, pot->assetId))->IsOk());
    EXPECT_EQ(std::tuple(Held(Bulb), pot->quadCts[0], profile->ap), std::tuple(0, 5, 9));
    // Num "1,2" pairs with the two ids, so one pebble and two bulbs arrive. With the pot that
    // makes 4 on Farm2, where the pot stands, and none on the main farm.
    EXPECT_EQ(std::pair(User().Farm->GetItemsCount(Locate::Farm2), User().Farm->GetFarmItemsCount()), std::pair(4, 0));
    EXPECT_FALSE(FarmTools::IsItemAttach(rules, bulb, pot));

    // One that stays what it is still arrives on the farm.
    const auto planted = Own(Bulb, Locate::Warehouse);
    Run<ActionFarmAttach>(ActionHistoryAttach(planted->assetId, Own(Bush)->assetId));
    EXPECT_TRUE(User().Farm->IsExist(planted->assetId, Locate::Farm));
}

TEST_F(FarmRulesTest, PicksMovesAndStores) {
    const auto pebble = Own(Pebble, Locate::Warehouse);
    const int id = pebble->assetId;
    // The record leaves the farm open with Locate::Unknown, and the pebble lands on the main one.
    // Leaving the warehouse also lowers its count to 0.
    Run<ActionFarmPick>(ActionHistoryPick(id, 25, 30, 0, Locate::Unknown));
    EXPECT_EQ(std::tuple(pebble->locate, pebble->posY, profile->warehouseNum), std::tuple(Locate::Farm, 30, 0));
    Run<ActionFarmMove>(ActionHistoryMove(id, 28, 29, 1));
    EXPECT_EQ(std::tuple(pebble->posX, pebble->posY, pebble->dir), std::tuple(28, 29, 1));

    // Ten Goods fill every place, so the pebble is turned away until one of them is deleted.
    const auto goods = Own(Goods, Locate::Warehouse, 10);
    EXPECT_EQ(Run<ActionFarmStore>(ActionHistoryStore(id))->ResultCode, Code::NgWarehouseFull);
    Run<ActionFarmDelete>(ActionHistoryDelete(goods->assetId, 1));
    EXPECT_TRUE(Run<ActionFarmStore>(ActionHistoryStore(id))->IsOk());
    EXPECT_EQ(std::tuple(Held(Pebble), profile->warehouseNum), std::tuple(1, 10));
}

TEST_F(FarmRulesTest, SellsAndDiscardsNoMoreThanThereIs) {
    const int stack = Own(Goods, Locate::Warehouse, 3)->assetId;
    // Each sale of 2 fits the stack of 3, but not both, so the second record has to be checked
    // against what the first leaves.
    EXPECT_EQ(Run<ActionFarmSell>(ActionHistorySell(stack, 2), ActionHistorySell(stack, 2))->Message,
              "That number is not valid: quantity 2");
    EXPECT_FALSE(Run<ActionFarmSell>(ActionHistorySell(stack, -1))->IsOk());
    EXPECT_FALSE(Run<ActionFarmSell>(ActionHistorySell(Own(Pebble)->assetId, 2))->IsOk());
    EXPECT_EQ(Run<ActionFarmDelete>(ActionHistoryDelete(stack, 4))->ResultCode, Code::NgItemShortage);
    // Sells all 3, which removes the stack and gives 3 x 4 deny and 3 exp. The totals 112 and 3
    // also show that none of the refused sales above left anything behind.
    EXPECT_TRUE(Run<ActionFarmSell>(ActionHistorySell(stack, 2), ActionHistorySell(stack, 1))->IsOk());
    EXPECT_EQ(std::tuple(User().Farm->IsExist(stack), profile->deny, profile->exp), std::tuple(false, 112, 3));
}

TEST_F(FarmRulesTest, CaresForCompanions) {
    const auto weak = OwnDog(10, OtomoCondition::Weak);
    const ActionHistoryOtomoRecoverHP pat(weak->assetId);
    // Two pats in one run add 30 HP each and cost 2 AP each: 10 becomes 70 HP, and 10 AP become 6.
    // They also lift the weakness, which is why caring for the condition is refused further down.
    Run<ActionFarmOtomoRecoverHP>(pat, pat);
    EXPECT_EQ(std::tuple(weak->vitCur, weak->condition, profile->ap), std::tuple(70, OtomoCondition::Good, 6));
    Run<ActionFarmUseItemToOtomo>(
        ActionHistoryUseItemToOtomo(Own(Salve, Locate::Warehouse, 2)->assetId, weak->assetId));
    EXPECT_EQ(std::pair(weak->vitCur, Held(Salve)), std::pair(80, 1));
    EXPECT_EQ(Run<ActionFarmOtomoRecoverCondition>(ActionHistoryOtomoRecoverCondition(weak->assetId))->ResultCode,
              Code::NgNotMached);

    const auto shaken = OwnDog(100, OtomoCondition::Trauma);
    EXPECT_EQ(Run<ActionFarmOtomoRecoverHP>(ActionHistoryOtomoRecoverHP(shaken->assetId))->ResultCode,
              Code::NgNotMached);
    // The table asks for two cares, so the first leaves the trauma in place and only the second
    // ends it.
    for (const auto after : {OtomoCondition::Trauma, OtomoCondition::Good}) {
        Run<ActionFarmOtomoRecoverCondition>(ActionHistoryOtomoRecoverCondition(shaken->assetId));
        EXPECT_EQ(shaken->condition, after);
    }
}

TEST_F(FarmRulesTest, DaysFeedGrowAndHeal) {
    const auto hen = Own(Hen), crop = Own(Wet);
    const auto dog = OwnDog(10, OtomoCondition::Good);
    Own(Silo);
    profile->food = 5;
    profile->day = 28;
    EXPECT_TRUE(PassDay()->IsOk());
    // The silo brings the food from 5 to 10, too little for the hen's 12. She turns hungry,
    // nothing is eaten, and the dog gets no HP on that day.
    EXPECT_EQ(std::tuple(hen->farmItemId, profile->food, crop->farmItemId, dog->vitCur),
              std::tuple(HungryHen, 10, Ripe, 10));

    // The rule for summer holds on the day that begins it.
    const auto late = Own(Wet);
    PassDay();
    // The silo adds 5 again, the hen eats 12 of the 15 and turns back, and 3 are left. With
    // everyone fed, the dog gains its 30 HP.
    EXPECT_EQ(std::tuple(hen->farmItemId, profile->food, late->farmItemId, dog->vitCur), std::tuple(Hen, 3, Dry, 40));
    EXPECT_EQ(profile->day, 30);
}

TEST_F(FarmRulesTest, AFailedDayChangesNothing) {
    const auto hen = Own(Hen);
    // This item's condition reads CT8, a counter it does not have, so the day fails while it is
    // being worked out. The hen's id and its MItem are both compared, since they have to change
    // together or not at all.
    Own(Broken);
    const auto result = PassDay();
    EXPECT_EQ(std::tuple(result->ResultCode, result->IsApplied()), std::tuple(Code::NgExpression, false));
    EXPECT_EQ(std::tuple(hen->farmItemId, hen->MItem->farmItemId, profile->day), std::tuple(Hen, Hen, 0));
}

TEST_F(FarmRulesTest, AVeryHungryFarmIsNotFedForFree) {
    const auto hen = Own(Hen);
    // Two of these need 60000 food, and the hen makes it 60012. Held in 16 bits that sum would
    // turn into -5524 and look like food gained, so it has to be kept in a wider type.
    Own(Glutton);
    Own(Glutton);
    PassDay();
    EXPECT_EQ(hen->farmItemId, HungryHen);
}

}  // namespace
