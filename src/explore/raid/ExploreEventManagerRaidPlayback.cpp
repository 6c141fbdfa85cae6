// The playback of a raid's turns: the raid record, the two damage numbers and HP bars, the party's and the boss's
// motions, who still stands, the revive, the attack effects, the boss on screen and the chest.

#include "data/master/ExploreUnit.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/RaidPlayback.h"
#include "explore/scene/ExploreManager.h"
#include "explore/view/ExploreBg.h"
#include "explore/view/PartsBattleAvatar.h"
#include "explore/view/PartsBattlePartner.h"
#include "explore/view/PartsRaidBoss.h"
#include "platform/base/Random.h"
#include "platform/base/Screen.h"
#include "platform/scene/Template.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Explore {

namespace {

using Info = ExploreEventManager::RaidInfoData;

// NumberSeconds covers the whole display, counted from the hit, and DspRaidDamege waits for
// BossLandSeconds out of it first. It must therefore stay above 0.42; the second wait is 1.05 -
// 0.42 = 0.63 s.
constexpr float NumberSideOffset = 240, NumberSeconds = 1.05f, NumberRise = 30, BossSize = 1.1f,
                TIME_OTOMO_REVIVE = 0.5f;
// The boss's return arc (0.4 s from the hit) flies it up through where its number stands and back down under it,
// so the boss's number comes once the boss has landed, the party's at the hit. It stands left of the boss's
// crown, where the boss's next lunge, which rears it up to the right, does not reach it.
constexpr float BossLandSeconds = 0.42f;
constexpr Vec2 BossNumberLean{-100, 0};
// A skipped turn lifts the characters by SkipLift and lets them drop back within SkipFall seconds.
constexpr float SkipLift = 1200, SkipFall = 0.2f;
// ReturnSlots must equal the length of RaidReturnX and RaidReturnY, because shuffled numbers from
// 0 to 8 index both. MarkerCount is the highest number put into a boss_damage_ marker name.
constexpr int EffectOrder = 20, MarkerCount = 7, ReturnSlots = 9;

}  // namespace

// Both tables are read with the same slot number, three slots to a column: slot 4 is (-300, -170).
const std::array<float, 9> ExploreEventManager::RaidReturnX{-180, -180, -180, -300, -300, -300, -420, -400, -420};
// The rows stand on the sand below the party's damage number, where the top one stood in the surf under it.
const std::array<float, 9> ExploreEventManager::RaidReturnY{-100, -170, -240, -100, -170, -240, -100, -170, -240};

// ---- The damage numbers

void ExploreEventManager::RaidDmgObject::SetActive(bool isActive) {
    // BaseObj stays null until CreateDamegeObject has made the copy, so the methods here do
    // nothing to it before then.
    if (BaseObj) BaseObj->SetActive(isActive);
}

// The point is the screen's, in whole pixels; the number stands on the canvas's centre anchors.
void ExploreEventManager::RaidDmgObject::InitPos() {
    if (!BaseObj) return;
    BaseObj->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // StartPos is measured from the screen's corner, so half the screen is taken off to get an
    // offset from the centre. With the record built for the same screen size, the boss's number
    // lands at x = 240 - 100 = 140 and the party's at -240.
    BaseObj->SetAnchoredPosition(
        StartPos - Vec2{static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2)} + Lean);
    BaseObj->SetLocalScale(1);
}

void ExploreEventManager::RaidDmgObject::SetStartPos() { InitPos(); }

void ExploreEventManager::RaidDmgObject::SetDamageText(int num) {
    if (MText) MText->SetText(std::to_string(num));
}

void ExploreEventManager::RaidDmgObject::InitDisPlay() {
    SetActive(false);
    InitPos();
}

// It rises a little while it shows.
void ExploreEventManager::RaidDmgObject::StartDisPlay(int num) {
    // The position is reset before the tween, so each rise starts from the start point and not
    // from where the last one left the number.
    SetActive(false);
    InitPos();
    SetActive(true);
    SetDamageText(num);
    if (BaseObj) SetTweenMove(BaseObj, "y", NumberRise, NumberSeconds * 0.8f, true);
}

// ---- The HP bars

