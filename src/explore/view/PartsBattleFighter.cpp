/*
 * Chains the poses both sides share: a one-shot animation plays, and its end callback leads back
 * to BattleWaitAnimation, which picks what comes next from the display state. A hit passes through
 * DamageWaittAnimation, where a dead unit either revives on the spot or runs. The revive goes
 * through a routine and ReviveAfter before it returns to the idle loop. The run marks the unit as
 * Escape at its start and as Out on arrival.
 */
#include "explore/view/PartsBattleFighter.h"

#include "data/master/ExploreUnit.h"
#include "data/user/UserBattleOtomo.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "objects/HObjectExploreItem.h"

namespace MrlApp::Scenes::Explore {

// ---- Making and removing

Handle<HObjectExploreItem> PartsBattleFighter::_CreateFigure(const Handle<ExploreEventManager>& manager,
                                                             const Ref<UserBattleOtomo>& unitData, float size) {
    return HObjectExploreItem::CreateInstance(unitData, manager->Owner(), HObject::OutOfPosition, size);
}

// The header only forward-declares HObjectExploreItem, so its template reaches the figure's object
// through here.
Handle<SceneObject> PartsBattleFighter::_FigureObject(const Handle<HObjectExploreItem>& figure) { return figure->GO(); }

void PartsBattleFighter::_Enter(const Handle<HObjectExploreItem>& figure, const Handle<ExploreEventManager>& manager,
                                int charNo, int charType, float size) {
    Setup(figure, manager, charNo, charType, size, true);
    if (ExploreManager::Instance) ExploreManager::Instance->AddDisplayObj(AsBattleItem());
}

void PartsBattleFighter::_DestroyFigure() {
    // The unit is a component of this object and goes with it.
    if (const auto object = CharObject()) object->Destroy();
}

// ---- Poses

std::string PartsBattleFighter::_IdleLabel(const char* normal) { return CheckVitState() < 3 ? "weak" : normal; }

// Also closes the action wait that AttackAnimation opens. A dead unit already at Escape is left to
// its run, and one at Start begins its revive or its run here.
void PartsBattleFighter::BattleWaitAnimation() {
    SetBaseSortOrder();
    EndActionWait();
    const auto& state = DisplayState();
    if (state->CheckDead()) {
        if (state->CheckDeadAction() == DeadAction::Escape) return;
        if (state->CheckDeadAction() == DeadAction::Start) {
            if (state->isRevive)
                AutoReciveAnimation();
            else
                EscapeAnimation();
            return;
        }
    }
    StartAnimationLoop(_IdleLabel());
}

void PartsBattleFighter::AttackAnimation(bool isDirect) {
    StartActionWait();
    StartAnimation(isDirect ? "attack1" : "attack2", Bind(this, &PartsBattleFighter::BattleWaitAnimation));
}

void PartsBattleFighter::DamegeAnimation() {
    SetDamageColor(12);
    StartAnimation("damage", Bind(this, &PartsBattleFighter::DamageWaittAnimation));
    StartBattleText();
}

void PartsBattleFighter::DamageWaittAnimation() {
    const auto& state = DisplayState();
    if (!state->CheckDead()) {
        BattleWaitAnimation();
        return;
    }
    if (state->isRevive)
        AutoReciveAnimation();
    else
        EscapeAnimation();
}

// The text starts along with the pose, not after it.
void PartsBattleFighter::RecoverAnimation() {
    SetApealAnimation("standby6", Bind(this, &PartsBattleFighter::BattleWaitAnimation));
    StartBattleText();
}

void PartsBattleFighter::SkillAnimation() {
    StartAnimation("standby6", Bind(this, &PartsBattleFighter::BattleWaitAnimation));
}

// ---- Revives

void PartsBattleFighter::AutoReciveAnimation() { StartRoutine(this, CallAutoReciveAnimation()); }

// Holds the pose and the skill effect for 1.2 unscaled seconds, then plays the unit's own revive
// motion, or standby6 once if it names none. The shadow is hidden only for an own motion.
Routine PartsBattleFighter::CallAutoReciveAnimation() {
    StartAnimationLoop("standby6");
    if (_expEvMgr)
        _expEvMgr->BattleEffect_SetEffectOneTime(ExploreEventManager::btEff_SkillUse, CharObject(), false, {}, charSize,
                                                 SORTODER_CHAREFFECT);
    co_await UnscaledSeconds(1.2);
    const auto unit = GetUsrBtOtomo();
    const std::string revive = unit && unit->MstOtomo ? unit->MstOtomo->reviveMotionName : "";
    if (!revive.empty()) _ShowShadow(false);
    StartAnimation(revive.empty() ? "standby6" : revive, Bind(this, &PartsBattleFighter::ReviveAfter));
}

void PartsBattleFighter::ReviveAfter() {
    const auto unit = GetUsrBtOtomo();
    // The same test as before the motion, so the shadow returns just where it was hidden.
    if (unit && unit->MstOtomo && !unit->MstOtomo->reviveMotionName.empty()) _ShowShadow(true);
    // Must precede BattleWaitAnimation, which would start another revive for a unit still dead at
    // DeadAction::Start.
    SetAutoReviveData(unit);
    BattleWaitAnimation();
    CheckBuffIcon();
}

// ---- Running from the field

void PartsBattleFighter::_RunOff(bool toRight) {
    const float x = GetCharPosition().x;
    SetFlip(toRight);
    DisplayState()->SetDeadAction(DeadAction::Escape);
    // The move converts its time once more.
    MoveAnimeAndEndAction(toRight ? x + RunOffDistance : x - RunOffDistance, _Converted(RunOffSeconds),
                          Bind(this, &PartsBattleFighter::SetOtomoApraxia));
    UpdateDebuffIcon_fromAttackData(1);
    // Set last: StartAnimationLoop refuses once this is true, so the walk loop has to be running
    // by now.
    _NoActive = true;
}

// End of the run: the state passes from Escape to Out.
void PartsBattleFighter::SetOtomoApraxia() { DisplayState()->InitDeadAction(DeadAction::Out); }

}  // namespace MrlApp::Scenes::Explore
