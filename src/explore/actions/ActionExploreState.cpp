// The facade's queries, and the imports of the progress records that every explore reply carries.

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/Enemy.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/response/ExploreRecords.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "explore/actions/ActionExplore.h"
#include "explore/battle/ActionExploreSubBattle.h"

namespace MrlApp::Parts {

using Code = MirrelActionResultCode;

namespace {

const Master::ExploreTable& Explores() { return *GameManager::MasterData->Explores; }

// Null for an unknown id; the callers below test for it.
Ref<FarmItem> ItemMaster(int farmItemId) { return GameManager::MasterData->FarmItems->GetItem(farmItemId); }

}  // namespace

// ImportUserExplore sets the flag from the ids it receives, and ExploreToFarm clears it.
bool ActionExplore::IsReady() {
    const auto progress = ExMan()->ExProgress;
    return progress && progress->isExplore;
}

// Needs an enemy party, no yell in effect and no turns left to wait. With party 5, isYell false
// and remainingYell 2 this is false, and yellNecessariesTurn gives the 2.
bool ActionExplore::IsUseableBattleYell() {
    const auto battle = ExMan()->BtProgress;
    return battle->enemyPartyId > 0 && !battle->isYell && battle->remainingYell == 0;
}

int ActionExplore::yellNecessariesTurn() {
    const auto battle = ExMan()->BtProgress;
    // The -1 keeps "no enemy party" apart from 0, which means that no turns remain.
    return battle->enemyPartyId > 0 ? battle->remainingYell : -1;
}

Ref<Master::Ocean> ActionExplore::GetMstOcean() { return Explores().GetOcean(ExMan()->ExProgress->oceanId); }

Ref<Master::CheckPoint> ActionExplore::GetMstCheckPoint() {
    return Explores().GetCheckPoint(ExMan()->ExProgress->checkPointId);
}

// The island is searched within the current ocean only, so islandId and oceanId must come from the
// same progress. Null when either is unknown.
Ref<Master::Island> ActionExplore::GetMstIsland() {
    const auto ocean = GetMstOcean();
    if (!ocean) return nullptr;
    return Master::Lookup::First(ocean->Islands, &Master::Island::islandId, ExMan()->ExProgress->islandId);
}

// Areas hang from the check point, not from the island, so this lookup needs checkPointId and
// areaId to belong together.
Ref<Master::Area> ActionExplore::GetMstArea() {
    const auto checkPoint = GetMstCheckPoint();
    if (!checkPoint) return nullptr;
    return Master::Lookup::First(checkPoint->Areas, &Master::Area::areaId, ExMan()->ExProgress->areaId);
}

// The raid queries in the header compare the current order with these counts. In area 2 of 3 at
// event 5 of 5, IsRaidBattleAreaClear is true; in area 3 of 3 at the same event,
// IsRaidBattleCheckPointClear is true instead.
int ActionExplore::GetAreaNum() {
    const auto checkPoint = GetMstCheckPoint();
    return checkPoint ? CountOf(checkPoint->Areas) : 0;
}

int ActionExplore::GetEventNum() {
    const auto area = GetMstArea();
    return area ? CountOf(area->Events) : 0;
}

Ref<ActionExplore::MoveData> ActionExplore::MoveCur() {
    const auto em = ExMan();
    // The index may stand past the end, since MoveNext does not stop at the last move. With two
    // moves it goes 0, 1, 2, and the null at 2 tells the caller that the moves are used up.
    if (em->moveCurrent < 0 || em->moveCurrent >= CountOf(em->Moves)) return nullptr;
    return em->Moves[em->moveCurrent];
}

Ref<ActionExplore::MoveData> ActionExplore::MoveNext() {
    ++ExMan()->moveCurrent;
    return MoveCur();
}

Ref<ActionExplore::MoveData> ActionExplore::MoveReset() {
    // The position lives in the holder, so this rewinds it for every facade that shares the
    // holder. Null when there are no moves.
    ExMan()->moveCurrent = 0;
    return MoveCur();
}

std::vector<Ref<ExploreTreasureItem>> ActionExplore::GetTreasureItems(ExploreTreasureState state) {
    std::vector<Ref<ExploreTreasureItem>> items;
    for (const auto& item : ExMan()->ExProgress->treasures)
        if (item->state == state) items.push_back(item);
    return items;
}

std::vector<Ref<UserFarmItem>> ActionExplore::GetWarehouseItems(GetWarehouseItemListType listType) {
    // The used items are passed along because they are still in the warehouse during the voyage
    // and have to be taken into account.
    return Utility::GetWarehouseItemList(listType, ExMan()->UseItems);
}

// The engine aims items by the same rule.
ExploreItemUseTargetType ActionExplore::GetExploreItemUseType(const Ref<UserFarmItem>& item) {
    return ActionExploreSubBattle::GetExploreItemUseType(item);
}

// Goods that are not farm items and items without a master give 0, the same value for which the
// import below marks a farm item NotSale.
int ActionExplore::GetSaleDeny(const Ref<ExploreTreasureItem>& item) {
    if (item->type != DataType::Farm) return 0;
    const auto master = ItemMaster(item->value);
    return master ? master->Market.addDeny : 0;
}

// ---- Imports

std::vector<Ref<ExploreTreasureItem>> ActionExplore::_ExchangeToTreasureItems(
    const std::vector<Ref<Response::ExploreRewardData>>& records) {
    using State = ExploreTreasureState;
    std::vector<Ref<ExploreTreasureItem>> items;
    // Null records are skipped, so the result can be shorter than the reply's list, and positions
    // in the two need not agree.
    for (const auto* record : NonNull(records)) {
        const auto item = items.emplace_back(Make<ExploreTreasureItem>());
        item->type = static_cast<DataType>(record->type);
        item->value = record->value;
        item->quantity = record->quantity;
        item->state = static_cast<State>(record->state);
    }
    for (const auto& item : items) {
        if (item->type == DataType::Farm) {
            // Only a farm item in the Normal state is judged by its master; one that arrives in
            // another state keeps it.
            if (item->state != State::Normal) continue;
            const auto master = ItemMaster(item->value);
            if (!master || master->Market.addDeny == 0) item->state = State::NotSale;
        } else {
            // Goods of other types are not for sale in any state. Post becomes NotSaleAndPost so
            // that the posting is not forgotten; the rest, Normal included, become NotSale.
            item->state = item->state == State::Post ? State::NotSaleAndPost : State::NotSale;
        }
    }
    return items;
}

void ActionExplore::ImportUserExplore(const Ref<Response::UserExploreProgress>& progress) {
    // A reply without progress leaves the current state as it is and marks nothing as modified.
    if (!progress) return;
    const auto em = ExMan();
    // Filled in place, because the saved record shares this object. A new ExploreProgress put into
    // the holder would leave the record with the old values.
    ExploreProgress& target = *em->ExProgress;
    target.oceanId = progress->ocean_id;
    target.islandId = progress->island_id;
    target.checkPointId = progress->checkpoint_id;
    target.areaId = progress->area_id;
    target.areaOrder = progress->area_order;
    target.eventOrder = progress->event_order;
    target.deckNo = progress->deck_no == 0 ? OtomoDeckNoType::Unkown : static_cast<OtomoDeckNoType>(progress->deck_no);
    target.latestEventId = progress->latest_event_id;
    target.isTreasureFlgs = progress->is_treasure_flgs;
    target.isTreasureComp = progress->is_treasure_comp;
    target.evClearOnceList = progress->clear_once_evids;
    target.evClearList = progress->clear_evids;
    target.startSkipType = static_cast<ExploreStartSkipType>(progress->skip_state);
    target.clearFlagType = static_cast<ExploreClearFlagType>(progress->clear_flg);
    // Both treasure lists are replaced, not added to, so importing the same reply twice does not
    // double them.
    target.treasures = _ExchangeToTreasureItems(progress->treasure_info);
    target.battleTreasures = _ExchangeToTreasureItems(progress->bt_treasure_info);
    // The explore counts as running only with all three ids set: ocean 1, island 2, check point 0
    // gives false, and IsReady with it.
    target.isExplore = target.oceanId >= 1 && target.islandId >= 1 && target.checkPointId > 0;
    em->SetModify();
}

// For one reply, ImportUserExplore has to come first: the event that decides isContinue and isBoss
// is found by the latestEventId which that import writes.
void ActionExplore::ImportUserBattle(const Ref<Response::UserExploreBattleProgress>& progress) {
    if (!progress) return;
    const auto em = ExMan();
    BattleProgress& battle = *em->BtProgress;
    battle.isBattle = progress->is_battle;
    battle.isAreaClear = progress->is_area_clear;
    battle.skipState = static_cast<BattleInSkipState>(progress->skip_state);
    battle.battleState = static_cast<BattleState>(progress->battle_state);
    battle.enemyPartyId = progress->enemy_party_id;
    battle.turnNum = progress->turn_num;
    battle.isYell = progress->is_yell;
    battle.remainingYell = progress->remaining_yell;
    battle.rebirthJewel = progress->rebirth_jewel;
    battle.useAttackItemTurn = progress->use_atk_item_turn;
    if (battle.isBattle) {
        const auto party = Explores().PartyNormals.GetParty(battle.enemyPartyId);
        // An unknown party counts as not fixed.
        battle.isEnemyFixedPos = party && party->isOrderFixed;
        // Without event data the two flags keep their former values.
        if (const auto event = Explores().GetEventData(em->ExProgress->latestEventId)) {
            using Type = Master::EventPattern::Type;
            battle.isContinue = !event->isNotContinue;
            battle.isBoss = event->type == Type::BattleBoss || event->type == Type::BattleTreasureBoss;
        }
        // A snapshot of the enemies in Units at this moment. It does not follow later changes to
        // their condition or to the items used.
        battle.isCapture = IsBattleCapture();
    } else {
        battle.isContinue = true;
        battle.isBoss = false;
    }
    em->SetModify();
}

// Three conditions: exactly one enemy without the Weak condition, a master that allows capture,
// and a net left. Of three enemies with two Weak, the third decides; with none or two standing the
// answer is false at once.
bool ActionExplore::IsBattleCapture() {
    std::vector<Ref<UserBattleOtomo>> standing;
    for (const auto& enemy : ExMan()->Enemies())
        if (!enemy->Condition->IsCondition(OtomoCondition::Weak)) standing.push_back(enemy);
    if (standing.size() != 1) return false;
    const auto master = GameManager::MasterData->Enemies->GetItem(standing.front()->exploreItemId);
    if (!master || !master->isCapture) return false;
    // The nets thrown on this voyage leave the warehouse only when it ends: the catch counts what is left, as the
    // net list does, so that the hint never leads to an empty list.
    return std::ranges::any_of(GetWarehouseItems(GetWarehouseItemListType::Capture),
                               [](const auto& item) { return item->quantity > 0; });
}

void ActionExplore::ExploreManager::AddUseItem(const Ref<UserFarmItem>& item) {
    auto& used = UseItems;
    // Matched by assetId, the warehouse entry, and not by farmItemId, so two entries of the same
    // kind are counted apart.
    const auto entry = std::ranges::find(used, item->assetId, &UserFarmItem::assetId);
    if (entry == used.end()) {
        // A copy, so that counting uses does not alter the warehouse item. Its quantity starts at
        // 1 because here it means the number used, not the number owned.
        const auto copy = DeepCopy(item);
        copy->MItem = item->MItem;
        copy->quantity = 1;
        used.push_back(copy);
        return;
    }
    const auto master = ItemMaster(item->farmItemId);
    // Raised before the count changes, so a refused second use leaves the list as it was.
    if (!master || !master->Attribute.isQuantity)
        throw ActionException(Code::NgInputError, 0, Localize("既に使用されております"));
    ++(*entry)->quantity;
}

void ActionExplore::ExploreToFarm() {
    const auto em = ExMan();
    for (const auto& unit : em->Otomos()) {
        // The unit's own link is preferred, with the user's list searched by objectId when it is
        // unset. A unit found in neither is skipped.
        const auto otomo = unit->UsrOtomo ? unit->UsrOtomo : GameManager::UserData->Otomo->GetOtomo(unit->objectId);
        if (!otomo) continue;
        const auto& vit = *unit->Vit;
        if (vit.acc > 0 || vit.etc > 0) {
            // With an acc or etc part present, the share of vitality is carried over and not the
            // number. A ratio of 0.5 on a vitMax of 75 gives 37.5, stored as 38; rounding up keeps
            // any ratio above zero at 1 or more.
            otomo->vitCur = static_cast<int>(std::ceil(vit.Ratio() * static_cast<float>(otomo->vitMax)));
        } else {
            otomo->vitCur = vit.Cur();
        }
        // Only a main condition goes home with the otomo; any other is dropped and stored as Good.
        otomo->condition = unit->Condition->IsMainCondition() ? unit->Condition->condition : OtomoCondition::Good;
    }
    GameManager::UserData->Otomo->SetModify();
    // Only the flag is cleared: the ids and treasures stay readable until the next import, while
    // IsReady is already false.
    em->ExProgress->isExplore = false;
    em->SetModify();
}

}  // namespace MrlApp::Parts
