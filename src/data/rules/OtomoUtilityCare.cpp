
/*
 * Decides whether a care item works on a companion and applies it, on the farm or in battle. Both
 * kinds of target are first copied into a RecoveryInfo; ApplyCare checks the item and changes only
 * that copy, curing before healing, and UseCareItem then writes the outcome back. The overloads
 * that take a FarmItem look up its use data and pass it on. Item bonuses come from the player's
 * profile, so user data must be loaded before an item is applied.
 */
#include "data/DataStore.h"
#include "data/master/ItemFunction.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

using RecoveryInfo = OtomoUtility::RecoveryInfo;
using enum FarmItemUseType;

bool IsAmong(FarmItemUseType type, std::initializer_list<FarmItemUseType> types) {
    return std::ranges::count(types, type) > 0;
}

// The condition becomes Good in every case, but the change is flagged only if it was something
// else. On the farm, a Weak companion with no vitality also gets 1 point, so it does not end up
// Good at 0.
void Cure(RecoveryInfo& info, bool isFarm) {
    const OtomoCondition old = std::exchange(info.condition, OtomoCondition::Good);
    info.isConditionChange = old != OtomoCondition::Good;
    if (isFarm && old == OtomoCondition::Weak && info.vitCur < 1) {
        info.vitCur = 1;
        info.isVitChange = true;
    }
}

// Records the full points but caps the vitality: 30 points at 90 of 100 give 100, with
// plusVitValue still 30.
void Heal(RecoveryInfo& info, int points) {
    info.plusVitValue = points;
    const int healed = std::min(info.vitCur + points, info.vitMax);
    // Adds to the flag instead of setting it, so that a point already given by Cure still counts
    // as a change.
    info.isVitChange |= std::exchange(info.vitCur, healed) != healed;
}

void ApplyCare(RecoveryInfo& info, const Ref<FarmItemUse>& use, bool isFarm) {
    // Rejects a null use as well, so it must come before use->type is read. A rejected item leaves
    // both change flags false, which is what IsNotUsabled reports.
    if (!OtomoUtility::IsUseableCareItem(use, info.vitCur, info.vitMax, info.condition, isFarm)) return;
    // Plain healing items leave the condition alone; every other usable type cures it, and the
    // four pure cures stop at the next line.
    if (!IsAmong(use->type, {RecoveryHpFixed, RecoveryHpRate, RecoveryHpFixedAll})) Cure(info, isFarm);
    if (IsAmong(use->type, {RecoveryAnorexia, RecoveryTrauma, RecoveryForget, RecoveryPanacea})) return;

    const auto profile = DataStore::UserData->Profile;
    // A recoverHpItemUpRate of 100 leaves the item's value as it is, and the flat bonus is added
    // after it. For rate items the sum is still a percentage, so the flat bonus adds percentage
    // points. With rate 150, flat bonus 5 and value 30, the amount is 50: a fixed item heals 50
    // points, a rate item 103 of a maximum of 205, rounded up.
    const int amount = TruncateToInt(profile->recoverHpItemUpRate / 100.0 * use->value + profile->recoverHpItemUp);
    const bool isRate =
        IsAmong(use->type, {RecoveryHpRate, RecoveryHpRateAndPanacea, RecoveryHpRateAndPanacea2, RevivalRate});
    Heal(info, isRate ? CeilToInt(static_cast<float>(amount) * static_cast<float>(info.vitMax) * 0.01f) : amount);
}

}  // namespace

RecoveryInfo::RecoveryInfo(const UserOtomo& otomo)
    : vitCur(otomo.vitCur), vitMax(otomo.vitMax), condition(otomo.condition) {}

RecoveryInfo::RecoveryInfo(const UserBattleOtomo& unit)
    : vitCur(unit.Vit->Cur()), vitMax(unit.Vit->Max()), condition(unit.Condition->condition) {}

