// The steps that move, enter a battle, report one and continue one, with the request records they share.

#include "explore/actions/ActionExploreSubMove.h"

#include "api/BrokenReply.h"
#include "api/UserDataResponse.h"
#include "common/Localize.h"
#include "data/master/Enemy.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/response/ExploreReplies.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserRaidboss.h"
#include "data/user/UserSkill.h"
#include "explore/actions/ExplorePost.h"
#include "explore/battle/BattleRecords.h"

namespace MrlApp::Parts::ExploreSub {

using Code = MirrelActionResultCode;
using EventType = Master::EventPattern::Type;

namespace {

// An event of this type in a move reply is shown as a raid boss that has gone, whatever its master
// record says.
constexpr int NoEventType = 102;
// The battle field has places for so many foes.
constexpr int EnemiesMax = 5;
constexpr auto RaidbossGoneText = "レイドボスが去ったあとのようだ・・・";

const Master::ExploreTable& Explores() { return *GameManager::MasterData->Explores; }

// The event types at which a battle may be started; the battle-in check refuses every other one.
bool IsBattleEvent(EventType type) {
    return type == EventType::Battle || type == EventType::BattleTreasure || type == EventType::BattleBoss ||
           type == EventType::BattleTreasureBoss;
}

// From the server's record: what the unit parameter step does not fill from the masters.
Ref<UserBattleOtomo> EnemyUnit(const Response::UserBattleOtomo& record) {
    const auto unit = Make<UserBattleOtomo>(record);
    // This mark decides how the unit is treated later: requests name it by its index, and the
    // battle-out step removes it from the units.
    unit->unitType = UnitType::Enemy;
    // Its maximum comes with the unit parameter step: the current value stands as sent.
    unit->Vit->setMinValue(0);
    unit->ctsValue.clear();
    return unit;
}

// Returns the first match, so ids must be unique among the units searched. Callers treat an empty
// result as not found.
Ref<UserBattleOtomo> FindUnit(const std::vector<Ref<UserBattleOtomo>>& units, int objectId) {
    return Master::Lookup::First(units, &UserBattleOtomo::objectId, objectId);
}

// Prefers the farm record attached to the unit and otherwise looks it up by object id. Callers
// check the result before writing to it.
Ref<UserOtomo> FarmOtomoOf(const UserBattleOtomo& unit) {
    return unit.UsrOtomo ? unit.UsrOtomo : GameManager::UserData->Otomo->GetOtomo(unit.objectId);
}

// The quantity comes before the value here, the reverse of the order in the exit's sale strings.
Ref<DataTypeValue> ValueOf(const Response::RewardData& reward) {
    return Make<DataTypeValue>(static_cast<DataType>(reward.type), reward.quantity, reward.value);
}

}  // namespace

// ---- Request records

std::vector<Ref<Request::UpdateOtomo>> Request::GetUpdateOtomoRequest(const std::vector<Ref<UserBattleOtomo>>& units) {
    std::vector<Ref<UpdateOtomo>> rows;
    for (const auto& unit : units) {
        const auto row = rows.emplace_back(Make<UpdateOtomo>());
        // Only a main condition is reported. For any other, both state and turn go out as zero, as
        // if the unit had none.
        const bool isMain = unit->Condition->IsMainCondition();
        // A party unit with object id 5001 is sent as 5001, while an enemy with index 2 is sent as
        // 2. The receiver has to know which list it is reading, since the row does not tell.
        row->object_id = unit->unitType == UnitType::Otomo ? unit->objectId : unit->index;
        row->vit_cur = unit->Vit->Cur();
        row->condition_state = isMain ? ToInt(unit->Condition->condition) : 0;
        row->condition_turn = isMain ? unit->Condition->turn : 0;
        row->hero_skill_charge_up = unit->heroChargeCount;
        row->fc_cnt = unit->fcCount;
        row->fc_num = unit->fcUseNum;
    }
    return rows;
}

std::vector<Ref<Request::UseItem>> Request::GetUseItemRequest(const std::vector<Ref<UserFarmItem>>& items) {
    std::vector<Ref<UseItem>> rows;
    for (const auto& item : items) {
        // The row keeps its default deleted_flg; only the other three fields come from the item.
        const auto row = rows.emplace_back(Make<UseItem>());
        row->asset_id = item->assetId;
        row->quantity = item->quantity;
        row->update_time = item->updateTime;
    }
    return rows;
}

// ---- Move

Routine ActionExploreSubMove::UpdateAction(Ref<MirrelOperation>) {
    Apply(co_await PostExplore<Response::Explore::ExploreMove>("sm_explore_move.php", ActionExplore::InstanceForm()));
}

void ActionExploreSubMove::Apply(const Ref<Response::Explore::ExploreMove>& reply) {
    const auto facade = ExParent();
    const auto em = facade->ExMan();
    facade->ImportUserExplore(reply->explore_progress);
    // The list and the position in it are reset together, because an old position would point into
    // the new list.
    em->Moves.clear();
    em->moveCurrent = 0;

    for (const auto* event : NonNull(reply->explore_events)) {
        auto master = Explores().GetEventData(event->event_id);
        if (event->event_type == NoEventType) {
            // The master record is shared by all who look it up, so the type and text are written
            // to a copy. Without a master record a blank one takes its place, and the event can
            // still be shown.
            const auto gone = master ? DeepCopy(master) : Make<Master::EventPattern::EventData>();
            gone->type = EventType::RaidUnkown;
            gone->text = Localize(RaidbossGoneText);
            master = gone;
        }
        const auto move = em->Moves.emplace_back(Make<ActionExplore::MoveData>());
        move->eventOrder = event->event_order;
        move->EventData = master;
        if (event->treasure_box) move->TreasureBox = ValueOf(*event->treasure_box);
    }

    // The clear flags and the raid boss belong to the end of the walk, so only the last move
    // carries them. A reply without events has no last move, and back() on an empty list is
    // undefined.
    if (!em->Moves.empty()) {
        const auto last = em->Moves.back();
        last->isAreaClear = reply->is_area_clear;
        last->isCheckPointClear = reply->is_checkpoint_clear;
        // A raid boss record whose member id is zero counts as no encounter.
        last->isRaidbossEncount = reply->raidboss_data && reply->raidboss_data->member_raid_boss_data_id != 0;
        if (last->isRaidbossEncount) {
            // The import has to come first, since the next line takes the raid boss from the
            // manager.
            em->ImportUserRaidboss(reply->raidboss_data);
            last->Raidboss = em->Raidboss;
        }
    }
    // Stands outside the block above, so a check point clear counts even when the reply holds no
    // events.
    if (reply->is_checkpoint_clear) em->ExProgress->startSkipType = ExploreStartSkipType::Clear;

    if (reply->is_vit_recovery) {
        // Each recovery list holds one value per move, in walking order. With values 40 and 55
        // over three moves, the first move shows 40, the second 55 and the third nothing. Since
        // the moves form the outer loop, the unit ends with its latest value, 55.
        for (int p = 0; p < CountOf(em->Moves); ++p) {
            const auto& move = em->Moves[p];
            for (const auto* recovery : NonNull(reply->vit_recoveries)) {
                // A list may be shorter than the walk; this keeps the index below within it.
                if (CountOf(recovery->recoveries) <= p) continue;
                const auto unit = FindUnit(em->Units, recovery->object_id);
                if (!unit) continue;
                // The list is created with the first recovery, so a move without one keeps it
                // unset.
                if (!move->vitRecoveries) move->vitRecoveries.emplace();
                const auto data = move->vitRecoveries->emplace_back(Make<ActionExplore::MoveData::RecoveryData>());
                data->otomo = unit;
                data->vit = recovery->recoveries[p];
                move->isVitRecovery = true;
                unit->Vit->SetCur(data->vit);
                em->SetModify();
            }
        }
    }
    GameManager::SaveUserData();
}

// ---- Battle in

void ActionExploreSubBattleIn::_Check() {
    const auto em = ExParent()->ExMan();
    constexpr int General = ToInt(ResponseCode::NgClientGeneral);
    // Checked before the event, so a battle still open is reported as such, whatever event the
    // party stands on.
    if (em->BtProgress->enemyPartyId > 0)
        throw ActionException(Code::NgInputError, General, Localize("既に戦闘中です"));
    // The position comes from the explore progress, so the move that led here must have been
    // applied already.
    const auto event = Explores().GetEventData(em->ExProgress->latestEventId);
    if (!event) throw ActionException(Code::NgNotFound, General, Localize("存在しないイベントを指しています"));
    if (!IsBattleEvent(event->type))
        throw ActionException(Code::NgInputError, General, Localize("この位置で戦闘開始は呼べません"));
}

Routine ActionExploreSubBattleIn::UpdateAction(Ref<MirrelOperation>) {
    _Check();
    WebForm form = ActionExplore::InstanceForm();
    form.AddField("battle_select", ToInt(_battleInSelect));
    Apply(co_await PostExplore<Response::Explore::BattleIn>("sm_explore_battle_in.php", form));
}

void ActionExploreSubBattleIn::Apply(const Ref<Response::Explore::BattleIn>& reply) {
    // Counted before anything is imported, so an oversized battle is refused with the local state
    // unchanged.
    if (CountOf(reply->explore_enemies) > EnemiesMax)
        throw BrokenReply(fmt::format("a battle of {} enemies", CountOf(reply->explore_enemies)));
    const auto facade = ExParent();
    const auto em = facade->ExMan();
    facade->ImportUserExplore(reply->explore_progress);
    facade->ImportUserBattle(reply->explore_battle_progress);
    // The imported progress decides whether a battle began. If it did not, no enemies are added
    // and no parameters are worked out.
    if (!em->BtProgress->isBattle) return;
    // Every command and record finds its unit by id: a second of one id took the blows meant for the first.
    std::vector<Ref<UserBattleOtomo>> enemies;
    // Enemies are gathered in a list of their own and join the units only when all have passed, so
    // a refused record leaves no part of the group behind.
    for (const auto* record : NonNull(reply->explore_enemies)) {
        // Compares with the party and with the enemies read so far. With a party of 1 and 2,
        // enemies 10 and 10 are refused at the second.
        if (FindUnit(em->Units, record->object_id) || FindUnit(enemies, record->object_id))
            throw BrokenReply(fmt::format("two units of id {} in one battle", record->object_id));
        enemies.push_back(EnemyUnit(*record));
    }
    std::ranges::copy(enemies, std::back_inserter(em->Units));
    // The capture chance needs the enemies.
    em->BtProgress->isCapture = facade->IsBattleCapture();
    // Fills in what EnemyUnit left open, so it has to run after the enemies have joined the units.
    facade->UpdateOtomoParams(false, true, true);
}

// ---- Battle out

Ref<ActionExploreSubBattleOut::RequestData> ActionExploreSubBattleOut::CreateRequest() {
    // Reads the battle as it stands, so it has to run before Apply, which removes the enemies and
    // clears the used items.
    const auto facade = ExParent();
    const auto em = facade->ExMan();
    const auto request = Make<RequestData>();
    request->update_progress->battle_of_issue = ToInt(em->BtProgress->battleResult);
    request->update_progress->remaining_yell_turn = em->BtProgress->remainingYell;
    request->update_otomos = Request::GetUpdateOtomoRequest(em->Otomos());
    request->use_items = Request::GetUseItemRequest(em->UseItems);

    const auto enemies = em->Enemies();
    // Weak marks a defeated enemy. Each adds its own entry, so two of the same kind put the same
    // id in the list twice.
    for (const auto& enemy : enemies) {
        if (!enemy->Condition->IsCondition(OtomoCondition::Weak)) continue;
        request->down_enemies.push_back(enemy->MstOtomo ? enemy->MstOtomo->exploreItemId : enemy->exploreItemId);
    }

    const auto actions = facade->GetBattleActions();
    const bool isCaptured = std::ranges::any_of(
        actions, [](const auto& action) { return action->actionType == Battle::ActionType::CaptureSuccess; });
    if (isCaptured) {
        // The capture action only tells that a capture succeeded. The first enemy not marked Weak
        // is taken as the captured one; if all are Weak, no item is added.
        const auto standing = std::ranges::find_if(
            enemies, [](const auto& enemy) { return !enemy->Condition->IsCondition(OtomoCondition::Weak); });
        if (standing != enemies.end()) {
            const auto master = GameManager::MasterData->Enemies->GetItem((*standing)->exploreItemId);
            // The reward is one farm item, named by the enemy's master record. Without that record
            // nothing is added.
            if (master) request->add_items.push_back(Make<DataTypeValue>(DataType::Farm, 1, master->eneFarmItemId));
        }
    }
    return request;
}

Routine ActionExploreSubBattleOut::UpdateAction(Ref<MirrelOperation>) {
    const auto form = ExploreForm("battle_out", *CreateRequest());
    Apply(co_await PostExplore<Response::Explore::BattleOut>("sm_explore_battle_out.php", form));
}

void ActionExploreSubBattleOut::Apply(const Ref<Response::Explore::BattleOut>& reply) {
    const auto user = GameManager::UserData;
    const auto facade = ExParent();
    const auto em = facade->ExMan();
    facade->ImportUserExplore(reply->explore_progress);

    // Built from the whole reply first, because the loop below reads experience, level and skill
    // changes from it.
    const auto result = Make<Battle::Result>(*reply);

    for (const auto& info : result->expInfoList) {
        const auto unit = FindUnit(em->Otomos(), info->objectId);
        const auto after =
            Master::Lookup::First(reply->after_otomos, &Response::UserBattleOtomo::object_id, info->objectId);
        const auto otomo = unit ? FarmOtomoOf(*unit) : nullptr;
        // An entry needs its battle unit, the server's record and the farm record. If one is
        // missing, the entry is skipped and the others still apply.
        if (!unit || !after || !otomo) continue;
        otomo->vitCur = after->vit_cur;
        otomo->condition = static_cast<OtomoCondition>(after->condition);
        // A learned skill is added as a new record with its master attached, while the level-up
        // below changes the level of a skill already in the list.
        if (info->isSkillLearning && info->lvUpSkill) {
            const auto skill = Make<UserSkill>();
            skill->isHave = true;
            skill->skillId = info->lvUpSkill->Id;
            skill->lv = info->lvUpSkill->Lv;
            skill->mstSkill = GameManager::MasterData->OtomoSkills->GetItem(skill->skillId);
            otomo->Skills.push_back(skill);
        }
        if (info->isSkillLvUp && info->lvUpSkill) {
            for (const auto& skill : otomo->Skills)
                if (skill->skillId == info->lvUpSkill->Id) skill->lv = info->lvUpSkill->Lv;
        }
        if (info->isLvUp && info->lvUpParam) {
            // The new level comes from the level-up data, but the experience below comes from the
            // server's record and is written even without a level-up.
            otomo->lv = info->lvUpParam->newParam->lv;
            unit->IsSetVitFull = true;
        }
        otomo->exp = after->exp;
        otomo->lea = after->lea;
        unit->ctsValue = after->quad_cts;
        // Temporary conditions end with the battle, as do buffs and parameter changes. Other
        // conditions stay on the unit.
        if (unit->Condition->IsTempCondition()) unit->Condition->SetGoodCondition();
        unit->ClearBuffs();
        unit->ClearParamChanges();
        user->Otomo->SetModify();
    }

    // Only now can the enemies go, since the request was built from them. The party's units remain
    // for the rest of the explore.
    std::erase_if(em->Units, [](const auto& unit) { return unit->unitType == UnitType::Enemy; });
    Utility::ServerResponseUpdateItemMultipleCase(reply->update_data, false);
    em->UseItems.clear();
    // Set either way, so an earlier Clear is reset to None when this battle did not clear the
    // check point. The move step only ever sets it.
    em->ExProgress->startSkipType = reply->is_cp_clear ? ExploreStartSkipType::Clear : ExploreStartSkipType::None;
    // Zero here lets the next battle start and the exit pass their checks. With isBattle false, a
    // retire no longer sends the party's state.
    em->BtProgress->enemyPartyId = 0;
    em->BtProgress->isBattle = false;
    em->BtProgress->isAreaClear = reply->is_area_clear;
    em->SetBattleResult(result);
    // Runs last, so it works on the new levels and on units already freed of buffs.
    facade->UpdateOtomoParams(true, false, false);
}

// ---- Continue

Routine ActionExploreSubBattleContinue::UpdateAction(Ref<MirrelOperation>) {
    const auto em = ExParent()->ExMan();
    const auto request = Make<RequestData>();
    // The result is sent as it stands, because Apply resets it to None.
    request->update_progress->battle_of_issue = ToInt(em->BtProgress->battleResult);
    request->update_otomos = Request::GetUpdateOtomoRequest(em->Otomos());
    // Enemies are sent as well, because the battle goes on with them; their rows carry indexes,
    // not object ids.
    request->update_enemies = Request::GetUpdateOtomoRequest(em->Enemies());
    const auto form = ExploreForm("battle", *request);
    Apply(co_await PostExplore<Response::Explore::BattleContinue>("sm_explore_battle_continue.php", form));
}

void ActionExploreSubBattleContinue::Apply(const Ref<Response::Explore::BattleContinue>& reply) {
    const auto user = GameManager::UserData;
    const auto facade = ExParent();
    const auto em = facade->ExMan();
    UserDataResponse::SetResponse(user->Profile, reply->user_profile);
    user->Profile->SetModify();

    const auto formChanges = GameManager::MasterData->OtomoFormChanges;
    for (const auto& unit : em->Otomos()) {
        const auto record = Master::Lookup::First(reply->otomos, &Response::UserBattleOtomo::object_id, unit->objectId);
        // A unit the reply does not mention keeps its state.
        if (!record) continue;
        // The record is taken in before the form is set up and checked, so both of those work on
        // the restored unit.
        unit->ImportResponse(*record);
        unit->InitFormChange(formChanges && formChanges->IsExist(unit->exploreItemId));
        unit->CheckFormChangeState();
        // The farm record gets the same health and condition as the battle unit, so the two do not
        // drift apart.
        if (const auto otomo = FarmOtomoOf(*unit)) {
            otomo->vitCur = record->vit_cur;
            otomo->condition = static_cast<OtomoCondition>(record->condition);
        }
        unit->IsSetVitFull = true;
    }
    facade->UpdateOtomoParams(true, false, false);
    // Only the result is reset. The enemy party id and isBattle are left alone, so the battle
    // counts as still running.
    em->BtProgress->battleResult = BattleResultState::None;
    em->SetModify();
    user->Otomo->SetModify();
}

}  // namespace MrlApp::Parts::ExploreSub