void ExploreEventManager::RaidHpBarObject::InitHp(float now, float max) {
    // Sets the bar at once, with no animation: now and next are made equal and the step count is
    // zeroed, so UpdateVal has nothing left to play.
    nowHp = nextHp = now;
    maxHp = max;
    if (slider_hp) {
        slider_hp->SetMaxValue(max);
        slider_hp->SetValue(now);
    }
    plusVal = plusCnt = 0;
}

// A change that comes before the last has ended starts from the last one's target.
void ExploreEventManager::RaidHpBarObject::SetNextHp(float next, float max) {
    if (slider_hp) slider_hp->SetMaxValue(max);
    // With 1000 going to 400 and a new target of 100, the bar jumps to 400 and each step is then
    // -300 / Steps. A pending target of 1 or less is not jumped to; the new change then starts
    // from the value reached so far.
    if (plusCnt > 0 && nextHp > 1) nowHp = nextHp;
    plusCnt = Steps;
    nextHp = next;
    plusVal = (next - nowHp) / Steps;
}

void ExploreEventManager::RaidHpBarObject::UpdateVal() {
    if (!slider_hp || plusCnt <= 0) return;
    nowHp = std::clamp(nowHp + plusVal, 0.f, maxHp);
    // The last step takes the target itself, so rounding in the repeated additions cannot leave
    // the bar slightly off.
    if (plusCnt == 1) nowHp = nextHp;
    slider_hp->SetValue(nowHp);
    --plusCnt;
}

// ---- The raid record

Info::RaidInfoData(Vec2 screen) {
    // Dmg_Boss and Dmg_Otomo must already exist here, since the constructor writes into them
    // without making them.
    const int halfW = static_cast<int>(screen.x) / 2, halfH = static_cast<int>(screen.y) / 2;
    Dmg_Boss->StartPos = {static_cast<float>(halfW) + NumberSideOffset, static_cast<float>(halfH)};
    Dmg_Otomo->StartPos = {static_cast<float>(halfW) - NumberSideOffset, static_cast<float>(halfH)};
    Dmg_Boss->Lean = BossNumberLean;
    ClearData();
}

// Readies the record for another battle. RaidBoss is not reset by this body, and the running
// number display is stopped before its handle is dropped, as it could not be stopped afterwards.
void Info::ClearData() {
    BattleResult = UseBp = Turn = 0;
    DataEnter = nullptr;
    DataResult = nullptr;
    DataCallHelp = nullptr;
    ClearDamage();
    RaidSkip = false;
    if (DamegeAction) DamegeAction->Stop();
    DamegeAction = nullptr;
    IsHpBarInit = false;
}

// Adds up the numbers shown at the boss's side, one per turn; an empty list gives 0.
int Info::GetToatalDamage() const {
    int total = 0;
    for (const int damage : BossDamage) total += damage;
    return total;
}

int Info::GetBossId() const { return RaidBoss ? RaidBoss->memberRaidBossId : 0; }

// ---- Accessors

Ref<UserRaidboss> ExploreEventManager::RaidFunc_GetRaidBossInfo() { return RaidInfo()->RaidBoss; }
Ref<Parts::RaidSub::BattleEnterResultEnter> ExploreEventManager::GetRaiInfo_RaidDataEnter() {
    return RaidInfo()->DataEnter;
}
Ref<Parts::RaidSub::BattleResultResult> ExploreEventManager::GetRaiInfo_RaidDataResult() {
    return RaidInfo()->DataResult;
}
Ref<Parts::RaidSub::BattleCallHelpResult> ExploreEventManager::GetRaiInfo_RaidCallHelp() {
    return RaidInfo()->DataCallHelp;
}

// Turn counts from 0. Without enter data, or with Turn outside the list, the result is null, so
// callers have to check it.
Ref<Parts::RaidSub::BattleEnterResultEnter::Turn> ExploreEventManager::GetRaiInfo_RaidTurn() {
    const auto& info = RaidInfo();
    if (!info->DataEnter) return nullptr;
    const auto& turns = info->DataEnter->turns;
    return info->Turn >= 0 && info->Turn < CountOf(turns) ? turns[info->Turn] : nullptr;
}

// ---- Damage numbers

void ExploreEventManager::InitDamegeObject() {
    // Only a number without an object is created, so repeated calls keep the copies already made.
    const auto& info = RaidInfo();
    for (const auto& object : {info->Dmg_Boss, info->Dmg_Otomo})
        if (!object->BaseObj) CreateDamegeObject(object);
}

