// One record of a turn on screen (step 18): the attacker's motion timed by its animation's labels, the numbers and
// status words over every unit it touched, their hit, heal and revive motions, and the special, form change,
// capture and cheer sequences.
#include "data/TextLabel.h"
#include "data/response/MirrelException.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserSkill.h"
#include "explore/battle/BattleRecords.h"
#include "explore/dialogs/EpModalCapture.h"
#include "explore/dialogs/ExploreDialogUnits.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "explore/view/ExploreBg.h"
#include "explore/view/PartsBattleAvatar.h"
#include "explore/view/PartsBattleEnemy.h"
#include "explore/view/PartsBattlePartner.h"
#include "objects/HObjectEffect.h"
#include "texts/Common.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

using Battle::ActionType;
using Battle::AtkActionType;
using Battle::DamageEffectResult;
using Battle::DamageEffectType;
using Battle::ResultUnitAction;
using TextInfo = PartsBattleText::TextInfo;
using TextType = PartsBattleText::TextInfoType;

namespace {

// A label that never comes must not hold the battle: after this many frames the wait ends by itself.
constexpr int LabelWaitFrames = 300;
// Both the time the skill name stays on screen and the time the turn waits for it, so the attack
// motion begins as the name goes.
constexpr float SkillNameTime = 1.2f;
// Healing is stored as negative damage, so larger heals are the smaller numbers: a baseDamage of
// -100 or -150 takes the large recovery effect, -99 the small one.
constexpr int RecoverLargeAt = -100;

}  // namespace

// ---- Step 18

Routine ExploreEventManager::ExploreFuncBattleAttack() {
    // Paired with ExploreFuncLoadOn at the end of the routine; a branch added between the two must
    // fall through to it and not return early.
    ExploreFuncLoadOff();
    // Drops whatever the previous record left queued, so that the first label of this motion
    // cannot show an old record's damage.
    ClearDamegeAction();
    co_await Until([this] { return !isBattleActionLoadNow; });
    const auto record = BtlActList_GetNowAction();
    const auto manager = ExploreMgr();
    const auto& info = BtlInfo();
    // Without a record no sequence is played, but the battle is still updated and
    // ExploreFuncLoadOn still called below.
    if (record) {
        switch (record->actionType) {
            case ActionType::Attack: {
                bool side = true;
                int attacker = -1;
                std::vector<int> targets;
                GetAttackData(record, side, attacker, targets);
                // Only the first target steers the attacker's leap. The others still get their
                // numbers and motions, because those are read from the record's Damages and not
                // from this list. With no targets the index is -1, which the motion methods take
                // as nobody to leap at.
                const int target = targets.empty() ? -1 : targets.front();
                // The words over a unit tell the blow it took. Its own skill's name beside them and its leap, which
                // carries them along, would read as if it had dealt them: they have been read, and go as it acts.
                if (const auto unit = GetChar(attacker, side)) unit->EndBattleText();
                // A record can carry several skills; null entries and blank names are left out,
                // and if nothing remains neither the name nor its wait is played.
                std::vector<std::string> names;
                for (const auto& skill : record->UseSkills())
                    if (skill && !skill->Name().empty()) names.push_back(skill->Name());
                if (!names.empty()) {
                    SetSkillNameObject(attacker, side, names);
                    if (info->Omakase->IsPremiumHighSpeedPlay())
                        co_await manager->WaitTimeScaleToSec(SkillNameTime);
                    else
                        co_await WaitForSecond_TouchHighSpeed(SkillNameTime);
                }
                // A record without attack data is treated as DoNothing, which matches none of the
                // branches below, so it passes without a motion and without a null access.
                const auto type = record->atkAction ? record->atkAction->Type : AtkActionType::DoNothing;
                // The wait for the attack's label ends with the label, with the motion, or at the latest after its
                // bound.
                const auto waitAttack = [this, attacker, side](int& frames) {
                    // The unit is looked up again on each poll, so one that disappears in
                    // mid-motion ends the wait instead of being read through a stale handle. The
                    // counter rises only when the other three conditions are all false; with a
                    // bound of 300, poll 301 gives up.
                    const auto unit = GetChar(attacker, side);
                    return BtlInfo()->IsAttackEnd || !unit || !unit->CheckActionWait() || ++frames > LabelWaitFrames;
                };
                if (type == AtkActionType::Direct) {
                    // The motion is started first and the record queued right after, with no
                    // suspension between them. The returned 0.16 seconds is the length of the
                    // leap, waited out before the label is polled for.
                    const float time = ActionAttackNormal(attacker, target, side);
                    SetDamegeAction(record, attacker, side);
                    co_await UnscaledSeconds(time);
                    int frames = 0;
                    co_await Until([&] { return waitAttack(frames); });
                    // The wait may have ended through the finished motion or the frame bound, with
                    // the record still queued. Feeding in a "hit" by hand shows the damage then;
                    // if the real label came, the flag is up and this is skipped, so the numbers
                    // are not shown twice.
                    if (!info->IsAttackEnd && !info->DamageAction.empty()) CheckDamegeLabel("hit");
                    // Lowered again so that the flag raised by this blow cannot end the wait of a
                    // later one.
                    info->IsAttackEnd = false;
                    co_await manager->WaitTimeScaleToSec(0.5f);
                    co_await DeadMotionWait();
                } else if (type == AtkActionType::InDirect) {
                    const auto& effect = record->atkAction->AtkEffectName;
                    // The effect is placed at the attacker's marker, not the target's, and is
                    // started before the attack motion.
                    if (!effect.empty())
                        BattleEffect_SetEffectOneTime(effect, GetMarkerPos("otomo_atk_sub", attacker, side), side, {},
                                                      PartsBattleItem::SORTODER_CHAREFFECT);
                    ActionAttackInDirect(attacker, target, side);
                    SetDamegeAction(record, attacker, side);
                    int frames = 0;
                    // There is no leap to wait out here, so one frame is given to the motion
                    // before the first poll; waitAttack takes a unit that is not in action as
                    // finished and would end at once.
                    co_await NextFrame();
                    co_await Until([&] { return waitAttack(frames); });
                    if (!info->IsAttackEnd && !info->DamageAction.empty()) CheckDamegeLabel("hit");
                    info->IsAttackEnd = false;
                    co_await manager->WaitTimeScaleToSec(0.5f);
                    co_await DeadMotionWait();
                } else if (type == AtkActionType::Special) {
                    // The special queues its own record and does its own waiting, so neither
                    // SetDamegeAction nor waitAttack is used for it.
                    co_await ActionSpecial(record, attacker, target, side);
                    co_await DeadMotionWait();
                }
                break;
            }
            case ActionType::CaptureSuccess:
            case ActionType::CaptureFailEscape:
            case ActionType::CaptureFailAttack: co_await ActionCaptureSequence(record); break;
            case ActionType::TurnDamage:
            case ActionType::TurnRecovery:
                // Damage or healing at the turn's change has no attacker motion and so no label to
                // wait for: the numbers are shown directly and a fixed time is given to read them.
                SetDamageTextAndMotion(record);
                co_await manager->WaitTimeScaleToSec(1.5f);
                co_await DeadMotionWait();
                break;
            case ActionType::FormChange:
            case ActionType::FormChangeReturn:
                co_await ActionFormChanges(record);
                co_await DeadMotionWait();
                // Once the new forms stand, each unit's current vitality is set again with a
                // damage of 0 and a revive value of 0, so the display follows the new form without
                // showing a blow.
                for (const auto& [unit, damage] : record->Damages()) {
                    bool side = true;
                    const int index = GetCharIdxFromId(unit->objectId, side);
                    if (index >= 0) SetDamage(index, side, 0, unit->Vit->cur, 0);
                }
                break;
            case ActionType::CommandEnd:
                // Of the records that end a command, only the cheer has something to play. Its two
                // parts run one after the other, the avatar's first and then the party's, 2
                // seconds each.
                if (record->atkAction && record->atkAction->Type == AtkActionType::Yell) {
                    co_await UnscaledSeconds(ActionYell());
                    co_await UnscaledSeconds(YellParty());
                }
                break;
            default: break;
        }
    }
    // Reached by each action type and by a missing record too, after its sequence has fully
    // played, so the refresh does not run ahead of the motions.
    UpdateBattle(true);
    ExploreFuncLoadOn();
}

