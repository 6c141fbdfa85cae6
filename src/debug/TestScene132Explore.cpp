/*
 * Plays an explore by hand: a button press prepares a command on _actionExplore, sends it with
 * ASyncExecute and, in most steps, prints the new state. _Start binds the buttons only after its
 * two opening executions, so a press cannot meet an empty _actionExplore. _SetCoroutine closes the
 * _isAdvance gate before it starts a step, and _RunStep opens it again when the step ends. Battle
 * steps get a list of actions back and apply them in order with UpdateBattle.
 */
#include "debug/TestScene132Explore.h"

#include "common/GameExtention.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/Explore.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "explore/actions/ActionExplore.h"
#include "explore/battle/BattleRecords.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132Explore);

using Common::GameExtention::RandomElement;
using Parts::Battle::ActionType;

void TestScene132Explore::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132Explore::_Start() {
    co_await GameManager::Ready();
    _canvasGO = Owner()->Require<SceneObject>("Canvas");
    _actionExplore = Make<ActionExplore>(GameManager::UserData->Profile);
    _actionExplore->Initialize();
    // An empty run loads the explore tables and sends the change log.
    co_await _Execute();
    // Check point 0 resumes the explore that is under way.
    _actionExplore->StartExplore(0, 0, 0);
    co_await _Execute();
    _DispAll();

    const std::pair<const char*, Routine (TestScene132Explore::*)()> steps[] = {
        {"BTN_Retire", &TestScene132Explore::_OnRetire},     {"BTN_Go", &TestScene132Explore::_OnGo},
        {"BTN_Approach", &TestScene132Explore::_OnApproach}, {"BTN_Avoid", &TestScene132Explore::_OnAvoid},
        {"BTN_Attack", &TestScene132Explore::_OnAttack},     {"BTN_Yell", &TestScene132Explore::_OnYell},
        {"BTN_ETool", &TestScene132Explore::_OnExploreTool}, {"BTN_EToolEnd", &TestScene132Explore::_OnExploreToolEnd},
        {"BTN_BTool", &TestScene132Explore::_OnBattleTool},  {"BTN_Special", &TestScene132Explore::_OnSpecial},
        {"BTN_Continue", &TestScene132Explore::_OnContinue},
    };
    for (const auto& [name, step] : steps) {
        const auto button = _canvasGO->Require<Button>(name);
        // The member pointer is captured by value, so the handler does not depend on the steps
        // array, which ends with _Start.
        button->onClick.Add(button, Bind(this, [this, step] { _SetCoroutine(Bind(this, step)); }));
        _buttons.push_back(button);
    }
    _SetAdvance(false);
    // _isAdvance starts out false, so presses count only from this call on.
    _SetAdvance(true);
}

// The flag and the buttons change together: the flag turns away calls of _SetCoroutine, and the
// buttons show the user that a step is running. A button may have gone since it was stored, hence
// the test.
void TestScene132Explore::_SetAdvance(bool isAdvance) {
    _isAdvance = isAdvance;
    for (const auto& button : _buttons) {
        if (button) button->SetInteractable(isAdvance);
    }
}

void TestScene132Explore::_SetCoroutine(StepRoutine step, Callback<> endAction) {
    // A step asked for while another runs is dropped, not queued.
    if (!_isAdvance) return;
    // Closed before the routine starts, so a second press in the same frame already fails the test
    // above.
    _SetAdvance(false);
    StartRoutine(this, _RunStep(std::move(step), std::move(endAction)));
}

Routine TestScene132Explore::_RunStep(StepRoutine step, Callback<> endAction) {
    // A failure too gives the buttons back.
    ScopeExit idle([this] { _SetAdvance(true); });
    co_await step();
    // Reached only if the step did not throw; the buttons are still off here, because the guard
    // above acts on leaving the scope.
    endAction.CallIfSet();
}

// Sends the prepared command and waits, but drops the result. Steps that depend on success, such
// as _OnRetire, _OnGo and _OnContinue, keep the operation themselves.
Routine TestScene132Explore::_Execute() {
    const auto operation = _actionExplore->ASyncExecute();
    co_await operation;
}