void ExploreEventManager::CreateDamegeObject(const Ref<RaidDmgObject>& object) {
    if (object->BaseObj) return;
    const auto part = GetBtlPartsObj(ToInt(BtlParts::RaidMsg));
    const auto canvas = GetBattleUICanvas();
    // If the template or the canvas is not there yet, BaseObj stays null and a later
    // InitDamegeObject tries again.
    if (!part || !canvas) return;
    const auto copy = part->Instantiate(canvas);
    if (!copy) return;
    copy->SetActive(false);
    copy->SetLocalScale(1);
    object->BaseObj = copy;
    object->TextObj = copy->Find(TextDamage);
    object->MText = object->TextObj ? object->TextObj->GetComponent<Text>() : nullptr;
    object->RectTfm = copy;
    object->SetStartPos();
    object->InitDisPlay();
}

// One display at a time: the next turn's numbers cut the last ones short.
void ExploreEventManager::SetRaidDamege(int turn) {
    const auto& info = RaidInfo();
    // Two displays would drive the same two objects, and the older one would hide the newer one's
    // numbers when it ended.
    if (info->DamegeAction) info->DamegeAction->Stop();
    info->DamegeAction = StartRoutine(this, DspRaidDamege(turn));
}

Routine ExploreEventManager::DspRaidDamege(int turn) {
    // The record is held by value, so the routine works on the same one after each wait. Its
    // timeline is: party's number at 0 s, boss's at 0.42 s, both hidden at 1.05 s. A turn outside
    // a damage list shows no number there but keeps the timing.
    const auto info = RaidInfo();
    // A display that was cut short may have left the boss's number up, and it would otherwise stay
    // until the boss lands. The party's number is reset by its own StartDisPlay.
    info->Dmg_Boss->InitDisPlay();
    if (turn >= 0 && turn < CountOf(info->OtomoDamage)) info->Dmg_Otomo->StartDisPlay(info->OtomoDamage[turn]);
    co_await ExploreMgr()->WaitTimeScaleToSec(BossLandSeconds);
    if (turn >= 0 && turn < CountOf(info->BossDamage)) info->Dmg_Boss->StartDisPlay(info->BossDamage[turn]);
    co_await ExploreMgr()->WaitTimeScaleToSec(NumberSeconds - BossLandSeconds);
    for (const auto& object : {info->Dmg_Boss, info->Dmg_Otomo}) {
        object->SetActive(false);
        object->InitPos();
    }
    info->DamegeAction = nullptr;
}

// ---- HP bars

const Ref<ExploreEventManager::RaidHpBarObject>& ExploreEventManager::RaidHpBar_Otomo() {
    // Made on first use, so the callers can use the result without a null check.
    if (!_raidHpOtomo) _raidHpOtomo = Make<RaidHpBarObject>();
    return _raidHpOtomo;
}

const Ref<ExploreEventManager::RaidHpBarObject>& ExploreEventManager::RaidHpBar_Boss() {
    if (!_raidHpBoss) _raidHpBoss = Make<RaidHpBarObject>();
    return _raidHpBoss;
}

void ExploreEventManager::CreatRaidHpFunc(const std::string& otomoHpBar, const std::string& bossHpBar,
                                          const Handle<SceneObject>& parent) {
    // Both bars start as full, 1 of 1. A null parent then leaves the sliders as they were, while a
    // name that is not found sets its slider to null.
    RaidHpBar_Otomo()->InitHp(1, 1);
    RaidHpBar_Boss()->InitHp(1, 1);
    if (!parent) return;
    const auto slider = [&](const std::string& name) {
        const auto object = parent->Find(name);
        return object ? object->GetComponentInChildren<Slider>(true) : nullptr;
    };
    RaidHpBar_Otomo()->slider_hp = slider(otomoHpBar);
    RaidHpBar_Boss()->slider_hp = slider(bossHpBar);
}

void ExploreEventManager::InitRaidHpFunc() {
    RaidHpBar_Otomo()->InitHp(1, 1);
    RaidHpBar_Boss()->InitHp(1, 1);
}