// ---- Attack labels

void ExploreEventManager::ClearDamegeAction() {
    // Queue and flag belong together: an attack starts with nothing queued and the flag down, and
    // a label later takes from the one and raises the other.
    BtlInfo()->DamageAction.clear();
    BtlInfo()->IsAttackEnd = false;
}

// Arms one attack: the flag goes down, the record is queued, and the attacker's labels are routed
// to CallDamegeAction. The flag must be lowered before the wait starts, or a value left by an
// earlier blow would end it at once.
void ExploreEventManager::SetDamegeAction(const Ref<ResultUnitAction>& record, int index, bool side) {
    BtlInfo()->IsAttackEnd = false;
    BtlInfo()->DamageAction.push_back(record);
    // The callback is kept by the unit and may be called after this manager is gone. It therefore
    // holds a handle instead of a bare pointer, and answers true, meaning the attack is over, when
    // the handle is empty.
    const auto self = Handle<ExploreEventManager>(this);
    SetDamageCall(index, side,
                  [self](std::vector<std::string> labels) { return !self || self->CallDamegeAction(labels); });
}

void ExploreEventManager::SetDamageCall(int index, bool side, Callback<bool(std::vector<std::string>)> handler) {
    // If the unit is missing the handler is simply dropped; the wait in ExploreFuncBattleAttack
    // also ends on a missing unit, so nothing hangs on a label that has no sender.
    if (const auto unit = GetChar(index, side)) unit->SetDamegeLabelStart(std::move(handler));
}

bool ExploreEventManager::CallDamegeAction(const std::vector<std::string>& labels) {
    // Labels are taken in order up to the first that ends the attack. With "ef_on" and "hit" in
    // one batch, "ef_on" shows the damage and "hit" is not looked at; a label with no meaning here
    // is passed over, and the next one is tried.
    for (const auto& label : labels)
        if (CheckDamegeLabel(label)) break;
    return BtlInfo()->IsAttackEnd;
}

// Turns a label into its effect on the attack. "hit" and "ef_on" are equal: each takes one record
// from the queue, shows it and raises the flag. "end" raises the flag without touching the queue,
// and other labels only report the flag as it stands. It is also called by hand with "hit" when a
// motion ended without its label.
bool ExploreEventManager::CheckDamegeLabel(const std::string& label) {
    const auto& info = BtlInfo();
    if (label == "hit" || label == "ef_on") {
        // A further hit label after the record was shown finds the queue empty: it only marks the
        // end, so a motion with two hit labels does not repeat the numbers.
        if (info->DamageAction.empty()) {
            info->IsAttackEnd = true;
            return true;
        }
        // The record is copied out before the pop, since pop_front destroys the queue's own entry
        // and a reference to it would dangle during the display.
        const auto record = info->DamageAction.front();
        info->DamageAction.pop_front();
        SetDamageTextAndMotion(record);
        info->IsAttackEnd = true;
    }
    if (label == "end") info->IsAttackEnd = true;
    return info->IsAttackEnd;
}

