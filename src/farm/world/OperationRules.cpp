/*
 * Decides whether an operation or a drop applies by turning its condition into plain text and
 * evaluating that. Season and special flags are checked first, then words, counters and period
 * calls are replaced by values, and FarmExpression judges what is left. Operations are picked by
 * priority group, attachments by the first rule that holds. Nothing here changes an item.
 */
#include "farm/world/OperationRules.h"

#include "actions/farm/FarmExpression.h"
#include "core/GameManager.h"
#include "data/master/Otomo.h"
#include "data/response/MirrelException.h"
#include "data/rules/MirrelYear.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Farm::FarmTools {

namespace {

using Strings::Contains;
using Strings::Replace;

bool IsMyFarm() { return !GameManager::FarmMgr() || GameManager::FarmMgr()->IsMyFarm(); }

// Season 0 fits all year. Without a farm manager there is no farm whose day could be asked, and
// only spring conditions hold. On a visit the owner's day counts, not the player's.
bool IsInSeason(const ItemCondition& condition) {
    if (condition.season == 0) return true;
    if (!GameManager::FarmMgr()) return condition.season == ToInt(Season::Spring);
    const auto data = GameManager::UserData;
    return condition.season == ToInt(MirrelYear::GetSeason(IsMyFarm() ? data->Profile->day : data->OwnerProf->day));
}

// The prefix is "P" for the target of a drop.
std::string _GetExprReplaceCtfl(std::string text, const UserFarmItem& item, std::string_view prefix = {}) {
    const FarmCounter set(item);
    for (int index = 0; index < FarmCounter::CounterSize; ++index) {
        text = Replace(text, fmt::format("{}CT{}", prefix, index), std::to_string(set.counters[index]));
        text = Replace(text, fmt::format("{}FL{}", prefix, index), std::to_string(set.flags[index]));
    }
    return text;
}

// Unlike the actions, the tap side takes "mpid( 4 )" too. A period id that does not parse stands for nothing.
std::string _GetExprReplaceMpid(std::string text) {
    constexpr std::string_view Opening = "mpid(";
    for (std::size_t at = text.find(Opening); at != text.npos; at = text.find(Opening, at)) {
        const std::size_t first = at + Opening.size();
        const std::size_t close = text.find(')', first);
        const std::string_view inside = close == text.npos ? "" : std::string_view(text).substr(first, close - first);
        const std::string digits = Strings::Trim(inside);
        // A missing bracket leaves the inside empty and ends here too, so the replacement below
        // has a real closing position. Stepping one character on lets the search pass this call,
        // which stays in the text as it is.
        if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos ||
            inside.find_first_not_of(" \t0123456789") != inside.npos) {
            ++at;
            continue;
        }
        const auto periodId = Strings::ParseInt(digits);
        const std::string value = !periodId ? "" : Utility::IsValidManagePeriod(*periodId) ? "1" : "0";
        text.replace(at, close + 1 - at, value);
        // Continues behind the inserted value, which may be empty when the number does not parse.
        at += value.size();
    }
    return text;
}

std::string WithWords(const Expression& condition) {
    const std::string text = Replace(condition.body, "otomo_move", "true");
    return condition.isNow ? Replace(text, "now", std::to_string(Utility::NowUT())) : text;
}

bool IsTrue(const std::string& text) {
    try {
        return FarmExpression::Evaluate<bool>(_GetExprReplaceMpid(text));
    } catch (const ActionException&) {
        return false;
    }
}

// A condition that names the other side fails as a whole, even if the word is just one part of it:
// on the player's own farm any text with "others" is refused before evaluation. The word that does
// fit becomes "true".
bool OperationHolds(const ItemCondition& condition, const UserFarmItem& item) {
    if (!IsInSeason(condition)) return false;
    if (condition.Expr.isEmpty) return true;
    if (condition.Expr.isOtomoLimit || condition.Expr.isDelete) return false;
    const std::string text = WithWords(condition.Expr);
    if (Contains(text, IsMyFarm() ? "others" : "self")) return false;
    return IsTrue(_GetExprReplaceCtfl(Replace(Replace(text, "self", "true"), "others", "true"), item));
}

