/*
 * Places a companion on the battlefield, moves it between its slot and the guard position, and
 * plays its entries, poses, revive, special and form change. Positions come from tables indexed by
 * party size and slot, and gardPosflg switches the lookups over to the guard coordinates. A tap
 * closes the manager's touch flag, and the end of the resulting jump opens it again through
 * SetOtomoTapOK. Longer actions run on callbacks: a one-shot animation, a jump or an effect
 * finishes and calls the method that brings the companion back to its idle pose. The event manager
 * is tested before use, so most steps fall back to a default without it.
 */
#include "explore/view/PartsBattlePartner.h"

#include "data/master/ExploreUnit.h"
#include "data/master/Otomo.h"
#include "data/rules/AccessoryManager.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserExplore.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserSkill.h"
#include "explore/actions/ActionExplore.h"
#include "explore/battle/ActionExploreSubBattle.h"
#include "explore/scene/ExploreEventManager.h"
#include "objects/HObjectEffect.h"
#include "objects/HObjectExploreItem.h"

namespace MrlApp::Scenes::Explore {

namespace {

constexpr float X = 9999;
constexpr int PartnerKind = 1;

}  // namespace

// The row is the party size minus one and the column is the slot. In a party of three, slot 1
// stands at x -200, y -80, in front of its two neighbours at x -290.
const float PartsBattlePartner::_pos_main_x[5][5] = {{-290, X, X, X, X},
                                                     {-290, -290, X, X, X},
                                                     {-290, -200, -290, X, X},
                                                     {-380, -290, -290, -380, X},
                                                     {-380, -290, -200, -290, -380}};
const float PartsBattlePartner::_pos_main_y[5][5] = {
    {-80, X, X, X, X}, {0, -160, X, X, X}, {0, -80, -160, X, X}, {100, 20, -140, -220, X}, {80, 0, -80, -160, -240}};
const float PartsBattlePartner::_pos_raid_x[5][5] = {{-300, X, X, X, X},
                                                     {-360, -360, X, X, X},
                                                     {-340, -220, -340, X, X},
                                                     {-480, -320, -320, -480, X},
                                                     {-480, -340, -220, -340, -480}};
const float PartsBattlePartner::_pos_raid_y[5][5] = {{-120, X, X, X, X},
                                                     {0, -240, X, X, X},
                                                     {-40, -120, -200, X, X},
                                                     {20, -60, -180, -260, X},
                                                     {20, -40, -120, -200, -260}};

Handle<PartsBattlePartner> PartsBattlePartner::CreateInstancePartner(const Handle<ExploreEventManager>& manager,
                                                                     int charNo, const Ref<UserBattleOtomo>& otomoData,
                                                                     float size) {
    return _CreateFighter<PartsBattlePartner>(manager, charNo, PartnerKind, otomoData, size);
}

void PartsBattlePartner::DestroyOtomo() { _DestroyFigure(); }

void PartsBattlePartner::SetOtomoTapFunc() { SetTapAction(Bind(this, &PartsBattlePartner::OtomoTapFunc)); }

void PartsBattlePartner::OtomoTapFunc() {
    // Taps are ignored while the touch flag is off. Turning it off right after this test keeps a
    // second tap from starting another move during the jump.
    if (!_expEvMgr || !_expEvMgr->charTouch() || !_expEvMgr->CheckCharTouch()) return;
    _expEvMgr->SetCharTouch(false);
    // In item mode the tap picks the companion as the item's target and leaves its guard state
    // alone.
    if (_expEvMgr->IsItemUseMode()) {
        _expEvMgr->ItemUseToOtomo(otomoData->objectId);
        return;
    }
    _expEvMgr->SetOtomoGardPos(GetOtomoNo());
}

// ---- Positions

Vec2 PartsBattlePartner::_TablePos() const {
    // The clamp keeps the row within 0 to 4, and GetOtomoNo keeps the column there too. With a
    // maximum of 3 and _charNo 2, the lookup reads [2][1]: (-200, -80) in a normal battle, (-220,
    // -120) in a raid.
    const int size = std::clamp(_expEvMgr ? _expEvMgr->GetOtomoMax() : 1, 1, 5);
    const int slot = GetOtomoNo();
    const bool raid = _expEvMgr && _expEvMgr->IsRaid();
    return raid ? Vec2{_pos_raid_x[size - 1][slot], _pos_raid_y[size - 1][slot]}
                : Vec2{_pos_main_x[size - 1][slot], _pos_main_y[size - 1][slot]};
}

Vec2 PartsBattlePartner::GetMainPos() const { return gardPosflg ? GardPos : _TablePos(); }

// Ignores gardPosflg, unlike GetMainPos, because MoveGardPos asks for the way back while the flag
// is still set.
Vec2 PartsBattlePartner::GetMainPos_Return() const { return _TablePos(); }

// Entries begin 880 to the left of the resting place. A lone companion resting at (-290, -80)
// starts at (-1170, -30), while a guarding one starts level with GardPos.
Vec2 PartsBattlePartner::GetStartPos() const {
    if (gardPosflg) return GardStartPos;
    const Vec2 main = GetMainPos();
    return {main.x - 880, main.y + 50};
}

void PartsBattlePartner::SetStartPos() {
    SetFlip(true);
    const Vec2 start = GetStartPos();
    SetPos(start.x, start.y);
}

void PartsBattlePartner::InitCharDisplay() {
    SetStartPos();
    SetShow();
}

void PartsBattlePartner::ResizeCharDisplay(float size) {
    charSize = size;
    SetScale(size);
}

// ---- Guard position

void PartsBattlePartner::MoveGardPos() {
    if (DisplayState()->CheckDead()) return;
    if (gardPosflg) {
        // The slot is read and the jump started first; ClearDefencePos then drops the flag and
        // releases the guard id at the manager.
        const Vec2 back = GetMainPos_Return();
        Jump(back.x, back.y, false, 0.3f, 0, 50, Bind(this, &PartsBattlePartner::SetOtomoTapOK));
        ClearDefencePos();
    } else {
        // The manager may refuse the guard. The flag then stays false and the companion keeps its
        // slot without jumping.
        gardPosflg = SetDefencePos();
        if (gardPosflg) Jump(GardPos.x, GardPos.y, false, 0.3f, 0, 50, Bind(this, &PartsBattlePartner::SetOtomoTapOK));
    }
    if (!_expEvMgr) return;
    const auto battle = _expEvMgr->GetUserBattle();
    std::vector<Ref<UserBattleAccessory>> accessories;
    if (const auto explore = _expEvMgr->GetActionExplore(); explore && explore->ExMan()->AccessoryMgr)
        accessories = explore->ExMan()->AccessoryMgr->BattleAccessories();
    // Defence_CharId is one of the inputs to the unit's parameters, so they are recalculated after
    // the guard has been taken or released, not before. Without a battle the yell argument is
    // false, and without an explore action the accessory list is empty.
    ActionExploreSubBattle::UpdateUnitParam(otomoData, battle && battle->isYell, _expEvMgr->BtlInfo()->Defence_CharId,
                                            accessories);
}

// Returns the manager's answer without touching gardPosflg; the caller has to store it.
// ClearDefencePos does drop the flag itself.
bool PartsBattlePartner::SetDefencePos() { return _expEvMgr && _expEvMgr->SetDefenceCharId(otomoData->objectId); }

void PartsBattlePartner::ClearDefencePos() {
    gardPosflg = false;
    if (_expEvMgr && otomoData) _expEvMgr->ClearDefenceCharId(otomoData->objectId);
}

void PartsBattlePartner::ReturnWaitPos() {
    const Vec2 to = gardPosflg ? GardPos : GetMainPos_Return();
    Jump(to.x, to.y, false, 0.3f, 0, 50, Bind(this, &PartsBattlePartner::SetOtomoTapOK));
}

// Counterpart of the SetCharTouch(false) in OtomoTapFunc. A jump that follows a tap needs this as
// its end callback, or taps stay blocked.
void PartsBattlePartner::SetOtomoTapOK() {
    if (_expEvMgr) _expEvMgr->SetCharTouch(true);
}

// ---- Entries

void PartsBattlePartner::ActionJumpIn(Callback<> endAction) {
    const Vec2 start = GetStartPos();
    if (Drawing()) Drawing()->SetPosition(start.x, start.y);
    // A dead companion gets its Out action instead of the jump, and endAction is not called, so
    // nothing essential may depend on it in that case.
    if (DisplayState()->CheckDead()) {
        DisplayState()->InitDeadAction(DeadAction::Out);
        return;
    }
    const Vec2 main = GetMainPos();
    if (endAction)
        Jump(main.x, main.y, false, 0.4f, 0, 64, std::move(endAction));
    else
        Jump(main.x, main.y, false, 0.4f, 0, 64);
}

// Changes x alone and keeps the current y, so the height has to be right before the call.
void PartsBattlePartner::ActionWalkIn(float time) {
    if (CheckNoActive()) return;
    const float y = GetCharPosition().y;
    float target = GetMainPos().x;
    float start = 0;
    if (_expEvMgr && _expEvMgr->IsRaid()) {
        // A raid position that has been set replaces the table's x. With RaidPos.x at -300 the
        // walk runs from -1180 to -300.
        if (RaidPos.x != RaidPosUnset) target = RaidPos.x;
        start = target - 880;
    } else {
        start = gardPosflg ? GardStartPos.x : target - 880;
    }
    SetPos(start, y);
    MoveAnimeTimer(time, target);
}

// Puts the companion where ActionWalkIn would start it outside a raid, without starting the walk.
void PartsBattlePartner::ActionWalkInWait() {
    const float y = GetCharPosition().y;
    SetPos(gardPosflg ? GardStartPos.x : GetMainPos().x - 880, y);
}

// ---- Poses

std::string PartsBattlePartner::_AppealLabel() const {
    // Missing master data gives an empty label instead of a null access.
    return otomoData && otomoData->MstOtomo ? otomoData->MstOtomo->appealMotionName : std::string();
}

void PartsBattlePartner::WaitAnimation() { StartAnimationLoop(_IdleLabel("standby5")); }

void PartsBattlePartner::ApealAnimation() {
    SetApealAnimation(_AppealLabel(), Bind(this, &PartsBattlePartner::WaitAnimation));
}

void PartsBattlePartner::YellAnimation() {
    SetApealAnimation(_AppealLabel(), Bind(this, &PartsBattlePartner::WaitAnimation));
}

// ---- Revives

void PartsBattlePartner::_ShowShadow(bool shown) {
    if (!Drawing()) return;
    if (const auto shadow = Drawing()->GetShadowObject()) shadow->SetActive(shown);
}

void PartsBattlePartner::ReviveAnimation() {
    // The recovery runs as the end callback of the jump. CheckDead must already be false at this
    // point, or ActionJumpIn returns early and the recovery is never reached.
    _NoActive = false;
    SetStartPos();
    ActionJumpIn(Bind(this, &PartsBattlePartner::RevieRecoverAnimation));
}

void PartsBattlePartner::RevieRecoverAnimation() {
    const auto& state = DisplayState();
    _textList = {{std::to_string(state->reviveVit), PartsBattleText::TextInfoType::recover, 0}};
    StartBattleText();
    // Recovery goes in as negative damage: a reviveVit of 120 shows the text "120" and passes
    // -120. The status icon is refreshed afterwards so that it reflects the new state.
    state->SetDamage(-state->reviveVit, state->reviveVit, 0);
    UpdateStatusIcon();
    // When an item is used in battle, the companion returns to its battle pose and the separate
    // recovery effect below is skipped.
    if (_expEvMgr && _expEvMgr->IsItemUseBattleMode()) {
        SetApealAnimation(_AppealLabel(), Bind(this, &PartsBattlePartner::BattleWaitAnimation));
        return;
    }
    SetApealAnimation(_AppealLabel(), Bind(this, &PartsBattlePartner::WaitAnimation));
    if (_expEvMgr)
        _expEvMgr->BattleEffect_SetEffectOneTime(ExploreEventManager::btEff_Recover_H,
                                                 GetCharPos_PlusMarker(MARKER_EFFECT), true, {}, SORTODER_CHAREFFECT);
}

// ---- Leaving the field

void PartsBattlePartner::EscapeAnimation() {
    _RunOff(false);
    // Leaving the field also gives up the guard, so the manager does not keep the id of a
    // companion that has run off.
    ClearDefencePos();
}

// ---- Special and form change

void PartsBattlePartner::SpecialAnimation(const std::string& effectAnime) {
    std::string label;
    if (otomoData && otomoData->usrOtomoSpecial && otomoData->usrOtomoSpecial->MstSpecial)
        label = otomoData->usrOtomoSpecial->MstSpecial->playLabel;
    // Covers both a missing special and one whose playLabel is empty.
    if (label.empty()) label = "attack2";
    Callback<bool(std::vector<std::string>)> watch;
    if (!effectAnime.empty() && specialEffect) {
        // With an effect, the figure loops its motion because the effect decides when the special
        // is over. CheckGoSpecial starts that effect on the "sp_on" label, and its end calls
        // _specialEnd.
        StartAnimationLoop(label);
        _specialEnd = Bind(this, &PartsBattlePartner::SpecialEnd);
        watch = Bind(this, &PartsBattlePartner::CheckGoSpecial);
    } else {
        StartAnimation(label, Bind(this, &PartsBattlePartner::SpecialEnd));
        _specialEnd = nullptr;
        // The lambda captures the manager rather than this, so the damage callback does not depend
        // on the companion still existing.
        const auto manager = _expEvMgr;
        watch = [manager](std::vector<std::string> labels) { return manager && manager->CallDamegeAction(labels); };
    }
    SetDamegeLabelStart(std::move(watch));
    // Opens the wait that SpecialEnd closes; both branches have to end there, or whoever waits on
    // the animation is held up.
    StartAnimWait();
}

bool PartsBattlePartner::CheckGoSpecial(const std::vector<std::string>& labels) {
    bool answer = false;
    for (const auto& label : labels) {
        if (label == "sp_on") {
            if (specialEffect) {
                const auto object = specialEffect->GO();
                // The effect is moved at the moment it starts, so it appears where the figure
                // stands now.
                if (const auto figure = CharObject()) object->SetPosition(figure->Position());
                // The effect may finish after this companion is gone, so the callback tests the
                // handle before using it.
                const auto self = Handle<PartsBattlePartner>(this);
                specialEffect->PlayAnimationCheckLabel(SPINE_DEF_ANIMNAME, {}, [self] {
                    if (self) self->_specialEnd.CallIfSet();
                });
            }
            break;
        }
        answer = _expEvMgr && _expEvMgr->CheckDamegeLabel(label);
    }
    return answer;
}

void PartsBattlePartner::SpecialEnd() {
    BattleWaitAnimation();
    ReturnWaitPos();
    EndAnimWait();
    // Dropping the effect makes the next special take the one-shot branch unless a new effect has
    // been assigned.
    if (specialEffect) {
        specialEffect->Delete();
        specialEffect = nullptr;
    }
    _specialEnd = nullptr;
}

void PartsBattlePartner::FormChangeAnimation(const Ref<UserBattleOtomo>& toOtomo, bool isRescission) {
    StartAnimWait();
    StartRoutine(this, _FormChange(toOtomo, isRescission));
}

// toOtomo is taken by value so that the coroutine holds its own reference while suspended.
Routine PartsBattlePartner::_FormChange(Ref<UserBattleOtomo> toOtomo, bool isRescission) {
    const auto figure = _hObject.As<HObjectExploreItem>();
    if (figure) {
        figure->FormChange(toOtomo, isRescission);
        // A figure destroyed during the change also ends the wait; otherwise EndAnimWait would
        // never be reached.
        co_await Until([figure] { return !figure || !figure->IsChanging; });
    }
    EndAnimWait();
    BattleWaitAnimation();
}

void PartsBattlePartner::InitExp() {
    if (!otomoData || !otomoData->UsrOtomo) return;
    int lvExp = 0;
    int nextLvExp = 0;
    OtomoUtility::GetLevelExp(otomoData->UsrOtomo, lvExp, nextLvExp);
    // Both values count from the start of the current level. With 1250 exp, a level starting at
    // 1000 and the next at 1600, startExp is 250 and gaugeExp 600. The floor of 0 keeps the gauge
    // from going negative.
    startExp = std::max(0, otomoData->UsrOtomo->exp - lvExp);
    gaugeExp = std::max(0, nextLvExp - lvExp);
}

// ---- Raids

void PartsBattlePartner::RaidStatus_CheckAlive(const std::vector<int>& aliveList) {
    const int id = otomoData && otomoData->UsrOtomo ? otomoData->UsrOtomo->objectId : 0;
    // Overwrites any earlier status, RaidEnd included. With the list {3, 7}, id 7 becomes RaidGood
    // and id 5 RaidOut; a companion without user data is looked up as 0.
    _raidStatus = std::ranges::find(aliveList, id) != aliveList.end() ? RaidGood : RaidOut;
}

void PartsBattlePartner::RaidAttacklAnimation() {
    StartAnimation("attack3", Bind(this, &PartsBattlePartner::BattleWaitAnimation));
}

void PartsBattlePartner::RaidDamegeAnimation() {
    StartAnimation("damage", Bind(this, &PartsBattlePartner::BattleWaitAnimation));
}

}  // namespace MrlApp::Scenes::Explore