// ---- Damage display

float ExploreEventManager::SetDamageTextAndMotion(const Ref<ResultUnitAction>& record, bool) {
    // The figure returned is a display time that begins at 1.2 seconds. A plain heal sets it to
    // 0.1, and a blow to a later unit lifts it back to 1.2.
    float result = 1.2f;
    if (!record) return result;
    std::string effectName = record->atkAction ? record->atkAction->DefEffectName : "";
    const auto actor = record->atkAction ? record->atkAction->Unit : nullptr;
    for (const auto& [unit, damage] : record->Damages()) {
        std::vector<TextInfo> texts;
        bool side = true;
        const int index = GetCharIdxFromId(unit->objectId, side);
        // A unit found in neither party has no place on screen, so it gets no text, icon or
        // motion; the rest of the record goes on.
        if (index < 0) continue;
        // Stays 0 when the damage is not to be displayed. SetDamage below is called all the same,
        // so that the unit still receives its current vitality.
        int shown = 0;
        if (damage->isDispDamage) {
            // The total comes first and the skill's share follows as a line of its own, only when
            // it is above zero.
            texts.push_back(GetDamageTextNum(damage->TotalDamage(), TextType::damage, ""));
            if (damage->skillDamage > 0)
                texts.push_back(GetDamageTextNum(damage->skillDamage, TextType::subDamage, "(+#num#)"));
            shown = damage->TotalDamage();
        }
        // Tells whether a condition or parameter word was found, which decides below if the texts
        // start by themselves. A recovery word does not set it.
        bool statusLine = false;
        int raises = 0, lowerings = 0, buffs = 0, debuffs = 0;
        // Each effect is read twice: by its result, which picks the words, and by its type, which
        // picks the icon. An effect can therefore give words without an icon, or an icon without
        // words.
        for (const auto& effect : damage->Effects()) {
            const int type = ToInt(effect->type);
            TextInfo text;
            // Results with no case below leave the text empty, and the empty text is then not
            // added, so no blank line appears over the unit.
            text.textType = TextType::non;
            switch (effect->result) {
                case DamageEffectResult::ConditionSuccess:
                case DamageEffectResult::ConditionMiss:
                case DamageEffectResult::ConditionGuard:
                    text = GetDamageEffectText_Contdition(ToInt(effect->result), type);
                    statusLine = true;
                    break;
                case DamageEffectResult::ParameterUp:
                case DamageEffectResult::ParameterDown:
                    text = GetDamageEffectText_Parameter(ToInt(effect->result), type);
                    statusLine = true;
                    SetPramIcon(index, side, ToInt(effect->result), type);
                    (effect->result == DamageEffectResult::ParameterUp ? raises : lowerings) += 1;
                    break;
                case DamageEffectResult::RecoverSuccess:
                    text = GetDamageEffectText_Recover(ToInt(effect->result), type);
                    break;
                default: break;
            }
            if (!text.text.empty()) texts.push_back(text);
            if (type >= 1 && type <= 8) {
                // Only a condition that took hold gets an icon and counts as a debuff. One that
                // missed or was guarded has its words from the switch above and nothing more.
                if (effect->result == DamageEffectResult::ConditionSuccess) {
                    SetDebuffIcon(index, side, type);
                    ++debuffs;
                }
            } else if (effect->type == DamageEffectType::N_Recover || effect->type == DamageEffectType::N_Revive) {
                // A heal or a revival replaces the attack's own hit effect with a recovery effect,
                // sized by the base value alone, without the skill's share.
                effectName = damage->baseDamage <= RecoverLargeAt ? btEff_Recover_H : btEff_Recover_L;
            } else if (type >= 100 && type <= 103) {
                SetBuffIcon(index, side, type);
                ++buffs;
            }
        }
        // One unit shows at most one status effect, however many changes it took. Buffs win over
        // debuffs, and parameter changes count only when there are neither. Among those the
        // majority decides and a tie goes to the raise: one raise and two lowerings give the
        // lowering effect, one of each gives the raising one.
        const char* status = nullptr;
        if (buffs > 0)
            status = btEff_Buf;
        else if (debuffs > 0)
            status = btEff_DeBuf;
        else if (raises + lowerings >= 1)
            status = raises < lowerings ? btEff_DeBuf : btEff_Buf;
        if (status)
            BattleEffect_SetEffectOneTimeAndTracker(status, PartsBattleItem::MARKER_EFFECT, index, side, side, {},
                                                    PartsBattleItem::SORTODER_CHAREFFECT);
        // Zero means the record holds no revival for this unit; otherwise it is the vitality it
        // comes back with.
        const int reviveVit = IsAotoRevive(unit->objectId, record);
        // With no damage on display, condition and parameter words are started here at once. When
        // damage is displayed the texts are only handed over, and this call does not start them.
        SetBattleText(index, side, texts, statusLine && !damage->isDispDamage);
        SetDamage(index, side, shown, unit->Vit->cur, reviveVit);
        if (damage->isDispDamage) {
            // The sign of the base value picks the motion. Zero still counts as a blow, so a hit
            // for nothing plays the damage motion. A negative value is a heal, or a revival if the
            // unit is down at that moment.
            if (damage->baseDamage >= 0) {
                DamageAnimetion(index, side);
                result = std::max(result, 1.2f);
            } else if (!CheckRevive(index, side)) {
                RecoverAnimetion(index, side);
                result = 0.1f;
            } else {
                ReviveAnimetion(index, side, damage->baseDamage);
                result = 1.2f;
            }
        } else if (actor && actor->UsrOtomo && unit->UsrOtomo && actor->UsrOtomo->assetId == unit->UsrOtomo->assetId &&
                   std::ranges::find(btEff_AtkList, effectName) != btEff_AtkList.end()) {
            effectName.clear();
        }
        if (!effectName.empty())
            BattleEffect_SetEffectOneTimeAndTracker(effectName, PartsBattleItem::MARKER_EFFECT, index, side, side, {},
                                                    PartsBattleItem::SORTODER_CHAREFFECT);
    }
    return result;
}

