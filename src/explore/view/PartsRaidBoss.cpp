/*
 * Creates the raid boss's unit, brings it onto the field and plays its poses. It enters by walking
 * or by scrolling in with the background, unless the battle was opened from the raid list, where
 * it starts at its resting place. One-shot poses hand over to BattleWaitAnimation, which restores
 * the sort order, ends the action wait and loops the idle pose.
 */
#include "explore/view/PartsRaidBoss.h"

#include "data/master/RaidBoss.h"
#include "data/user/UserRaidboss.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/OmakaseMode.h"
#include "explore/view/ExploreBg.h"
#include "objects/HObject.h"
#include "objects/HObjectRaidBossItem.h"

namespace MrlApp::Scenes::Explore {

namespace {

constexpr int BossKind = 3;
constexpr float EscapeDistance = 800, EscapeSeconds = 1.5f;

}  // namespace

Handle<PartsRaidBoss> PartsRaidBoss::CreateInstanceRaidBoss(const Handle<ExploreEventManager>& manager,
                                                            const Ref<UserRaidboss>& raidBoss, float size) {
    // The figure is created out of position, so it is not seen on the field before InitCharDisplay
    // places it.
    const auto drawing = Parts::HObjectRaidBossItem::CreateInstance(raidBoss, manager->Owner(), HObject::OutOfPosition);
    const auto unit = drawing->GO()->AddComponent<PartsRaidBoss>();
    unit->Setup(drawing, manager, 0, BossKind, size, true);
    unit->SetupRaidBoss(raidBoss);
    // Registration with the display list is skipped when there is no ExploreManager instance.
    if (ExploreManager::Instance) ExploreManager::Instance->AddDisplayObj(unit->AsBattleItem());
    return unit;
}

int PartsRaidBoss::GetFarmId() const {
    return _raidBossInfo && _raidBossInfo->MstRaidboss ? _raidBossInfo->MstRaidboss->farmItemId : 0;
}

void PartsRaidBoss::DestroyChar() {
    // Works on the object held statically by HObjectRaidBossItem, not on this unit's own figure.
    // The reference is cleared after the destroy so that it does not outlive the object.
    if (const auto object = Parts::HObjectRaidBossItem::GetDestoryObject()) {
        object->Destroy();
        Parts::HObjectRaidBossItem::ClearDestoryObject();
    }
}

// From the raid list the boss is already there when the scene opens.
Vec2 PartsRaidBoss::GetStartPos() const {
    const bool isFromList = _expEvMgr && _expEvMgr->IsFromRaidList();
    return {isFromList ? MainPos.x : EntryX, MainPos.y};
}

void PartsRaidBoss::SetStartPos(bool flip) {
    SetFlip(flip);
    SetPos(GetStartPos().x, MainPos.y);
}

void PartsRaidBoss::InitCharDisplay(bool flip) {
    SetStartPos(flip);
    SetScale(charSize);
    SetSortOrder(3);
    BattleWaitAnimation();
    // Shown last, once position, scale, order and pose are set, so no half-prepared boss is
    // visible.
    SetShow();
}

void PartsRaidBoss::ActionWalkIn(float time, Callback<> endAction) {
    // From the raid list the start equals MainPos.x, so the walk covers no distance, but endAction
    // is still handed on.
    SetPos(GetStartPos().x, GetCharPosition().y);
    MoveAnimeTimer(time, MainPos.x, std::move(endAction));
}

void PartsRaidBoss::ActionScrollIn() {
    // The validity check matters because CharObject() is dereferenced below.
    if (!_expEvMgr || !IsValid()) return;
    const auto bg = _expEvMgr->ExploreBgMgr();
    const auto panel = bg ? bg->GetBgObject_NewItemBase(false) : nullptr;
    if (panel) {
        const auto parent = CharObject()->Parent();
        // The panel's position is converted into the space of the boss's parent, the one SetPos
        // works in. If the panel is at x 1200 there and MainPos.x is 300, the boss starts at 1500,
        // offset from the panel as it will later be from the origin.
        const Vec2 b = parent ? parent->ToLocal(Vec2(panel->Position())) : Vec2(panel->Position());
        SetPos(b.x + MainPos.x, b.y + MainPos.y);
    } else {
        SetPos(EntryX, MainPos.y);
    }
    // Uses the background's scroll speed so that the boss comes in together with the scenery.
    SetTweenMove(CharObject(), "x", MainPos.x, _expEvMgr->BtlInfo()->Omakase->BgScrollSpeed(), false);
}

// ---- Poses: in a raid the vitality step is always full, so the boss rests in "standby6".

std::string PartsRaidBoss::_IdleLabel() { return CheckVitState() < 3 ? "weak" : "standby6"; }

void PartsRaidBoss::BattleWaitAnimation() {
    SetBaseSortOrder();
    EndActionWait();
    StartAnimationLoop(_IdleLabel());
}

// The one-shot poses end in BattleWaitAnimation, which also releases the action wait. A new pose
// needs the same end callback.
void PartsRaidBoss::DamegeAnimation() { StartAnimation("damage", Bind(this, &PartsRaidBoss::BattleWaitAnimation)); }

void PartsRaidBoss::AttackAnimation() { StartAnimation("attack1", Bind(this, &PartsRaidBoss::BattleWaitAnimation)); }

void PartsRaidBoss::RaidDamegeAnimation() { StartAnimation("damage", Bind(this, &PartsRaidBoss::BattleWaitAnimation)); }

void PartsRaidBoss::ApealAnimation() { StartAnimation("standby4", Bind(this, &PartsRaidBoss::BattleWaitAnimation)); }

void PartsRaidBoss::SkillAnimation() { StartAnimation("attack2", Bind(this, &PartsRaidBoss::BattleWaitAnimation)); }

void PartsRaidBoss::AvoidAnimation() {
    const Vec2 at = GetCharPosition();
    Jump(at.x + 40, at.y - 30, true, 0.16f, 0, 24);
}

// Off to the right, and out of sight. The move converts its time by the play speed once.
void PartsRaidBoss::EscapeAnimation() {
    const float x = GetCharPosition().x;
    SetFlip(true);
    // The target is relative to the current place: from x 300 the boss runs to 1100 and is hidden
    // on arrival.
    MoveAnimeAndEndAction(x + EscapeDistance, EscapeSeconds, Bind(this, &PartsRaidBoss::SetHide));
}

void PartsRaidBoss::BattleAfter() { CharFadeOut(true, 60); }

}  // namespace MrlApp::Scenes::Explore
