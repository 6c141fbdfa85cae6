// The facade's queue, its execute and the state holder it shares with every step.

#include "explore/actions/ActionExplore.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/master/RaidBoss.h"
#include "data/response/ExploreRecords.h"
#include "data/response/ResponseBase.h"
#include "data/rules/AccessoryManager.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserRaidboss.h"
#include "explore/actions/ActionExploreSubExit.h"
#include "explore/actions/ActionExploreSubMove.h"
#include "explore/actions/ActionExploreSubStart.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/battle/BattleRecords.h"

namespace MrlApp::Parts {

using Code = MirrelActionResultCode;
using namespace ExploreSub;

// ---- The state holder

ActionExplore::ExploreManager::ExploreManager(const Ref<UserExplore>& explore)
    : ExProgress(explore->exploreProgress),
      BtProgress(explore->battleProgress),
      Deck(explore->battleDeck),
      Units(explore->battleUnits),
      UseItems(explore->useItems),
      UpdateOtomos(explore->updateUnits),
      AccessoryMgr(Make<AccessoryManager>()),
      _explore(explore) {
    // The lists are bound to the record's own, so they need no copying. The accessories do need a
    // pass: their manager is built afresh for this holder and filled from the record.
    AccessoryMgr->Import(explore->accessories);
}

// Built in two stages because the battle work takes a Ref to its manager, which exists only once
// Make has returned. A manager made by the constructor alone has a null BattleWork, which
// GetBattleActions would dereference.
Ref<ActionExplore::ExploreManager> ActionExplore::ExploreManager::Create(const Ref<UserExplore>& explore) {
    const auto em = Make<ExploreManager>(explore);
    em->BattleWork = Make<Battle::Work>(em);
    return em;
}

ActionExplore::ExploreManager::~ExploreManager() = default;

// The list is a fresh one in the order of Units, but the units in it are the record's own:
// changing a unit changes the record, while adding to or removing from the list does not.
std::vector<Ref<UserBattleOtomo>> ActionExplore::ExploreManager::Otomos() const {
    std::vector<Ref<UserBattleOtomo>> otomos;
    for (const auto& unit : Units)
        if (unit->unitType == UnitType::Otomo) otomos.push_back(unit);
    return otomos;
}

std::vector<Ref<UserBattleOtomo>> ActionExplore::ExploreManager::Enemies() const {
    std::vector<Ref<UserBattleOtomo>> enemies;
    for (const auto& unit : Units)
        if (unit->unitType == UnitType::Enemy) enemies.push_back(unit);
    return enemies;
}

// Changes go straight into the record's objects, so they have to be marked here afterwards.
// ActionExploreSubUpdateParam, for one, saves only when a part of the user data reports isModify.
void ActionExplore::ExploreManager::SetModify() { _explore->SetModify(); }

// The reply must not be null, as it is read for both arguments. The new record replaces the one
// held before.
void ActionExplore::ExploreManager::ImportUserRaidboss(const Ref<Response::UserRaidboss>& reply) {
    Raidboss = Make<UserRaidboss>(*reply, GameManager::MasterData->RaidBosses->GetItem(reply->raidboss_id));
}

// Null is accepted and gives a default-built record, so RaidOtomo is set after either kind of
// call.
void ActionExplore::ExploreManager::ImportUserOtomo(const Ref<Response::UserRaidParams>& sumInfo) {
    RaidOtomo = sumInfo ? Make<UserRaidOtomo>(*sumInfo) : Make<UserRaidOtomo>();
}

// ---- Steps

Ref<ActionExplore> ActionExplore::SubExploreAction::ExParent() {
    // Looked up on first use and not in a constructor, since a step is made first and handed to
    // the queue afterwards. The returned Ref holds the facade for as long as the caller keeps it.
    if (!_exParent.Get()) _exParent = GetParent<ActionExplore>();
    return Ref<ActionExplore>(_exParent);
}

// A refused argument becomes a step, so the queuing method itself raises nothing and the failure
// comes out of the execute, as a server's refusal does. Steps queued ahead of it run first.
Routine ActionExplore::ActionExploreSubInputError::UpdateAction(Ref<MirrelOperation>) {
    co_await NextFrame();
    throw ActionException(Code::NgInputError, 0, _message);
}

ActionExplore::~ActionExplore() = default;

// ---- Queuing

void ActionExplore::StartExplore(int checkPointId, int deckNo, int accessorySetNo) {
    // A check point of 0 asks to resume: the number then comes from the hand-over store, and the
    // step's last argument tells the two cases apart.
    if (checkPointId != 0) {
        _AddSubAction(Make<ActionExploreSubStart>(checkPointId, deckNo, accessorySetNo, false));
        return;
    }
    const auto resumed = GameManager::GetVolatilityData<std::int16_t>(VolatilityKeyContinueExplore, 0);
    // Removed before it is checked, so a stored number serves one call. With 12 stored,
    // StartExplore(0, ...) queues a start at 12; a second such call reads the default 0 and queues
    // the error.
    GameManager::RemoveVolatilityData(VolatilityKeyContinueExplore);
    if (resumed == 0) {
        _QueueError(Localize("チェックポイントの指定がありません"));
        return;
    }
    _AddSubAction(Make<ActionExploreSubStart>(resumed, deckNo, accessorySetNo, true));
}

void ActionExplore::Go() { _AddSubAction(Make<ActionExploreSubMove>()); }
void ActionExplore::BattleApproach() { _AddSubAction(Make<ActionExploreSubBattleIn>(ExploreBattleInSelect::Approach)); }
void ActionExplore::BattleAvoid() { _AddSubAction(Make<ActionExploreSubBattleIn>(ExploreBattleInSelect::Avoid)); }
void ActionExplore::BattleResult() { _AddSubAction(Make<ActionExploreSubBattleOut>()); }
void ActionExplore::BattleContinue() { _AddSubAction(Make<ActionExploreSubBattleContinue>()); }
void ActionExplore::UseItemEnd() { _AddSubAction(Make<ActionExploreSubUseItem>()); }
void ActionExplore::Retire() { _AddSubAction(Make<ActionExploreSubRetire>()); }
void ActionExplore::ReturnExplore() { _AddSubAction(Make<ActionExploreSubExit>(false)); }
void ActionExplore::ClearExplore() { _AddSubAction(Make<ActionExploreSubExit>(true)); }

void ActionExplore::SellItem(const std::vector<Ref<ExploreTreasureItem>>& items) {
    const auto selling = Make<ActionExploreSubSelling>();
    // The queue and this method share the one step, so items added after the queuing are still
    // part of it when it runs.
    _AddSubAction(selling);
    for (const auto& item : items) selling->AddItem(item);
}

// A command refused here is dropped without an error or a queued step, so a second tap before the
// execute has ended does nothing. The flag sits in the shared holder, so another facade on the
// same holder is held off too. Both ends of the execute release it.
bool ActionExplore::_Guard() {
    const auto em = ExMan();
    if (em->IsProcess) return false;
    em->LockProcess();
    return true;
}

// Commands of the battle engine, by their number.
namespace {
// _QueueBattle casts these numbers straight to the engine's CommandType, so the order must match
// that enum: Attack is 0 and FormChangeReturn is 7. An entry inserted in one of them alone would
// shift the commands after it.
enum Command { Attack, Yell, Capture, Tool, ToolAttack, Special, FormChange, FormChangeReturn };
}  // namespace

void ActionExplore::BattleAttack(int coveringObjectId, int targetObjectId) {
    // The public methods take the covering unit before the target, _QueueBattle the target before
    // the covering unit. All are plain ints, so a swap would compile.
    if (_Guard()) _QueueBattle(Attack, targetObjectId, coveringObjectId, 0, false);
}
void ActionExplore::BattleYell(int coveringObjectId, int targetObjectId) {
    if (_Guard()) _QueueBattle(Yell, targetObjectId, coveringObjectId, 0, false);
}
void ActionExplore::BattleCapture(int assetId, int coveringObjectId) {
    // No target is passed, hence the 0. The asset takes the slot in which the skill and form
    // commands pass their useObjectId.
    if (_Guard()) _QueueBattle(Capture, 0, coveringObjectId, assetId, false);
}
void ActionExplore::BattleSpecialSkill(int useObjectId, int coveringObjectId, int targetObjectId) {
    if (_Guard()) _QueueBattle(Special, targetObjectId, coveringObjectId, useObjectId, false);
}
void ActionExplore::BattleFormChange(int useObjectId, int coveringObjectId, int targetObjectId) {
    if (_Guard()) _QueueBattle(FormChange, targetObjectId, coveringObjectId, useObjectId, false);
}
void ActionExplore::BattleFormChangeReturn(int useObjectId, int coveringObjectId, int targetObjectId) {
    if (_Guard()) _QueueBattle(FormChangeReturn, targetObjectId, coveringObjectId, useObjectId, false);
}

void ActionExplore::BattleUseItem(int assetId, int toObjectId, int coveringObjectId) {
    // Set before the checks: a refused item holds it until the failure hook.
    if (!_Guard()) return;
    const auto item = GameManager::UserData->Farm->GetWarehouseItem(assetId);
    if (!item) return _QueueError(Localize("指定アイテムは倉庫に存在しません"));
    const auto kind = GetExploreItemUseType(item);
    // An enemy item aimed at unit 7 becomes a ToolAttack on 7, while the same item with target 0
    // falls to the next check and is refused. Kinds other than ToEnemy and ToOtomo go on as Tool
    // even with target 0.
    if (kind == ExploreItemUseTargetType::ToEnemy && toObjectId != 0)
        return _QueueBattle(ToolAttack, toObjectId, coveringObjectId, assetId, false);
    if ((kind == ExploreItemUseTargetType::ToEnemy || kind == ExploreItemUseTargetType::ToOtomo) && toObjectId == 0)
        return _QueueError(Localize("ターゲット指定がありません"));
    _QueueBattle(Tool, toObjectId, coveringObjectId, assetId, false);
}

// Use outside battle: there is no guard, so several calls can queue up before one execute. No unit
// covers, hence the 0, and an enemy item is refused whatever its target.
void ActionExplore::UseItem(int assetId, int toObjectId) {
    const auto item = GameManager::UserData->Farm->GetWarehouseItem(assetId);
    if (!item) return _QueueError(Localize("指定アイテムは倉庫に存在しません"));
    const auto kind = GetExploreItemUseType(item);
    if (kind == ExploreItemUseTargetType::ToOtomo && toObjectId == 0)
        return _QueueError(Localize("ターゲット指定がありません"));
    if (kind == ExploreItemUseTargetType::ToEnemy)
        return _QueueError(Localize("指定アイテムは戦闘で使用するアイテムです"));
    _QueueBattle(Tool, toObjectId, 0, assetId, true);
}

// ---- Execute

Routine ActionExplore::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // The queue is shared: a second execute waits, so that no step runs twice.
    co_await Until([this] { return !_isRunning; });
    _isRunning = true;
    const auto result = Make<MirrelActionResult>();
    Result = operation->Result = result;