// ---- Texts

PartsBattleText::TextInfo ExploreEventManager::GetDamageTextNum(int num, int textType, const std::string& format) {
    // Builds the text for one number. A negative one is shown without its sign and takes the
    // recovery style whatever style was asked for: -45 asked for as damage becomes "45" as
    // recovery. An empty format gives the bare number; otherwise the number is put into the
    // format, so 30 in "(+#num#)" reads "(+30)".
    TextInfo info;
    info.textType = textType;
    if (num < 0) {
        num = -num;
        info.textType = TextType::recover;
    }
    info.text = format.empty() ? std::to_string(num) : ReplaceTextNum(format, num);
    return info;
}

namespace {

// Gives the text id for a condition's name, or -1 for a type that has none, such as a parameter or
// recovery type; callers must test for that before asking for the text. Both apraxia types share
// one name, so they look the same on screen.
int ConditionNameId(int type) {
    switch (static_cast<DamageEffectType>(type)) {
        case DamageEffectType::C_Weak: return TextLabel::COMMON_OTOMO_STATE_NAME_WEAK;
        case DamageEffectType::C_Anorexia: return TextLabel::COMMON_OTOMO_STATE_NAME_ANOREXIA;
        case DamageEffectType::C_Trauma: return TextLabel::COMMON_OTOMO_STATE_NAME_TRAUMA;
        case DamageEffectType::C_Forget: return TextLabel::COMMON_OTOMO_STATE_NAME_FORGET;
        case DamageEffectType::C_ApraxiaA:
        case DamageEffectType::C_ApraxiaB: return TextLabel::EPTEXT_STATE_NAME_APRAXIA;
        case DamageEffectType::C_Agitation: return TextLabel::EPTEXT_STATE_NAME_AGITATION;
        case DamageEffectType::C_DOT: return TextLabel::EPTEXT_STATE_NAME_DOT;
        default: return -1;
    }
}

// "Stunned" and "Miss" are two words, the state's and the hit's: on one line they read as one label, so the hit's
// word takes a line of its own under the state's.
std::string WithOutcome(const std::string& name, const std::string& outcome) {
    // Without a state name the outcome stands alone, with no empty line above it.
    return name.empty() ? outcome : name + "\n" + outcome;
}

}  // namespace

// The third field tells the text object which outcome to mark, and all three outcomes share the
// bad status style. For a type with no name a success gives an empty text, which the caller drops,
// while a miss or a guard still shows its own word.
PartsBattleText::TextInfo ExploreEventManager::GetDamageEffectText_Contdition(int result, int type) {
    const int id = ConditionNameId(type);
    const std::string name = id < 0 ? "" : GetGameText(id);
    TextInfo info{name, TextType::non, 0};
    switch (static_cast<DamageEffectResult>(result)) {
        case DamageEffectResult::ConditionSuccess:
            info = {name, TextType::badStatus, PartsBattleText::StatusAddType::Suc};
            break;
        case DamageEffectResult::ConditionMiss:
            info = {WithOutcome(name, GetGameText(TextLabel::EPTEXT_BATTLE_MISS)), TextType::badStatus,
                    PartsBattleText::StatusAddType::Miss};
            break;
        case DamageEffectResult::ConditionGuard:
            info = {WithOutcome(name, GetGameText(TextLabel::EPTEXT_BATTLE_GARD)), TextType::badStatus,
                    PartsBattleText::StatusAddType::Gard};
            break;
        default: break;
    }
    return info;
}

// The ordinary and the special variant of speed, attack and defence share one word and one style,
// and the last field tells a raise from a lowering. A result that is neither, or a type outside
// these six, gives an empty text that the caller leaves out.
PartsBattleText::TextInfo ExploreEventManager::GetDamageEffectText_Parameter(int result, int type) {
    TextInfo info{"", TextType::non, 0};
    const auto outcome = static_cast<DamageEffectResult>(result);
    if (outcome != DamageEffectResult::ParameterUp && outcome != DamageEffectResult::ParameterDown) return info;
    const int other =
        outcome == DamageEffectResult::ParameterUp ? PartsBattleText::PramUp::Up : PartsBattleText::PramUp::Down;
    switch (static_cast<DamageEffectType>(type)) {
        case DamageEffectType::P_Spd:
        case DamageEffectType::P_SpSpd:
            return {GetGameText(TextLabel::EPTEXT_BATTLERESULT_SPD), TextType::pramSpd, other};
        case DamageEffectType::P_Atk:
        case DamageEffectType::P_SpAtk:
            return {GetGameText(TextLabel::EPTEXT_BATTLERESULT_ATK), TextType::pramAtk, other};
        case DamageEffectType::P_Def:
        case DamageEffectType::P_SpDef:
            return {GetGameText(TextLabel::EPTEXT_BATTLERESULT_DEF), TextType::pramDef, other};
        default: return info;
    }
}

