/*
 * Runs one battle command as a list of steps and turns the outcome into playback records held by
 * the battle work. Execute binds the explore, lets _SetupCommand choose the battle state and the
 * steps, then calls the steps in order. The step lists built here start with _IteInitBattle, which
 * refills the unit tables curUnits and newUnits. The battle state then decides, through GetOrder,
 * who acts in _IteUnitAction. Once _battleResultType is set, the remaining units no longer act and
 * Execute adds a closing record.
 */
#include "explore/battle/ActionExploreSubBattle.h"

#include "core/GameManager.h"
#include "data/master/Enemy.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "data/user/UserExplore.h"
#include "data/user/UserProfile.h"
#include "explore/battle/BattleRules.h"

namespace MrlApp::Parts {

using namespace BattleRules;
using Battle::ActionType;
using Battle::ResultUnitAction;

// Only stores its arguments; nothing is checked until Execute runs.
ActionExploreSubBattle::ActionExploreSubBattle(CommandType command, int targetObjectId, int coveringObjectId, int useId,
                                               bool isExploreMode)
    : Command(command),
      _targetObjectId(targetObjectId),
      _coveringObjectId(coveringObjectId),
      _useId(useId),
      _isExploreMode(isExploreMode) {}

// Must come before any step, since the steps use these three pointers without testing them.
void ActionExploreSubBattle::_Bind(const Ref<Battle::IExploreState>& explore) {
    _explore = explore;
    _work = explore->GetBattleWork();
    _progress = explore->GetBtProgress();
}

void ActionExploreSubBattle::Execute(const Ref<Battle::IExploreState>& explore) {
    _Bind(explore);
    try {
        // The two flags must differ: explore mode needs that no battle is running, and every other
        // command needs one that is.
        if (_isExploreMode == _progress->IsValid()) throw ActionException(Code::NgInputError, -1, "モードが違います");
        _SetupCommand();
        // The loop does not stop when the battle is decided, so a step that must not run after
        // that has to test _IsBattleEnd itself.
        for (const Step step : _executes) (this->*step)();
        if (_IsBattleEnd()) {
            _FormChangeReturnCheck();
            _work->AddResultUnitAction(_MakeResultUnitActionEndBattle());
        }
    } catch (...) {
        // A refused command leaves nothing to play.
        _work->ClearResultUnitActions();
        throw;
    }
    const auto& records = _work->ResultUnitActions();
    // True for CommandEnd and every action type numbered after it, so the order of the enum
    // matters here. A match also proves that the list is not empty, which back() below relies on.
    const bool isClosing = std::any_of(records.begin(), records.end(), [](const Ref<ResultUnitAction>& record) {
        return ToInt(record->actionType) > ToInt(ActionType::CommandEnd) - 1;
    });
    if (isClosing) records.back()->IsSave = true;
}

Routine ActionExploreSubBattle::UpdateAction(Ref<Battle::IExploreState> explore) {
    Execute(explore);
    co_await NextFrame();
}

// The number of the unit type is the index, so the table must follow the order of the enum; at()
// throws std::out_of_range past its three entries.
UnitType ActionExploreSubBattle::GetUnitTypeForEnemy(const UserBattleOtomo& unit) {
    return UnitTypeAtkToEnemy.at(ToInt(unit.unitType));
}

UnitType ActionExploreSubBattle::GetUnitTypeForSupport(const UserBattleOtomo& unit) {
    return UnitTypeAtkToMine.at(ToInt(unit.unitType));
}

Ref<UserBattleOtomo> ActionExploreSubBattle::_GetCurUnit(int objectId) const { return _work->curUnits.Get(objectId); }
Ref<UserBattleOtomo> ActionExploreSubBattle::_GetNewUnit(int objectId) const { return _work->newUnits.Get(objectId); }

const std::vector<Ref<UserBattleAccessory>>& ActionExploreSubBattle::_Accessories() const {
    return _work->BattleAccessories();
}

// Explore mode is ruled out first, and isYell is read only from a valid progress.
bool ActionExploreSubBattle::_IsYell() const { return !_isExploreMode && _progress->IsValid() && _progress->isYell; }

// ---- Command set-up

void ActionExploreSubBattle::_SetupCommand() {
    _executes.clear();
    switch (Command) {
        case CommandType::Attack: _AttackCommand(); break;
        case CommandType::Yell: _YellCommand(); break;
        case CommandType::Capture: _CaptureCommand(); break;
        case CommandType::Tool: _ToolCommand(); break;
        case CommandType::ToolAttack: _ToolAttackCommand(); break;
        case CommandType::Special: _SpecialCommand(); break;
        case CommandType::FormChange: _FormChangeCommand(); break;
        case CommandType::FormChangeReturn: _FormChangeCommandReturn(); break;
        default: throw ActionException(Code::NgInputError, 0, "不明なコマンドです");
    }
}

void ActionExploreSubBattle::_AttackCommand() {
    // An opening advantage lasts for the first turn only. With SurpriseAttack at turnNum 1 just
    // the enemies act; at turnNum 2 the state is Usual and both sides do.
    _BattleState = _progress->turnNum <= 1 ? _progress->battleState : BattleState::Usual;
    _executes = {&ActionExploreSubBattle::_IteInitBattle, &ActionExploreSubBattle::_IteUnitAction,
                 &ActionExploreSubBattle::_IteTurnEnd, &ActionExploreSubBattle::_IteNextTurn};
}

void ActionExploreSubBattle::_YellCommand() {
    _BattleState = BattleState::Usual;
    _executes = {&ActionExploreSubBattle::_IteInitBattle, &ActionExploreSubBattle::_IteYell};
}

void ActionExploreSubBattle::_ToolCommand() {
    _BattleState = BattleState::Usual;
    _executes = {&ActionExploreSubBattle::_IteInitBattle, &ActionExploreSubBattle::_IteTool};
}

void ActionExploreSubBattle::_ToolAttackCommand() {
    // With this state GetOrder gives the avatar alone, so _IteUnitAction makes a single pass
    // between the start and end steps.
    _BattleState = BattleState::UseBattleItem;
    _executes = {&ActionExploreSubBattle::_IteInitBattle, &ActionExploreSubBattle::_IteToolAttackStart,
                 &ActionExploreSubBattle::_IteUnitAction, &ActionExploreSubBattle::_IteToolAttackEnd};
}

void ActionExploreSubBattle::_SpecialCommand() {
    // Here the one acting unit is the companion named by _useId.
    _BattleState = BattleState::UseHeroSkill;
    _executes = {&ActionExploreSubBattle::_IteInitBattle, &ActionExploreSubBattle::_IteSpecialStart,
                 &ActionExploreSubBattle::_IteUnitAction, &ActionExploreSubBattle::_IteSpecialEnd};
}

void ActionExploreSubBattle::_FormChangeCommand() {
    _BattleState = BattleState::FormChange;
    _executes = {&ActionExploreSubBattle::_IteInitBattle, &ActionExploreSubBattle::_IteFormChange};
}

void ActionExploreSubBattle::_FormChangeCommandReturn() {
    _BattleState = BattleState::FormChangeReturn;
    _executes = {&ActionExploreSubBattle::_IteInitBattle, &ActionExploreSubBattle::_IteFormChangeReturn};
}

// ---- Init

void ActionExploreSubBattle::_InitBattle() { _IteInitBattle(); }

void ActionExploreSubBattle::_IteInitBattle() {
    const bool isYell = _IsYell();
    const auto& units = _explore->GetUnits();
    // The explore's own units are updated before they are copied, so both tables below start from
    // the fresh parameters. Weak units keep their old values but are still copied.
    for (const Ref<UserBattleOtomo>& unit : units)
        if (!IsWeak(*unit)) UpdateUnitParam(unit, isYell, _coveringObjectId, _Accessories());

    _work->curUnits.clear();
    _work->newUnits.clear();
    for (const Ref<UserBattleOtomo>& unit : units) {
        // Each table gets its own unit object, so replacing or changing an entry's plain values in
        // one leaves the other alone.
        _work->curUnits.TryAdd(unit->objectId, Make<UserBattleOtomo>(*unit));
        _work->newUnits.TryAdd(unit->objectId, Make<UserBattleOtomo>(*unit));
    }
    // The avatar is not among the explore's units and is entered under id 0. Without a profile it
    // gets an empty name, level 1 and no AP. The lambda is called twice so that the tables do not
    // share one object.
    const auto avatar = [] {
        const Ref<UserProfile> profile = GameManager::UserData ? GameManager::UserData->Profile : nullptr;
        if (!profile) return Make<UserBattleOtomo>(UnitType::Avater, std::string(), 1, 0, 0);
        return Make<UserBattleOtomo>(UnitType::Avater, profile->nickname, profile->level, profile->ApCur(),
                                     profile->ApMax());
    };
    _work->curUnits.TryAdd(0, avatar());
    _work->newUnits.TryAdd(0, avatar());

    // Records of an earlier command must go, because Execute scans the whole list for a closing
    // record.
    _work->ClearResultUnitActions();
    _work->ClearUnitToIntTables();
    _work->IsHalfVitTiming = false;
}

// ---- Turn order

std::vector<Ref<UserBattleOtomo>> ActionExploreSubBattle::GetOrder() {
    switch (_BattleState) {
        case BattleState::Usual: return GetOrderSpeed({UnitType::Otomo, UnitType::Enemy});
        case BattleState::FirstAttack: return GetOrderSpeed({UnitType::Otomo});
        case BattleState::SurpriseAttack:
        case BattleState::CaptureFail: return GetOrderSpeed({UnitType::Enemy});
        case BattleState::UseBattleItem: return GetOrderAvatar();
        case BattleState::UseHeroSkill: return GetOrderHeroSkill(_useId);
        // The form change states end up here: nobody takes a turn.
        default: return {};
    }
}

std::vector<Ref<UserBattleOtomo>> ActionExploreSubBattle::GetOrderAvatar() { return {_work->GetCurUnit(0)}; }

std::vector<Ref<UserBattleOtomo>> ActionExploreSubBattle::GetOrderHeroSkill(int objectId) {
    // Id 0 belongs to the avatar in the unit tables, so an unset id must be refused before the
    // lookup.
    if (objectId == 0) Refuse(Code::NgInputError, "使用するおともIdが必要です");
    return {_work->GetCurUnit(objectId)};
}

std::vector<Ref<UserBattleOtomo>> ActionExploreSubBattle::GetOrderSpeed(std::initializer_list<UnitType> types) {
    std::vector<Ref<UserBattleOtomo>> order;
    // Weak units are not filtered out, so _AttackMain receives them too.
    for (const auto& [id, unit] : _work->curUnits)
        if (Contains(types, unit->unitType)) order.push_back(unit);
    std::stable_sort(order.begin(), order.end(),
                     [](const Ref<UserBattleOtomo>& a, const Ref<UserBattleOtomo>& b) { return SpeedComp(*a, *b); });
    return order;
}

// Faster units come first, then the higher unit type number, then the lower object id. Units of
// one type with ids 3, 5 and 2 and speeds 120, 100 and 100 act as 3, 2, 5. Equal units give false,
// as std::stable_sort requires.
bool ActionExploreSubBattle::SpeedComp(const UserBattleOtomo& a, const UserBattleOtomo& b) {
    if (a.Spd->cur != b.Spd->cur) return a.Spd->cur > b.Spd->cur;
    if (a.unitType != b.unitType) return ToInt(a.unitType) > ToInt(b.unitType);
    return a.objectId < b.objectId;
}

void ActionExploreSubBattle::_IteUnitAction() {
    // The order is worked out once, so a speed changed during the loop does not move anyone in it.
    for (const Ref<UserBattleOtomo>& unit : GetOrder()) {
        _AttackMain(unit);
        if (_IsBattleEnd()) return;
    }
}

// ---- Decision and the closing records

void ActionExploreSubBattle::_CheckDecision() {
    bool isEnemy = false;
    bool isOtomo = false;
    for (const auto& [id, unit] : _work->curUnits) {
        if (IsWeak(*unit)) continue;
        isEnemy |= unit->unitType == UnitType::Enemy;
        isOtomo |= unit->unitType == UnitType::Otomo;
    }
    // Enemies are tested first, so if both sides are down the battle is won. While both still have
    // a unit standing, the result stays as it was.
    if (!isEnemy) {
        _battleResultType = ActionType::BattleWin;
    } else if (!isOtomo) {
        _battleResultType = ActionType::BattleLose;
    }
}

void ActionExploreSubBattle::_IteNextTurn() { _work->AddResultUnitAction(_MakeResultUnitActionEndTurn()); }

Ref<ResultUnitAction> ActionExploreSubBattle::_MakeResultUnitActionEndBattle() {
    const auto record = _work->CreateResultUnitActionInstance(_battleResultType);
    // Copied into a local so that the lambda holds the value and not this command, which may be
    // gone when the record is applied.
    const ActionType decision = _battleResultType;
    record->SetUpdateAction([decision](Battle::Work& work) {
        // The progress changes only when the record is applied, and is looked up then from the
        // work passed in.
        const Ref<BattleProgress> progress = work.ExploreManager()->GetBtProgress();
        switch (decision) {
            case ActionType::BattleWin:
                progress->skipState = BattleInSkipState::Result;
                progress->battleResult = BattleResultState::Win;
                break;
            case ActionType::BattleLose:
                // A defeat leads to Continue, whereas a win or an escape goes straight to Result.
                progress->skipState = BattleInSkipState::Continue;
                progress->battleResult = BattleResultState::Lose;
                break;
            case ActionType::BattleEscape:
                progress->skipState = BattleInSkipState::Result;
                progress->battleResult = BattleResultState::Escape;
                break;
            default: break;
        }
    });
    return record;
}

}  // namespace MrlApp::Parts