    // The tables are awaited before the first step, because steps look up their masters without
    // waiting for a load.
    for (const auto type : {GameMasterData::LoadType::Explore, GameMasterData::LoadType::Raid}) {
        GameManager::MasterData->Load(type);
        co_await Until([type] { return GameManager::MasterData->IsLoaded(type); });
    }

    // A refused flush ends the run failed, and the failure hook empties the queue.
    co_await _ASyncUpdateExecuteCoroutine(operation);
    if (IsFailed(operation->Result)) {
        const auto flush = operation->Result;
        // The flush may have put its own result into the operation. The execute's result goes back
        // before the throw, and the flush's codes and message travel in the exception instead.
        operation->Result = result;
        throw ActionException(flush->ResultCode, flush->ResponseCode, flush->Message);
    }
    operation->Result = result;

    co_await MirrelActionMany::_ASyncExecuteCoroutine(operation);
    Result = operation->Result;
    // Released only after the last step, so battle commands are refused for the whole run. If a
    // step cleared the holder, ExMan builds a new one here and the next command finds it unlocked.
    ExMan()->UnlockProcess();
    _isRunning = false;
}

void ActionExplore::_ASyncExecuteCoroutineErrorCallback(const std::exception& error) {
    MirrelActionMany::_ASyncExecuteCoroutineErrorCallback(error);
    // A throw skips the last lines of the execute, so both flags are reset here as well. With
    // _isRunning left set, the next execute would wait forever.
    ExMan()->UnlockProcess();
    _isRunning = false;
}