PartsBattleText::TextInfo ExploreEventManager::GetDamageEffectText_Recover(int, int type) {
    // The condition's name and the recovery word are joined on one line. A type with no condition
    // name gives the recovery word alone.
    const int id = ConditionNameId(type);
    return {(id < 0 ? "" : GetGameText(id)) + GetGameText(TextLabel::EPTEXT_BATTLE_RECAVER), TextType::badStatus,
            PartsBattleText::StatusAddType::Recover};
}

// ---- Icons

void ExploreEventManager::SetPramIcon(int index, bool side, int result, int type) {
    if (const auto unit = GetChar(index, side)) unit->UpdateParamIcon_fromAttackData(result, type);
}

void ExploreEventManager::SetDebuffIcon(int index, bool side, int type) {
    if (const auto unit = GetChar(index, side)) unit->UpdateDebuffIcon_fromAttackData(type);
}

void ExploreEventManager::SetBuffIcon(int index, bool side, int type) {
    if (const auto unit = GetChar(index, side)) unit->UpdateBuffIcon_fromAttackData(type);
}

// Goes over both parties and passes over empty slots, since a party need not fill all of its
// places.
void ExploreEventManager::UpdateBuffIconAll() {
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->CheckBuffIcon();
    for (const auto& enemy : partyEnemy)
        if (enemy) enemy->CheckBuffIcon();
}

// Covers the player's party only, and only units that have their battle data, as the gauge is
// filled from it.
void ExploreEventManager::UpdateSpIconAll() {
    for (const auto& otomo : partyOtomo)
        if (otomo && otomo->GetUsrBtOtomo()) otomo->UpdateSpGauge(otomo->GetUsrBtOtomo());
}

// ---- Units by index and side

Handle<PartsBattleItem> ExploreEventManager::GetChar(int index, bool side) const {
    // The side chooses the party: true for the partners, false for the enemies. An index out of
    // range, such as the -1 of a failed lookup, gives an empty handle, as does an empty slot, so
    // callers test the handle and not the index.
    if (side) return index >= 0 && index < GetOtomoMax() ? Handle<PartsBattleItem>(partyOtomo[index]) : nullptr;
    return index >= 0 && index < GetEnemyMax() ? Handle<PartsBattleItem>(partyEnemy[index]) : nullptr;
}

void ExploreEventManager::SetBattleText(int index, bool side, const std::vector<TextInfo>& textList, bool isStart) {
    const auto unit = GetChar(index, side);
    if (!unit) return;
    // The texts must be handed over before they are started, as starting takes no list of its own.
    unit->SetBattleText(textList);
    if (isStart) unit->StartBattleText();
}

void ExploreEventManager::SetDamage(int index, bool side, int damage, int nowVit, int reviveVit) {
    if (const auto unit = GetChar(index, side)) unit->SetDamage(damage, nowVit, reviveVit);
}

// Reads the party lists directly instead of through GetChar, so that the motion is called on the
// concrete partner or enemy type. The range test is therefore repeated here, and a missing unit is
// ignored.
void ExploreEventManager::DamageAnimetion(int index, bool side) {
    if (side) {
        if (const auto otomo = index >= 0 && index < GetOtomoMax() ? partyOtomo[index] : nullptr)
            otomo->DamegeAnimation();
    } else if (const auto enemy = index >= 0 && index < GetEnemyMax() ? partyEnemy[index] : nullptr) {
        enemy->DamegeAnimation();
    }
}

void ExploreEventManager::RecoverAnimetion(int index, bool side) {
    if (side) {
        if (const auto otomo = index >= 0 && index < GetOtomoMax() ? partyOtomo[index] : nullptr)
            otomo->RecoverAnimation();
    } else if (const auto enemy = index >= 0 && index < GetEnemyMax() ? partyEnemy[index] : nullptr) {
        enemy->RecoverAnimation();
    }
}

void ExploreEventManager::ReviveAnimetion(int index, bool side, int damage) {
    if (side) {
        const auto otomo = index >= 0 && index < GetOtomoMax() ? partyOtomo[index] : nullptr;
        if (!otomo) return;
        // The amount arrives as negative damage and is stored as positive vitality: -200 becomes
        // 200.
        otomo->DisplayState()->SetReviveVit(-damage);
        // It jumps back in only from a state that no longer says down.
        otomo->DisplayState()->ClearDead();
        otomo->ReviveAnimation();
        return;
    }
    const auto enemy = index >= 0 && index < GetEnemyMax() ? partyEnemy[index] : nullptr;
    if (!enemy) return;
    enemy->DisplayState()->SetReviveVit(-damage);
    // An enemy walks back in only from a down state, and as a unit in play again.
    enemy->SetNoActive(false);
    enemy->DisplayState()->InitDeadAction(PartsBattleItem::DeadAction::Out);
    enemy->ReviveAnimation();
    // For an enemy the down state is cleared last, after the walk-in has started from it; the
    // partner's branch above clears it before its motion.
    enemy->DisplayState()->ClearDead();
}

// Tells a revival from a plain heal: a negative value on a unit that is down, or out of play and
// waiting, brings it back. It has to be asked before ReviveAnimetion, which clears the very state
// it reads.
bool ExploreEventManager::CheckRevive(int index, bool side) const {
    const auto unit = GetChar(index, side);
    return unit && (unit->DisplayState()->CheckDead() || unit->CheckNoActive_NowWait());
}

// ---- Lookups

int ExploreEventManager::GetOtomoIndexFromId(int id) const {
    // Empty slots and units without data are passed over, so the result is the position in the
    // party and not a count of living units.
    for (int i = 0; i < GetOtomoMax(); ++i)
        if (partyOtomo[i] && partyOtomo[i]->otomoData && partyOtomo[i]->otomoData->objectId == id) return i;
    return -1;
}