// The party's value serves as its maximum too, so its bar starts full; the boss has a separate
// maximum and can start part empty.
void ExploreEventManager::InitRaidHp_Otomo(float val) { RaidHpBar_Otomo()->InitHp(val, val); }
void ExploreEventManager::InitRaidHp_Boss(float val, float max) { RaidHpBar_Boss()->InitHp(val, max); }
void ExploreEventManager::SetRaidHp_Otomo(float val, float max) { RaidHpBar_Otomo()->SetNextHp(val, max); }
void ExploreEventManager::SetRaidHp_Boss(float val, float max) { RaidHpBar_Boss()->SetNextHp(val, max); }

void ExploreEventManager::UpdateRaidHp() {
    const auto& otomo = RaidHpBar_Otomo();
    const auto& boss = RaidHpBar_Boss();
    // Both sliders are needed before either bar moves. Each call plays one step, so the speed of a
    // change depends on how often this is called.
    if (!otomo->slider_hp || !boss->slider_hp) return;
    for (const auto& bar : {otomo, boss})
        if (bar->plusCnt > 0) bar->UpdateVal();
}

// ---- Motions

void ExploreEventManager::UpdateOrderRaidAfer() { _exploreItemsSystem->IsSort = true; }

void ExploreEventManager::ActionRaid_RaidStart() {
    AppealParty(true);
    if (RaidBossItem) RaidBossItem->ApealAnimation();
}

void ExploreEventManager::ActionRaid_SetAttackMotion() {
    for (const auto& otomo : partyOtomo)
        if (otomo && otomo->RaidStatus_CheckActive()) otomo->RaidAttacklAnimation();
    if (RaidBossItem) RaidBossItem->RaidAttacklAnimation();
}

// The flag passed is false for the party and true for the boss, as in RaidAttackReturn. Companions
// who are out of the raid stay where they are.
void ExploreEventManager::ActionRaid_AttackJump() {
    if (_myAvatar) _myAvatar->RaidAttackYell();
    for (const auto& otomo : partyOtomo)
        if (otomo && otomo->RaidStatus_CheckActive()) otomo->RaidAttack(false);
    if (RaidBossItem) RaidBossItem->RaidAttack(true);
}

// Standing companions scatter over a shuffled grid; the fallen fly back off the screen, and sit the rest out.
void ExploreEventManager::ActionRaid_AttackJumpReturn(bool isSkip) {
    const auto order = CreateRandomList();
    // This has to come before the loop, because both the landing place and the way back depend on
    // who still stands. On a turn that is played out, ActionRaid_CheckTurnAlive is what updates
    // that.
    if (isSkip) ActionRaid_SetLastTurnAlive();
    for (int i = 0; i < CountOf(partyOtomo) && i < ReturnSlots; ++i) {
        const auto& otomo = partyOtomo[i];
        if (!otomo || !otomo->RaidStatus_CheckActive()) continue;
        otomo->RaidPos = GetRaidAttack_ReturnPos(i, order[i]);
        // RaidStatus_NG() is used as true for a companion who still stands.
        const bool isGood = otomo->RaidStatus_NG();
        if (isSkip) {
            if (isGood) {
                // A standing companion drops in from above its new place; a fallen one is put
                // straight at its start position.
                otomo->SetPos(otomo->RaidPos.x, SkipLift);
                otomo->MoveToY(otomo->RaidPos.y, SkipFall);
            } else {
                const Vec2 start = otomo->GetStartPos();
                otomo->SetPos(start.x, start.y);
            }
        } else {
            otomo->RaidAttackReturn(isGood, otomo->RaidPos, false);
        }
        // The status is closed only after the return has used it. A companion who was active at
        // the top of the loop and no longer is has just dropped out, and takes the damage pose.
        otomo->RaidStatus_SetStatusEnd();
        if (!otomo->RaidStatus_CheckActive()) otomo->RaidDamegeAnimation();
    }
    if (!RaidBossItem) return;
    const bool escape = RaidFunc_CheckBossEscape();
    const Vec2 target = RaidBossItem->GetEscapePos(escape);
    if (!isSkip) {
        RaidBossItem->RaidAttackReturn(escape, target, true);
    } else if (RaidInfo()->BattleResult == Info::RESULT_WIN) {
        RaidBossItem->SetPos(target.x, target.y);
    } else {
        RaidBossItem->SetPos(target.x, SkipLift);
        RaidBossItem->MoveToY(target.y, SkipFall);
    }
}