bool IsAtLimit(const Ref<UserOtomo>& otomo) {
    return otomo && otomo->MItem && otomo->lv >= otomo->MaxRankLvMax() && otomo->rank >= otomo->MItem->baseRank;
}

bool AttachHolds(const ItemCondition& condition, const UserFarmItem& item, UserFarmItem& target) {
    if (!IsInSeason(condition)) return false;
    if (condition.Expr.isEmpty) return true;
    const auto otomo = target.UserOtomo();
    if (condition.Expr.isDelete || (Contains(condition.Expr.body, "otomo_limit") && !IsAtLimit(otomo))) return false;
    std::string text = Replace(WithWords(condition.Expr), "otomo_limit", "true");
    text = Replace(text, "otomo_rank", std::to_string(otomo ? otomo->rank : 0));
    // The target's counters must go first, since "PCT0" contains "CT0". With 2 on the target and 5
    // on the item, "PCT0 < CT0" becomes "2 < 5"; the other order would leave "P5 < 5".
    text = _GetExprReplaceCtfl(_GetExprReplaceCtfl(text, target, "P"), item);
    return text.empty() || IsTrue(text);
}

}  // namespace

bool IsItemOperation(const Ref<FarmItemOperation>& operations, OperationType type, const Ref<UserFarmItem>& item,
                     int& ap) {
    ap = 0;
    if (!operations || !item) return false;
    int failedPriority = -1;
    for (const auto& rule : operations->GetOperationsOrderByPriority(type)) {
        // One failed rule rules out the rest of its priority group. With priorities 1, 1 and 2, a
        // failure of the first skips the second unchecked and goes on to the third. The start
        // value of -1 also shuts out rules of priority -1.
        if (rule->prioPrimary <= failedPriority) continue;
        if (!OperationHolds(rule->Con, *item)) {
            failedPriority = rule->prioPrimary;
            continue;
        }
        const ExNum& cost = rule->CostAp;
        // A cost given as text has its counters filled in and is then read as a number: "CT0"
        // costs 3 AP while that counter is 3. Text that does not parse costs 0.
        ap = cost.isCountable ? cost.num : Strings::ParseInt(_GetExprReplaceCtfl(cost.expr, *item)).value_or(0);
        return true;
    }
    return false;
}

bool IsItemOperation(const Ref<FarmItemOperation>& operations, OperationType type, const Ref<UserFarmItem>& item) {
    int ap = 0;
    return IsItemOperation(operations, type, item, ap);
}

// A gain is a negative cost, so costs of -5 and 3 add up to a gain of 5, as the positive one is
// not set against it. Conditions are not checked, and amounts given as expressions count as 0. A
// type that exists but gains nothing returns zeros, not an empty result.
std::optional<OperationAddPoint> TryGetOperationAddPoint(const Ref<FarmItemOperation>& operations, OperationType type) {
    if (!operations || !operations->IsExistType(type)) return std::nullopt;
    const auto fixed = [](const ExNum& amount) { return amount.isCountable ? amount.num : 0; };
    OperationAddPoint gains;
    for (const auto& rule : operations->GetOperations(type)) {
        gains.ap += std::max(-fixed(rule->CostAp), 0);
        gains.ep += std::max(-fixed(rule->CostEp), 0);
        gains.bp += std::max(-fixed(rule->CostBp), 0);
        gains.gachaTicket += std::max(fixed(rule->AddGachaTicket), 0);
    }
    return gains;
}

// Rules are looked up by the target's item id and tried in the order of that list. Those with
// priority -1 are passed over.
Ref<FarmItemAttach::Attach> GetItemAttachData(const Ref<FarmItemAttach>& attaches, const Ref<UserFarmItem>& item,
                                              const Ref<UserFarmItem>& target) {
    if (!attaches || !item || !target) return nullptr;
    for (const auto& rule : attaches->GetAttaches(target->farmItemId)) {
        if (rule->prioPrimary != -1 && AttachHolds(rule->Con, *item, *target)) return rule;
    }
    return nullptr;
}

bool IsItemAttach(const Ref<FarmItemAttach>& attaches, const Ref<UserFarmItem>& item, const Ref<UserFarmItem>& target) {
    return GetItemAttachData(attaches, item, target) != nullptr;
}

}  // namespace MrlApp::Scenes::Farm::FarmTools