int ExploreEventManager::GetEnemyIndexFromId(int id) const {
    for (int i = 0; i < GetEnemyMax(); ++i)
        if (partyEnemy[i] && partyEnemy[i]->enemyData && partyEnemy[i]->enemyData->objectId == id) return i;
    return -1;
}

// Finds a unit by id in either party and reports the side through the reference. Partners are
// searched first, and an id known to neither gives -1 with side false, so side means something
// only when the index is not negative.
int ExploreEventManager::GetCharIdxFromId(int id, bool& side) const {
    const int otomo = GetOtomoIndexFromId(id);
    side = otomo >= 0;
    return side ? otomo : GetEnemyIndexFromId(id);
}

int ExploreEventManager::GetIndexAcActionData(const Ref<ResultUnitAction>& record, bool& side) const {
    // The side is set before the early return, so a record without an attacker reports -1 on the
    // partners' side rather than leaving the caller's value untouched.
    side = true;
    if (!record->atkAction || !record->atkAction->Unit) return -1;
    return GetCharIdxFromId(record->atkAction->Unit->objectId, side);
}

// Targets are looked up only in the party facing the attacker. A unit on the attacker's own side,
// as when a partner heals a partner, therefore enters the list as -1, and no leap is made toward
// it; its numbers still appear, since the display looks in both parties. The list is added to, not
// cleared, so it should come in empty.
bool ExploreEventManager::GetAttackData(const Ref<ResultUnitAction>& record, bool& side, int& attacker,
                                        std::vector<int>& targets) const {
    attacker = GetIndexAcActionData(record, side);
    for (const auto& [unit, damage] : record->Damages())
        targets.push_back(side ? GetEnemyIndexFromId(unit->objectId) : GetOtomoIndexFromId(unit->objectId));
    return side;
}

int ExploreEventManager::IsAotoRevive(int objectId, const Ref<ResultUnitAction>& record) const {
    // The first revival entry for the unit is used; entries without a unit or without revival data
    // are passed over.
    for (const auto& [unit, revive] : record->Revives())
        if (revive && unit && unit->objectId == objectId) return revive->vit;
    return 0;
}

Vec2 ExploreEventManager::GetMarkerPos(const std::string& markerName, int index, bool side) const {
    const auto unit = GetChar(index, side);
    // A missing unit gives a default position instead of a failure, so an effect placed with it
    // does not follow any unit.
    return unit ? unit->GetCharPos_PlusMarker(markerName) : Vec2{};
}

// ---- Attacker motions

float ExploreEventManager::SetSkillNameObject(int index, bool side, const std::vector<std::string>& names) {
    // A handle found here also proves that the index is in range, which is why the party lists can
    // be indexed below without another test.
    const auto unit = GetChar(index, side);
    if (!unit) return SkillNameTime;
    if (side) {
        if (const auto otomo = partyOtomo[index]) otomo->SkillAnimation();
    } else if (const auto enemy = partyEnemy[index]) {
        enemy->SkillAnimation();
    }
    unit->AddPrts_SkillNameObject(ToInt(BtlParts::SkillName), SkillNameTime, names, !side);
    BattleEffect_SetEffectOneTime(btEff_SkillUse, unit->CharObject(), !side, {}, unit->charSize,
                                  PartsBattleItem::SORTODER_CHAREFFECT);
    return SkillNameTime;
}

// Sends the attacker to stand 32 units beside the target, each side on its own flank: with the
// target at x 200, a partner lands at 168 and an enemy at 232. The same 0.16 seconds is returned
// even if no motion was started, so the caller's timing does not depend on it.
float ExploreEventManager::ActionAttackNormal(int attacker, int target, bool side) {
    constexpr float Time = 0.16f;
    // With nobody to leap at, neither the leap nor the attack motion is played; the caller's
    // fallback then shows the damage.
    if (target < 0) return Time;
    if (side) {
        const auto otomo = attacker >= 0 && attacker < GetOtomoMax() ? partyOtomo[attacker] : nullptr;
        const auto enemy = GetChar(target, false);
        if (!otomo || !enemy) return Time;
        const Vec2 at = enemy->GetCharPosition();
        otomo->Jump(at.x - 32, at.y, true, Time, 0.03f, 24);
        otomo->AttackAnimation(true);
    } else {
        const auto enemy = attacker >= 0 && attacker < GetEnemyMax() ? partyEnemy[attacker] : nullptr;
        const auto otomo = GetChar(target, true);
        if (!enemy || !otomo) return Time;
        // Raised to the same drawing order that a special's user gets, before it leaps onto the
        // partners' side.
        enemy->SetSortOrder(15);
        const Vec2 at = otomo->GetCharPosition();
        enemy->Jump(at.x + 32, at.y, true, Time, 0.03f, 24);
        enemy->AttackAnimation(true);
    }
    return Time;
}

// The attack is played from where the unit stands; the target plays no part, and false marks the
// motion as the kind without a leap.
float ExploreEventManager::ActionAttackInDirect(int attacker, int, bool side) {
    if (side) {
        if (attacker >= 0 && attacker < GetOtomoMax() && partyOtomo[attacker])
            partyOtomo[attacker]->AttackAnimation(false);
    } else if (attacker >= 0 && attacker < GetEnemyMax() && partyEnemy[attacker]) {
        partyEnemy[attacker]->AttackAnimation(false);
    }
    return 0.16f;
}