// Lifts everyone still in play by 1200, so y = -170 becomes 1030.
// ActionRaid_AttackJumpReturn(true) brings them back.
void ExploreEventManager::ActionRaid_Skip() {
    if (_myAvatar) _myAvatar->WaitAnimation();
    for (const auto& otomo : partyOtomo) {
        if (!otomo || !otomo->RaidStatus_CheckActive()) continue;
        // Running moves are stopped before the position is read and changed, or they could carry
        // on and overwrite it.
        otomo->MoveStop();
        otomo->RaidDamegeAnimation();
        const Vec2 at = otomo->GetCharPosition();
        otomo->SetPos(at.x, at.y + SkipLift);
    }
    if (!RaidBossItem) return;
    RaidBossItem->RaidDamegeAnimation();
    RaidBossItem->MoveStop();
    const Vec2 at = RaidBossItem->GetCharPosition();
    RaidBossItem->SetPos(at.x, at.y + SkipLift);
}

void ExploreEventManager::ActionRaid_PlaySkipEffect() {
    for (const auto& otomo : partyOtomo) {
        if (!otomo || !otomo->RaidStatus_CheckActive()) continue;
        BattleEffect_SetEffectOneTime(btEff_RaidSkip, otomo->CharObject(), false, {}, otomo->charSize, EffectOrder);
    }
    if (RaidBossItem)
        BattleEffect_SetEffectOneTime(btEff_RaidSkip, RaidBossItem->CharObject(), false, {}, RaidBossItem->charSize,
                                      EffectOrder);
}

void ExploreEventManager::ActionRaid_DeleteBattleEffect() {
    // Unlike the motions, this includes companions who are out, so their effects are removed too.
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->BattleEffect_Delete();
}

// Only active companions are compared with the turn's survivors, so nobody who is out returns this
// way; ActionRaid_ReviveOtomo does that. Without a current turn nothing changes.
void ExploreEventManager::ActionRaid_CheckTurnAlive() {
    const auto turn = GetRaiInfo_RaidTurn();
    if (!turn) return;
    for (const auto& otomo : partyOtomo)
        if (otomo && otomo->RaidStatus_CheckActive()) otomo->RaidStatus_CheckAlive(turn->alive_otomos);
}

// A skip passes over the turns between, so the final list decides: with five turns, turns[4] is
// used whatever Turn says.
void ExploreEventManager::ActionRaid_SetLastTurnAlive() {
    const auto enter = RaidInfo()->DataEnter;
    if (!enter || enter->turns.empty()) return;
    for (const auto& otomo : partyOtomo)
        if (otomo && otomo->RaidStatus_CheckActive()) otomo->RaidStatus_CheckAlive(enter->turns.back()->alive_otomos);
}

void ExploreEventManager::RaidData_RaidStatusClear() {
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->RaidStatus_Clear();
}

// Brings the fallen back one after another, 0.5 s apart, so three take 1.5 s. With nobody down it
// ends without waiting or asking for a sort. The party list must not be resized meanwhile, as the
// loop keeps its place in it across the waits.
Routine ExploreEventManager::ActionRaid_ReviveOtomo() {
    bool isAny = false;
    for (const auto& otomo : partyOtomo) {
        if (!otomo || otomo->RaidStatus_CheckActive()) continue;
        isAny = true;
        otomo->RaidSatus_SetStatus(PartsBattlePartner::RaidGood);
        otomo->ActionJumpIn();
        otomo->InitRaidPos();
        co_await ExploreMgr()->WaitTimeScaleToSec(TIME_OTOMO_REVIVE);
    }
    if (isAny) UpdateOrderRaidAfer();
}

Routine ExploreEventManager::RaidFunc_ReviveParty() { co_await ActionRaid_ReviveOtomo(); }

bool ExploreEventManager::RaidFunc_CheckBossEscape() {
    const auto& info = RaidInfo();
    const int turns = info->DataEnter ? CountOf(info->DataEnter->turns) : 0;
    // True only on the last turn of a won battle: with five turns, when Turn is 4.
    return info->Turn + 1 == turns && info->BattleResult == Info::RESULT_WIN;
}

std::vector<int> ExploreEventManager::CreateRandomList() {
    std::vector<int> list(ReturnSlots);
    for (int i = 0; i < ReturnSlots; ++i) list[i] = i;
    // Swapping keeps every number from 0 to 8 in the list exactly once, so no two companions get
    // the same slot. It relies on the upper bound of Range being exclusive for integers.
    for (int i = 0; i < ReturnSlots; ++i) std::swap(list[i], list[Random::Range(0, ReturnSlots)]);
    return list;
}