// Prints nothing at all if one of the three master records is missing, so the old text then stays
// on screen.
void TestScene132Explore::_DispAll() {
    const auto ocean = _actionExplore->GetMstOcean();
    const auto checkPoint = _actionExplore->GetMstCheckPoint();
    const auto area = _actionExplore->GetMstArea();
    if (!ocean || !checkPoint || !area) return;
    _DispCheckPointName(checkPoint->name);
    _DispAreaName(area->name, _actionExplore->GetAreaNo(), _actionExplore->GetAreaNum());
    _DispEventName(_actionExplore->GetEventOrder(), _actionExplore->GetEventNum());
    // In a raid the names above are refreshed, but the unit panels are left as they are.
    if (ocean->type == OceanType::Raid) return;
    for (const auto& unit : _actionExplore->GetOtomoUnits()) _DispUnit(unit);
    for (const auto& unit : _actionExplore->GetEnemyUnits()) _DispUnit(unit);
}

void TestScene132Explore::_DispCheckPointName(const std::string& name) {
    _canvasGO->Require<Text>("TX_CheckPoint")->SetText(name);
}

void TestScene132Explore::_DispAreaName(const std::string& name, int areaNo, int areaNum) {
    _canvasGO->Require<Text>("TX_Area")->SetText(
        Format::Fill(Localize("エリア：{0} ({1}/{2})"), name, areaNo, areaNum));
}

void TestScene132Explore::_DispEventName(int eventNo, int eventNum) {
    _canvasGO->Require<Text>("TX_Event")->SetText(Format::Fill(Localize("イベント：({0}/{1})"), eventNo, eventNum));
}

// HP is the current VIT, while the VIT column shows the full value. With basis 100, acc 20, etc 5
// and cur 80 the text reads "HP : 80" and "VIT : 125(+25)". The other three columns show the
// current value, with acc + etc in the brackets.
void TestScene132Explore::_DispUnit(const Ref<UserBattleOtomo>& unit) {
    const auto& vit = *unit->Vit;
    const auto& atk = *unit->Atk;
    const auto& def = *unit->Def;
    const auto& spd = *unit->Spd;
    const std::string text =
        Format::Fill("{0}  HP : {1}\nVIT : {2}(+{3})  ATK : {4}(+{5})\nDEF : {6}(+{7})  SPD : {8}(+{9})\n",
                     unit->Name(), vit.cur, vit.basis + vit.acc + vit.etc, vit.acc + vit.etc, atk.cur,
                     atk.acc + atk.etc, def.cur, def.acc + def.etc, spd.cur, spd.acc + spd.etc);
    // An enemy with index 1 goes to Panel_Enemy1; a unit of any other type with that index goes to
    // Panel_Otomo1.
    const std::string panel =
        fmt::format("{}{}", unit->unitType == UnitType::Enemy ? "Panel_Enemy" : "Panel_Otomo", unit->index);
    _canvasGO->Require<SceneObject>(panel)->Require<Text>("Text")->SetText(text);
}

Routine TestScene132Explore::_OnRetire() {
    _actionExplore->Retire();
    const auto operation = _actionExplore->ASyncExecute();
    co_await operation;
    // The scene is left only on success; otherwise it stays, and the buttons come back for another
    // try.
    if (operation->Result->IsOk()) GameManager::SceneChange(SceneId::TestScene132Oceans);
}

Routine TestScene132Explore::_OnGo() {
    _actionExplore->Go();
    const auto operation = _actionExplore->ASyncExecute();
    co_await operation;
    // After a failed request the cursor is not moved and the text stays as it was.
    if (!operation->Result->IsOk()) co_return;
    // Nothing is played back: the cursor only runs past the moves of the reply.
    if (_actionExplore->MoveCur()) {
        while (_actionExplore->MoveNext()) {
        }
    }
    _DispAll();
}

Routine TestScene132Explore::_OnApproach() {
    _actionExplore->BattleApproach();
    co_await _Execute();
    _DispAll();
}

Routine TestScene132Explore::_OnAvoid() {
    _actionExplore->BattleAvoid();
    co_await _Execute();
}