void ExploreEventManager::ActionAttackEnd(int attacker, int, bool side) {
    const auto unit = GetChar(attacker, side);
    if (!unit) return;
    // Undoes the drawing order raised for the special: a partner goes back to the value it keeps
    // for itself, an enemy to the fixed 3.
    if (side)
        unit->SetSortOrder(unit->sortOrder);
    else
        unit->SetSortOrder(3);
}

// ---- The special

float ExploreEventManager::ActionSpecialBefore(int attacker, int, bool side) {
    // Lifts the user above the others and moves it to the place of the special. Its time is
    // returned even without a unit, so the sequence keeps its pace.
    const auto unit = GetChar(attacker, side);
    if (!unit) return 0.16f;
    unit->SetCharIconSpAnim();
    unit->SetSortOrder(15);
    unit->Jump(0, -80, false, 0.16f, 0.03f, 24);
    return 0.16f;
}

Routine ExploreEventManager::ActionSpecial_LoadWait(int attacker, bool side) {
    // With no unit there is nothing to wait for and the routine ends at once. Otherwise the check
    // runs as a routine of the unit itself.
    if (const auto unit = GetChar(attacker, side)) co_await StartRoutine(unit, unit->CheckSpecialReady());
}

// Does for the special what SetDamegeAction does for a normal attack, but sets no label handler.
// The record is queued before the motion starts, so that a label sent right at its beginning
// already finds it.
void ExploreEventManager::ActionSpecial_WithAnimWait(const Ref<ResultUnitAction>& record, int attacker, bool side) {
    BtlInfo()->IsAttackEnd = false;
    BtlInfo()->DamageAction.push_back(record);
    const std::string effect = record->atkAction ? record->atkAction->AtkEffectName : "";
    if (side) {
        if (attacker >= 0 && attacker < GetOtomoMax() && partyOtomo[attacker])
            partyOtomo[attacker]->SpecialAnimation(effect);
    } else if (attacker >= 0 && attacker < GetEnemyMax() && partyEnemy[attacker]) {
        partyEnemy[attacker]->SpecialAnimation(effect);
    }
}

bool ExploreEventManager::CheckAnimNow(int attacker, bool side) const {
    const auto unit = GetChar(attacker, side);
    // A missing unit counts as finished, which lets the wait in ActionSpecial end when its user is
    // gone.
    return unit && unit->CheckAnimWait();
}

// Runs the special from leap to landing. The order matters: the effect is requested first and
// awaited only after the leap and the blackout, so loading overlaps with motion on screen, and the
// special's animation does not begin before that wait is over.
Routine ExploreEventManager::ActionSpecial(Ref<ResultUnitAction> record, int attacker, int target, bool side) {
    const bool withEffect = record->atkAction && !record->atkAction->AtkEffectName.empty();
    if (withEffect) LoadSpecialEffect(record, attacker, side);
    co_await UnscaledSeconds(ActionSpecialBefore(attacker, target, side));
    if (const auto bg = ExploreBgMgr()) bg->SetBlackOut(true);
    if (withEffect) co_await ActionSpecial_LoadWait(attacker, side);
    ActionSpecial_WithAnimWait(record, attacker, side);
    // The special holds the unit until its effect or its motion ends; a label never sent does not hold it for ever.
    for (int frames = 0; CheckAnimNow(attacker, side) && frames < LabelWaitFrames * 2; ++frames) {
        // The loop watches the unit's animation and not this flag, so a label that comes midway
        // does not cut the special short. Lowering it each frame keeps such a label from leaving
        // it raised.
        BtlInfo()->IsAttackEnd = false;
        co_await NextFrame();
    }
    // A record still queued had no hit label during the motion, so its damage is shown now, before
    // the blackout lifts. The flag this raises is lowered by ClearDamegeAction at the next record.
    if (!BtlInfo()->DamageAction.empty()) CheckDamegeLabel("hit");
    co_await UnscaledSeconds(1);
    if (const auto bg = ExploreBgMgr()) bg->SetBlackOut(false);
    ActionAttackEnd(attacker, target, side);
    co_await UnscaledSeconds(0.5);
}

// ---- Form change

Routine ExploreEventManager::ActionFormChanges(Ref<ResultUnitAction> record) {
    // The changes are all started before any is waited for, so several units change at the same
    // time and the wait lasts as long as the slowest.
    std::vector<Handle<PartsBattlePartner>> changing;
    const bool isReturn = record->actionType == ActionType::FormChangeReturn;
    for (const auto& [unit, damage] : record->Damages()) {
        const auto otomo = GetOtomoDataFromId(unit->objectId);
        // A form change for a unit that is not among the partners means that record and screen
        // disagree, so it stops here with an exception instead of going on with a missing unit.
        if (!otomo) throw MirrelException("モードチェンジエラー");
        otomo->FormChangeAnimation(unit, isReturn);
        changing.push_back(otomo);
    }
    // Each handle is tested on each poll, so a unit that goes away counts as finished. An empty
    // list ends the wait at once.
    co_await Until([&changing] {
        return std::ranges::none_of(changing, [](const auto& otomo) { return otomo && otomo->CheckAnimWait(); });
    });
    // The thumbnails are renewed only after the motions, so the new picture does not appear ahead
    // of the change.
    for (const auto& otomo : changing)
        if (otomo) otomo->UpdateThumbnail(otomo->otomoData);
}

// ---- Capture

