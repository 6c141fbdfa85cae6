/*
 * Places an enemy according to the size of its group, brings it in from the right and turns taps
 * on it into a choice of target or the use of an item. GetMainPos is the anchor from which the
 * start position, the walk in and the scroll in are derived. The chosen target is kept in the
 * event manager, so a tap or a departure compares this enemy's objectId with that shared value.
 * Poses and the run from the field come from the fighter base.
 */
#include "explore/view/PartsBattleEnemy.h"

#include "data/master/ExploreUnit.h"
#include "data/user/UserBattleOtomo.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/OmakaseMode.h"
#include "explore/view/ExploreBg.h"

namespace MrlApp::Scenes::Explore {

namespace {

constexpr float X = 9999;
// Handed on as charType, by which the base picks the walk and wait labels.
constexpr int EnemyKind = 2;

}  // namespace

const float PartsBattleEnemy::_pos_enemy_x[5][5] = {
    {200, X, X, X, X}, {340, 200, X, X, X}, {380, 190, 265, X, X}, {380, 200, 265, 240, X}, {380, 200, 265, 240, 400}};
const float PartsBattleEnemy::_pos_enemy_y[5][5] = {
    {-60, X, X, X, X}, {-140, 20, X, X, X}, {-60, 50, -180, X, X}, {-120, 50, -180, 50, X}, {-60, 50, -180, 0, -200}};

Handle<PartsBattleEnemy> PartsBattleEnemy::CreateInstanceEnemy(const Handle<ExploreEventManager>& manager, int charNo,
                                                               const Ref<UserBattleOtomo>& enemyData, float size) {
    return _CreateFighter<PartsBattleEnemy>(manager, charNo, EnemyKind, enemyData, size);
}

void PartsBattleEnemy::DestroyEnemy() { _DestroyFigure(); }

void PartsBattleEnemy::SetEnemyTapFunc() { SetTapAction(Bind(this, &PartsBattleEnemy::EnemyTapFunc)); }

// Item mode takes the tap first. Otherwise a tap on the current target releases it, and a tap on
// another enemy moves the mark there; id 0 stands for no target.
void PartsBattleEnemy::EnemyTapFunc() {
    if (!_expEvMgr || !_expEvMgr->CheckCharTouch() || !enemyData) return;
    if (_expEvMgr->IsItemUseMode()) {
        _expEvMgr->SetCharTouch(false);
        _expEvMgr->ItemUseToEnemy(enemyData->objectId);
        return;
    }
    if (_expEvMgr->GetTargetCharId() == enemyData->objectId) {
        _expEvMgr->SetTargetCharId(0);
        _expEvMgr->TargetMarkOff();
        return;
    }
    _expEvMgr->SetTargetCharId(enemyData->objectId);
    _expEvMgr->TargetMarkOn(GetCharPos_PlusMarker(MARKER_TARGET));
}

// Acts only while the mark is on this enemy, so one that runs off leaves a mark on another alone.
void PartsBattleEnemy::CloseTargetMark() {
    if (!_expEvMgr || !enemyData) return;
    const int target = _expEvMgr->GetTargetCharId();
    if (target == 0 || target != enemyData->objectId) return;
    _expEvMgr->SetTargetCharId(0);
    _expEvMgr->TargetMarkOff();
}

Vec2 PartsBattleEnemy::GetMainPos() const {
    // The clamp keeps the row inside the table. With three enemies, charNo 11 reads row 2, slot 1
    // and stands at (190, 50).
    const int count = std::clamp(_expEvMgr ? _expEvMgr->GetEnemyMax() : 1, 1, 5);
    const int slot = GetEnemyNo();
    return {_pos_enemy_x[count - 1][slot], _pos_enemy_y[count - 1][slot]};
}

void PartsBattleEnemy::SetStartPos(bool flip) {
    SetFlip(flip);
    const Vec2 start = GetStartPos();
    SetPos(start.x, start.y);
}

void PartsBattleEnemy::InitCharDisplay(bool flip) {
    SetStartPos(flip);
    SetSortOrder(3);
    SetShow();
    BattleWaitAnimation();
}

void PartsBattleEnemy::ActionWalkIn(float time, Callback<> endAction) {
    const Vec2 main = GetMainPos();
    // Only x jumps to the entry side; the height is kept from wherever the enemy stands now.
    SetPos(main.x + EntryShift, GetCharPosition().y);
    MoveAnimeTimer(time, main.x, std::move(endAction));
}

void PartsBattleEnemy::ActionScrollIn() {
    if (DisplayState()->CheckDead()) {
        DisplayState()->InitDeadAction(DeadAction::Out);
        return;
    }
    if (!_expEvMgr || !IsValid()) return;
    const auto bg = _expEvMgr->ExploreBgMgr();
    const auto panel = bg ? bg->GetBgObject_NewItemBase(false) : nullptr;
    const Vec2 main = GetMainPos();
    if (panel) {
        const auto parent = CharObject()->Parent();
        // The panel's position is a world one, while SetPos works in the space of the figure's
        // parent.
        const Vec2 b = parent ? parent->ToLocal(Vec2(panel->Position())) : Vec2(panel->Position());
        SetPos(b.x, b.y + main.y);
    } else {
        SetPos(main.x + EntryShift, main.y);
    }
    SetTweenMove(CharObject(), "x", main.x, _expEvMgr->BtlInfo()->Omakase->BgScrollSpeed(), false);
}

// ---- Poses

void PartsBattleEnemy::SpecialAnimation(const std::string& specialName) {
    StartAnimation(specialName, Bind(this, &PartsBattleEnemy::SpecialEnd));
}

void PartsBattleEnemy::AvoidAnimation() {
    const Vec2 at = GetCharPosition();
    // A short hop right and down and back again, 0.16 seconds each way with an arc of 24.
    Jump(at.x + 40, at.y - 30, true, 0.16f, 0, 24);
}

// ---- Revives

void PartsBattleEnemy::ReviveAnimation() {
    // Only a dead enemy walks in again; RecoverAnimation follows once the walk is over.
    if (!DisplayState()->CheckDead()) return;
    SetStartPos(false);
    ActionWalkIn(1.2f, Bind(this, &PartsBattleEnemy::RecoverAnimation));
}

// ---- Running away

void PartsBattleEnemy::EscapeAnimation() {
    CloseTargetMark();
    _RunOff(true);
}

}  // namespace MrlApp::Scenes::Explore