// ---- The holder

Ref<ActionExplore::ExploreManager> ActionExplore::ExMan() {
    // Three sources in order: this facade's own reference, the holder kept in the store by an
    // earlier facade, then a new one built from the saved record and stored. A later facade thus
    // finds the moves and battle result that the record does not hold.
    if (_em) return _em;
    if (const auto kept = GameManager::GetVolatilityData<Ref<ExploreManager>>(VolatilityKeyExploreManager)) {
        return _em = kept;
    }
    _em = ExploreManager::Create(GameManager::UserData->Explore);
    GameManager::SetVolatilityData<Ref<ExploreManager>>(VolatilityKeyExploreManager, _em);
    return _em;
}

// Both references must go: with _em left, ExMan would keep returning the old holder. The saved
// record is untouched, and the next ExMan call builds a holder from it.
void ActionExplore::ClearExploreData() {
    if (GameManager::GetVolatilityData<Ref<ExploreManager>>(VolatilityKeyExploreManager))
        GameManager::RemoveVolatilityData(VolatilityKeyExploreManager);
    _em = nullptr;
}

WebForm ActionExplore::InstanceForm() {
    WebForm form;
    form.AddField("svkey", GameManager::UserData->Account->svkey);
    return form;
}

// Several server codes may share one result, as the two time limits do, and an unlisted one
// becomes NgServerError. ThrowIfRefused passes the raw number along, so it is not lost.
MirrelActionResultCode ActionExplore::ExcahngeServerResponseCode(int code) {
    switch (static_cast<ResponseCode>(code)) {
        case ResponseCode::Ng_time_over:
        case ResponseCode::Ng_event_end_explore_kick: return Code::NgTimeLimit;
        case ResponseCode::Ng_no_otomo_data: return Code::NgOtomoNotFound;
        case ResponseCode::Ng_already_raid_subdue: return Code::NgRaidSubjugated;
        default: return Code::NgServerError;
    }
}

void ActionExplore::ThrowIfRefused(const Ref<Response::ResponseBase>& reply) {
    // Checked first because the lines below read the reply. No server code exists in this case, so
    // only the result and a text are given.
    if (!reply) throw ActionException(Code::NgServerError, Localize("サーバーエラー"));
    const int code = ToInt(reply->ErrorCode());
    if (code != 0) throw ActionException(ExcahngeServerResponseCode(code), code, reply->Message());
}

}  // namespace MrlApp::Parts