Routine ExploreEventManager::ActionCaptureSequence(Ref<ResultUnitAction> record) {
    const int index = GetEnemyIdx_hokaku();
    // Named before it may run off; a net that fails says so, as a catch does with its dialog.
    const Ref<UserBattleOtomo> foe = FindBattleUnit(*this, GetEnemyObjectId_hokaku());
    const auto aboutFoe = [&](int label) { return ReplaceTextName(GetGameText(label), foe ? foe->Name() : ""); };
    const auto net = ActionCapture(index);
    // A net that never loads or never catches gives up after its bound, as the effects do.
    for (int frames = 0; frames < LabelWaitFrames; ++frames) {
        // The net is done when it has loaded and its "go" label has ended the wait set in
        // ActionCapture. Both are needed, since a net still loading has not played anything yet.
        // Without a net the result follows directly.
        if (!net || (net->IsReady && !net->IsAnimWait)) break;
        co_await NextFrame();
    }
    switch (record->actionType) {
        case ActionType::CaptureSuccess: {
            // The foe fades first and the dialog opens two seconds later, so that the catch is
            // seen before it is covered.
            if (const auto enemy = GetChar(index, false)) enemy->CharFadeOut(true, 60);
            co_await UnscaledSeconds(2);
            EpModalCapture::Create(Handle<ExploreEventManager>(this), GetEnemyObjectId_hokaku(), false);
            // Holds the turn while the dialog is up; without it the battle would move on
            // underneath.
            co_await Until([this] { return !_modalOn; });
            co_await UnscaledSeconds(0.5);
            break;
        }
        case ActionType::CaptureFailEscape:
            // It stays up until the battle's end replaces it: with the foe gone, it is all that says where the net
            // went.
            SetMenuEventMessageWaitMode(aboutFoe(TextLabel::EPTEXT_CAPTURE_ESCAPE_TEXT));
            co_await UnscaledSeconds(ActionCapture_Escape(index));
            break;
        // The caller sends only the three capture results here, so this is the failure after which
        // the foe stays and attacks.
        default:
            // The foe's own move follows at once, and a touch halves a timed message: it stays until the commands
            // come back, so that a miss is read however soon the next move comes.
            SetMenuEventMessageWaitMode(aboutFoe(TextLabel::EPTEXT_CAPTURE_MISS_TEXT));
            co_await UnscaledSeconds(ActionCapture_Miss(index));
            break;
    }
}

Handle<HObjectEffect> ExploreEventManager::ActionCapture(int enemyIndex) {
    // Throws the net: the avatar's motion and the effect start together, and the handle is
    // returned so that the sequence can watch it. It may be empty, which the caller takes as
    // nothing to wait for.
    if (_myAvatar) _myAvatar->ActionItemUse();
    const auto enemy = GetChar(enemyIndex, false);
    const auto net = BattleEffect_CreateEffectReUse(
        btEff_Net, enemy ? enemy->CharObject() : nullptr, false, Bind(this, &ExploreEventManager::CB_Capture),
        Bind(this, &ExploreEventManager::CB_CaptureClear), PartsBattleItem::SORTODER_CHAREFFECT);
    // Opens the wait that CB_Capture closes on the "go" label; the capture sequence polls it.
    if (net) net->StartAnimWait();
    return net;
}

void ExploreEventManager::CB_Capture(const std::string& label) {
    // The entry is tested first because CB_CaptureClear may already have removed it, and at()
    // throws on a missing key.
    if (label != "go" || !_battleEffList.contains(btEff_Net)) return;
    if (const auto net = _battleEffList.at(btEff_Net)) net->EndAnimWait();
}

void ExploreEventManager::CB_CaptureClear() {
    if (!_battleEffList.contains(btEff_Net)) return;
    // The effect is deleted before its entry is erased, since the handle is reached through the
    // list. A second call finds no entry and does nothing.
    if (const auto net = _battleEffList.at(btEff_Net)) net->Delete();
    _battleEffList.erase(btEff_Net);
}

float ExploreEventManager::ActionCapture_Success(int enemyIndex) {
    if (const auto enemy = GetChar(enemyIndex, false)) enemy->CharFadeOut(true, 60);
    return 2;
}

float ExploreEventManager::ActionCapture_Miss(int enemyIndex) {
    // Nothing is played for a missing foe, but the same second is still returned, so the message
    // keeps its time on screen.
    if (enemyIndex >= 0 && enemyIndex < GetEnemyMax() && partyEnemy[enemyIndex])
        partyEnemy[enemyIndex]->AvoidAnimation();
    return 1;
}

float ExploreEventManager::ActionCapture_Escape(int enemyIndex) {
    // The longer time leaves room for the foe to run off before the sequence ends.
    if (enemyIndex >= 0 && enemyIndex < GetEnemyMax() && partyEnemy[enemyIndex])
        partyEnemy[enemyIndex]->EscapeAnimation();
    return 1.5f;
}

// ---- Cheer

float ExploreEventManager::ActionYell() {
    if (_myAvatar) _myAvatar->ActionYell();
    // The cheer changes no figure on screen: the line says what it did, through both of its motions.
    SetMenuEventMessage(GetGameText(TextLabel::EPTEXT_YELL_DONE), 4);
    // The cheer's effect is set up on each partner here, and YellParty plays it afterwards, so the
    // two must be called in this order.
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->SetBattleEffect(btEff_Yell, _exploreItemsSystem->BattleUICanvas);
    return 2;
}

float ExploreEventManager::YellParty() {
    for (const auto& otomo : partyOtomo) {
        if (!otomo) continue;
        otomo->YellAnimation();
        // Each effect runs as a routine of its own partner and is not awaited, so the whole party
        // cheers at once; the caller waits the returned 2 seconds instead.
        StartRoutine(otomo, otomo->BattleEffect_Play(otomo->GetSpineObject(), "", false));
    }
    return 2;
}

}  // namespace MrlApp::Scenes::Explore