Routine TestScene132Explore::_OnAttack() {
    _actionExplore->BattleAttack(0, 0);
    co_await _Execute();
    bool isEnd = false;
    // Each action is applied, printed and held for a frame, so the panels run through the states
    // of the battle instead of jumping to the last one.
    for (const auto& action : _actionExplore->GetBattleActions()) {
        action->UpdateBattle();
        // Once set it stays set, so an end action counts wherever it stands in the list.
        isEnd = isEnd || action->IsBattleEndAction();
        _DispAll();
        co_await NextFrame();
    }
    const auto progress = _actionExplore->GetUserBattleProgress();
    // The result request goes out only for a battle that ended in this attack and was won; any
    // other ending sends nothing more here.
    if (isEnd && progress && progress->battleResult == BattleResultState::Win) {
        _actionExplore->BattleResult();
        co_await _Execute();
    }
}

Routine TestScene132Explore::_OnYell() {
    _actionExplore->BattleYell(0, 0);
    co_await _Execute();
    // The actions are applied in one go and printed once, unlike the frame by frame display of
    // _OnAttack.
    for (const auto& action : _actionExplore->GetBattleActions()) action->UpdateBattle();
    _DispAll();
}

// Uses a randomly drawn explore item. The target id stays 0 if the item takes no target or if no
// unit could be drawn.
Routine TestScene132Explore::_OnExploreTool() {
    const auto items = Utility::GetWarehouseItemList(GetWarehouseItemListType::Explore);
    // Leaves before the draw, since the drawn item is dereferenced without a test.
    if (items.empty()) co_return;
    const auto item = RandomElement(items);
    int target = 0;
    if (ActionExplore::GetExploreItemUseType(item) != ExploreItemUseTargetType::NoTarget) {
        if (const auto unit = RandomElement(_actionExplore->GetOtomoUnits())) target = unit->objectId;
    }
    _actionExplore->UseItem(item->assetId, target);
    co_await _Execute();
    for (const auto& action : _actionExplore->GetBattleActions()) {
        action->UpdateBattle();
        if (action->actionType == ActionType::UseItemReturn) {
            _actionExplore->ReturnExplore();
            co_await _Execute();
        }
    }
    _DispAll();
}

Routine TestScene132Explore::_OnExploreToolEnd() {
    _actionExplore->UseItemEnd();
    co_await _Execute();
}

// Uses a randomly drawn battle item, whose target type decides the side: ToOtomo draws from the
// player's units, NoTarget draws nobody, and the other types draw from the enemies.
Routine TestScene132Explore::_OnBattleTool() {
    const auto items = Utility::GetWarehouseItemList(GetWarehouseItemListType::Battle);
    if (items.empty()) co_return;
    const auto item = RandomElement(items);
    Ref<UserBattleOtomo> unit;
    switch (ActionExplore::GetExploreItemUseType(item)) {
        case ExploreItemUseTargetType::NoTarget: break;
        case ExploreItemUseTargetType::ToOtomo: unit = RandomElement(_actionExplore->GetOtomoUnits()); break;
        default: unit = RandomElement(_actionExplore->GetEnemyUnits()); break;
    }
    // An empty unit, from NoTarget or from a draw without result, is sent as target id 0.
    _actionExplore->BattleUseItem(item->assetId, unit ? unit->objectId : 0, 0);
    co_await _Execute();
    for (const auto& action : _actionExplore->GetBattleActions()) {
        action->UpdateBattle();
        if (action->IsBattleEndAction()) {
            _actionExplore->BattleResult();
            co_await _Execute();
        }
    }
    _DispAll();
}

Routine TestScene132Explore::_OnSpecial() { co_return; }

Routine TestScene132Explore::_OnContinue() {
    _actionExplore->BattleContinue();
    const auto operation = _actionExplore->ASyncExecute();
    co_await operation;
    // The state is printed only if the request succeeded, so a failure leaves the last text in
    // place.
    if (operation->Result->IsOk()) _DispAll();
}

}  // namespace MrlApp::Tests