// Weak counts as fallen only off the farm. A fallen companion accepts just the revival types and
// the two Panacea2 types; on the farm, Weak is an ordinary illness that a panacea cures and
// revival items never apply.
bool OtomoUtility::IsUseableCareItem(FarmItemUseType type, int vitCur, int vitMax, OtomoCondition condition,
                                     bool isFarm) {
    const bool isHurt = vitCur < vitMax;
    const bool isIll = condition != OtomoCondition::Good;
    const bool isFallen = condition == OtomoCondition::Weak && !isFarm;
    switch (type) {
        case RecoveryHpFixed:
        case RecoveryHpRate:
        // Anorexia blocks plain healing even when vitality is missing; the other illnesses do not.
        case RecoveryHpFixedAll: return isHurt && condition != OtomoCondition::Anorexia && !isFallen;
        case RecoveryAnorexia: return condition == OtomoCondition::Anorexia;
        case RecoveryTrauma: return condition == OtomoCondition::Trauma;
        case RecoveryForget: return condition == OtomoCondition::Forget;
        case RecoveryPanacea: return isIll && !isFallen;
        case RecoveryHpRateAndPanacea:
        case RecoveryHpFixedAndPanacea: return (isIll || isHurt) && !isFallen;
        case RecoveryHpRateAndPanacea2:
        case RecoveryHpFixedAndPanacea2: return isIll || isHurt;
        case RevivalFixed:
        case RevivalRate: return isFallen;
        default: return false;
    }
}

bool OtomoUtility::IsUseableCareItem(const Ref<FarmItemUse>& use, int vitCur, int vitMax, OtomoCondition condition,
                                     bool isFarm) {
    return use && IsUseableCareItem(use->type, vitCur, vitMax, condition, isFarm);
}

bool OtomoUtility::IsUseableCareItem(const Ref<FarmItemUse>& use, const Ref<UserOtomo>& otomo, bool isFarm) {
    return IsUseableCareItem(use, otomo->vitCur, otomo->vitMax, otomo->condition, isFarm);
}

// A battle unit is judged as off the farm, so Weak means fallen here.
bool OtomoUtility::IsUseableCareItem(const Ref<FarmItemUse>& use, const Ref<UserBattleOtomo>& unit) {
    return IsUseableCareItem(use, unit->Vit->Cur(), unit->Vit->Max(), unit->Condition->condition, false);
}

bool OtomoUtility::IsUseableCareItem(const Ref<FarmItem>& item, const Ref<UserOtomo>& otomo, bool isFarm) {
    return IsUseableCareItem(Utility::GetUseData(item), otomo, isFarm);
}

bool OtomoUtility::IsUseableCareItem(const Ref<FarmItem>& item, const Ref<UserBattleOtomo>& unit) {
    return IsUseableCareItem(Utility::GetUseData(item), unit);
}

Ref<RecoveryInfo> OtomoUtility::UseCareItem(const Ref<FarmItemUse>& use, const Ref<UserOtomo>& otomo, bool isFarm) {
    auto info = Make<RecoveryInfo>(*otomo);
    ApplyCare(*info, use, isFarm);
    otomo->condition = info->condition;
    otomo->vitCur = info->vitCur;
    // Plain healing does not cure, so a Weak companion on the farm recovers here once its new
    // vitality passes IsHpHalf. The returned info was filled earlier and does not show this second
    // change.
    if (isFarm && info->isVitChange && otomo->condition == OtomoCondition::Weak && otomo->IsHpHalf(otomo->vitCur)) {
        otomo->condition = OtomoCondition::Good;
    }
    return info;
}

Ref<RecoveryInfo> OtomoUtility::UseCareItem(const Ref<FarmItemUse>& use, const Ref<UserBattleOtomo>& unit) {
    auto info = Make<RecoveryInfo>(*unit);
    ApplyCare(*info, use, false);
    // Cure can only set Good, so the setter needs no value. Each setter is called only when its
    // part really changed.
    if (info->isConditionChange) unit->Condition->SetGoodCondition();
    if (info->isVitChange) unit->Vit->SetCur(info->vitCur);
    return info;
}

Ref<RecoveryInfo> OtomoUtility::UseCareItem(const Ref<FarmItem>& item, const Ref<UserOtomo>& otomo, bool isFarm) {
    return UseCareItem(Utility::GetUseData(item), otomo, isFarm);
}

Ref<RecoveryInfo> OtomoUtility::UseCareItem(const Ref<FarmItem>& item, const Ref<UserBattleOtomo>& unit) {
    return UseCareItem(Utility::GetUseData(item), unit);
}

}  // namespace MrlApp::Parts