Vec2 ExploreEventManager::GetRaidAttack_ReturnPos(int charNo, int idx) {
    const auto otomo = charNo >= 0 && charNo < CountOf(partyOtomo) ? partyOtomo[charNo] : nullptr;
    if (!otomo) return {};
    if (!otomo->RaidStatus_NG()) return otomo->GetStartPos();
    const int slot = std::clamp(idx, 0, ReturnSlots - 1);
    // The scatter is smaller than the grid's spacing, so neighbouring slots do not meet. Slot 4
    // gives x from -340 to -250 and y from -190 to -130, while the row above starts at -120.
    return {RaidReturnX[slot] + Random::Range(-40.f, 50.f), RaidReturnY[slot] + Random::Range(-20.f, 40.f)};
}

// Each companion with a close blow lands it on a marker of the boss of its own.
void ExploreEventManager::RaidBattle_PlayAttackEffect() {
    // Shared by all companions in this one call, so that each choice knows the earlier ones.
    OrderedMap<int, int> taken;
    for (int i = 0; i < CountOf(partyOtomo); ++i) {
        const auto& otomo = partyOtomo[i];
        const auto data = otomo ? otomo->otomoData : nullptr;
        if (!data || !data->MstOtomo || data->MstOtomo->effNearDefName.empty() || !RaidBossItem) continue;
        const std::string marker = RaidBattle_GetTargetName(i, taken);
        const Vec2 at = RaidBossItem->GetCharPos_PlusMarker(marker);
        BattleEffect_SetEffectOneTime(data->MstOtomo->effNearDefName, at, false, {}, EffectOrder);
    }
}

std::string ExploreEventManager::RaidBattle_GetTargetName(int idx, OrderedMap<int, int>& map) {
    int n = Random::Range(0, MarkerCount) + 1;
    const auto isTaken = [&map](int number) {
        for (const auto& [key, value] : map)
            if (value == number) return true;
        return false;
    };
    // A taken number moves on to the next, and 7 wraps to 1: with 6 and 7 taken, a draw of 6 ends
    // at 1. Once all seven are taken, seven steps lead back to the number drawn, and that marker
    // is shared.
    for (int tries = 0; isTaken(n) && tries < MarkerCount; ++tries) n = n % MarkerCount + 1;
    map[idx] = n;
    return "boss_damage_" + std::to_string(n);
}

// ---- The boss on screen

Routine ExploreEventManager::CreateRaidBoss(Ref<UserRaidboss> raidBoss) {
    // Cleared first, so that during the waits or after an early end there is no previous boss here
    // to act on.
    RaidBossItem = nullptr;
    if (!raidBoss) {
        // Without a boss passed in, the record's is used, read one frame later.
        co_await NextFrame();
        raidBoss = RaidInfo()->RaidBoss;
    }
    if (!raidBoss || !raidBoss->MstRaidboss) co_return;
    RaidBossItem = PartsRaidBoss::CreateInstanceRaidBoss(GetExpEvMgr(), raidBoss, BossSize);
    // The boss may be deleted during the wait, so the condition also ends on null, and the pointer
    // is checked again below.
    co_await Until([this] { return !RaidBossItem || RaidBossItem->IsReady(); });
    if (RaidBossItem) RaidBossItem->InitCharDisplay(false);
}

void ExploreEventManager::DeleteRaidBoss() {
    if (RaidBossItem) RaidBossItem->DestroyChar();
    RaidBossItem = nullptr;
}

void ExploreEventManager::RaidFunc_OpenTresure() {
    const auto& boss = RaidInfo()->RaidBoss;
    // The boss's own chest comes first if its value is not 0, otherwise the battle's is taken. If
    // that is missing or 0 as well, no chest opens.
    Ref<DataTypeValue> item =
        boss && boss->treasureBox && boss->treasureBox->value != 0 ? boss->treasureBox : BtlInfo()->TreasureBox;
    if (!item || item->value == 0) return;
    if (const auto bg = ExploreBgMgr()) {
        // The thumbnail is set before the chest is told to open.
        bg->SetOtakaraThumnail(item);
        bg->ExpBgFunc_BattleOtakaraOpen();
    }
}

}  // namespace MrlApp::Scenes::Explore
