/*
 * Turns the small formulas of the master data into values or counter changes by rewriting text.
 * The constructor settles dice, indirect indexes and companion values; later steps replace words
 * and counters, and the evaluator sees only what is left. GetUpdateCounters works through a list
 * of assignments on its own copies of the counter sets and returns them, so the caller's sets stay
 * untouched. Text that still holds a name or a call at the end is refused with an ActionException.
 */
#include "actions/farm/FarmExpression.h"

#include "actions/farm/FarmDataManager.h"
#include "common/Localize.h"
#include "common/MrlEvaluate.h"
#include "data/master/Otomo.h"
#include "data/response/MirrelException.h"
#include "data/rules/Utility.h"
#include "data/user/UserOtomo.h"

namespace MrlApp::Parts {

namespace {

using Code = MirrelActionResultCode;
using Strings::Contains;
using Strings::Replace;

constexpr int MaxRandCalls = 10;
constexpr int RandRange = 65535;

// Such as "rate(30)".
struct Call {
    std::size_t at;
    std::size_t length;
    int number;
};

// Finds the first call with nothing but 1 to maxDigits digits in its brackets. In "rate(30)" the
// digits run from 5 to 7, so the length is 8 and the number 30. A malformed call such as
// "rate(5+1)" is passed over and stays in the text for the caller to deal with.
std::optional<Call> FindCall(std::string_view text, std::string_view name, std::size_t maxDigits) {
    const std::string opening = fmt::format("{}(", name);
    for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
        const std::size_t first = at + opening.size();
        const std::size_t end = text.find_first_not_of("0123456789", first);
        if (end == text.npos || text[end] != ')' || end == first || end - first > maxDigits) continue;
        return Call{at, end + 1 - at, *Strings::ParseInt(text.substr(first, end - first))};
    }
    return std::nullopt;
}

// A parent's flag name ends in the item's own, so this one test covers them all.
bool IsFlagName(std::string_view name) { return name.ends_with(FarmExpression::FLAG_SELF); }

// The index is not checked; callers keep it below CounterSize.
int ValueOf(const FarmCounter& set, std::string_view name, int index) {
    return IsFlagName(name) ? set.flags[index] : set.counters[index];
}

// Whether the text has a parent's name that ends in this one.
bool HasParentName(std::string_view text, std::string_view selfName) {
    return std::ranges::any_of(std::array{"p", "p1", "p2"}, [&](const char* prefix) {
        return Contains(text, fmt::format("{}{}", prefix, selfName));
    });
}

[[noreturn]] void ThrowUnreadable(std::string_view text) {
    throw ActionException(Code::NgExpression, fmt::format(fmt::runtime(Localize("式が解釈できませんでした:{}")), text));
}

}  // namespace

FarmExpression::FarmExpression(const Expression& source, const FarmCounter& self, const FarmCounter* parent1,
                               const FarmCounter* parent2, const Ref<UserFarmItem>& item,
                               const Ref<UserFarmItem>& item2)
    : Expression(source), farmCounter(self) {
    if (parent1) farmCounter1 = *parent1;
    if (parent2) farmCounter2 = *parent2;
    // Lower case has to come first, as the later searches are for lower-case words. Taking out
    // "item=del" may leave an empty piece between commas, which GetUpdateCounters skips.
    body = Replace(Replace(Strings::ToLower(body), "intval", "(int)"), "item=del", "");
    // Must be noted before the dice are replaced, since the word is gone afterwards.
    isRandom = Contains(body, "rand");
    if (isRandom) _ReplaceDice();
    if (Contains(body, "#")) _ReplaceIndirections();
    if (Contains(body, "otomo_"))
        _ReplaceOtomo(UserFarmItemManager::GetOtomoByItem(item), UserFarmItemManager::GetOtomoByItem(item2));
}

FarmCounter* FarmExpression::selectCounter(std::string_view name) {
    if (!name.starts_with('p')) return &farmCounter;
    // Has to be a reference: the pointer returned leads into this object, and callers write
    // through it.
    auto& parent = name.starts_with("p2") ? farmCounter2 : farmCounter1;
    return parent ? &*parent : nullptr;
}

void FarmExpression::_ReplaceDice() {
    constexpr std::string_view Rand = "rand()";
    // Replaces one call at a time, so each gets its own roll. An eleventh stays in the text, and
    // Evaluate then refuses it.
    for (int count = 0; count < MaxRandCalls && Contains(body, Rand); ++count)
        body.replace(body.find(Rand), Rand.size(), std::to_string(Random::Range(0, RandRange)));
    // Nine digits at most keep the number within an int.
    while (const auto call = FindCall(body, "randi", 9))
        body.replace(call->at, call->length, std::to_string(Utility::Randi(call->number)));
}

void FarmExpression::_ReplaceIndirections() {
    for (const std::string_view outer : {CONT_SELF, FLAG_SELF}) {
        for (const std::string_view inner : {CONT_SELF, FLAG_SELF}) {
            for (int index = 0; index < FarmCounter::CounterSize; ++index) {
                // With ct3 at 5, "ct#ct3" becomes "ct5". The index always comes from the item's
                // own set, and as this runs in the constructor, from its starting values, even if
                // an earlier assignment in the list changes ct3.
                body = Replace(body, fmt::format("{}#{}{}", outer, inner, index),
                               fmt::format("{}{}", outer, ValueOf(farmCounter, inner, index)));
            }
        }
    }
}

void FarmExpression::_ReplaceOtomo(const Ref<UserOtomo>& otomo, const Ref<UserOtomo>& otomo2) {
    body = Replace(body, "otomo_rank", std::to_string(otomo ? otomo->rank : 0));
    body = Replace(body, "otomo_level", std::to_string(otomo ? otomo->lv : 0));
    // Rank and level are those of the first item's companion, but the limit asks about the
    // second's. Without a companion they are 0, 0 and false.
    body = Replace(body, "otomo_limit", IsOtomoLimit(otomo2) ? "true" : "false");
}

void FarmExpression::_ReplaceWords() {
    // The word is replaced just below, so a second pass no longer finds it; the |= keeps the
    // answer of the first.
    isOtomoMove |= Contains(body, "otomo_move");
    body = Replace(Replace(Replace(body, "otomo_move", "true"), "self", "true"), "others", "false");
    if (Contains(body, "now")) body = Replace(body, "now", std::to_string(Utility::NowUT()));
    body = ReplaceManagePeriodId(body);
}

std::string FarmExpression::_ReplaceCounters(std::string text) {
    for (const std::string_view name :
         {CONT_PRNT2, FLAG_PRNT2, CONT_PRNT1, CONT_PRNT, FLAG_PRNT1, FLAG_PRNT, CONT_SELF, FLAG_SELF}) {
        const FarmCounter* set = selectCounter(name);
        // Parents are replaced first, so a parent's name still here usually means that its set was
        // not given. The item's own name is then left alone, as it would also match inside "pct3"
        // and turn it into a wrong number. Evaluate refuses what remains.
        if (!set || !Contains(text, name) || (set == &farmCounter && HasParentName(text, name))) continue;
        for (int index = 0; index < FarmCounter::CounterSize; ++index)
            text = Replace(text, fmt::format("{}{}", name, index), std::to_string(ValueOf(*set, name, index)));
    }
    return text;
}

std::string FarmExpression::_PlainText() {
    _ReplaceWords();
    // The counters are replaced in a copy, so body keeps their names and a later call reads the
    // values of that time.
    return _ReplaceCounters(body);
}

ExpressionResult FarmExpression::GetUpdateCounters() {
    _ReplaceWords();
    for (const std::string& assignment : Strings::Split(body, ',')) {
        const auto sides = Strings::Split(assignment, '=');
        if (sides.size() < 2 || sides[0].empty() || sides[1].empty()) continue;
        // Counters are read anew for each assignment, so later ones see earlier results: from
        // zeros, "ct0=5,ct1=ct0+1" gives ct1 the value 6. ReplaceRate must come second, because it
        // refuses text that still has counter names.
        _Assign(sides[0], ReplaceRate(_ReplaceCounters(sides[1])));
    }
    return {isRandom, farmCounter, farmCounter1, farmCounter2};
}

// Writes to the first set whose name occurs on the left. A left side without such a name is passed
// over silently.
void FarmExpression::_Assign(const std::string& left, const std::string& right) {
    // A name comes before those that it ends in.
    for (const std::string_view name :
         {CONT_PRNT2, CONT_PRNT1, CONT_PRNT, CONT_SELF, FLAG_PRNT2, FLAG_PRNT1, FLAG_PRNT, FLAG_SELF}) {
        const std::size_t at = left.find(name);
        if (at == left.npos) continue;

        FarmCounter* set = selectCounter(name);
        if (!set) {
            throw ActionException(Code::NgCodeError,
                                  fmt::format(fmt::runtime(Localize("カウンタの指定に不整合があります:{}:{}:{}:{}")),
                                              name, left, right, body));
        }
        // "ct3" leaves "3"; what does not parse becomes -1, which the check below refuses.
        const int index = Strings::ParseInt(left.substr(at + name.size())).value_or(-1);
        if (!FarmCounter::IsIndexValid(index))
            throw ActionException(Code::NgExpression,
                                  fmt::format(fmt::runtime(Localize("左辺の解析に失敗しました:{}:{}")), left, name));

        if (IsFlagName(name)) return set->SetFlag(index, static_cast<std::uint8_t>(EvaluateInt(right)));
        return set->SetCounter(index, EvaluateInt(right));
    }
}

template <class T>
T FarmExpression::Evaluate(const std::string& text) {
    // The evaluator would skip the letters and take "ct8" for 8.
    if (IsCounter(Replace(text, "(float)", "")) || Contains(text, "rate") || Contains(text, "rand"))
        ThrowUnreadable(text);
    // std::logic_error is itself a std::exception, so its handler must stay first to tell
    // unreadable text from a failure while evaluating.
    try {
        return Common::MrlEvaluate::Evaluate<T>(text);
    } catch (const std::logic_error&) {
        ThrowUnreadable(text);
    } catch (const std::exception&) {
        throw ActionException(Code::NgExpression,
                              fmt::format(fmt::runtime(Localize("式の実行中にエラーが発生しました:{}")), text));
    }
}

// The template's body is in this file, so every type used elsewhere needs a line here.
template bool FarmExpression::Evaluate<bool>(const std::string&);
template int FarmExpression::Evaluate<int>(const std::string&);

int FarmExpression::EvaluateInt(const std::string& text) {
    const auto plain = Strings::ParseInt(text);
    return plain ? *plain : Evaluate<int>(text);
}

int FarmExpression::GetIntegerValueReplaceCounter(const std::string& text, const FarmCounter& self,
                                                  const FarmCounter* parent1, const FarmCounter* parent2) {
    // Only text with a counter is evaluated as a formula. Without one it must be a plain integer,
    // so "2+3" is refused.
    if (IsCounter(text)) return FarmExpression({.isEmpty = false, .body = text}, self, parent1, parent2).EvaluateInt();
    if (const auto plain = Strings::ParseInt(text)) return *plain;
    throw ActionException(Code::NgDataError,
                          fmt::format(fmt::runtime(Localize("変換対象の文字列を数値に変換できません:{}")), text));
}

bool FarmExpression::IsCounter(std::string_view text) {
    const std::string lower = Strings::ToLower(text);
    // Parents' names count too, because they end in these.
    return Contains(lower, CONT_SELF) || Contains(lower, FLAG_SELF);
}

bool FarmExpression::IsPrizePackage(std::string_view text) {
    return Contains(Strings::ToLower(text), SET_PRIZE_PACKAGE);
}

std::string FarmExpression::GetNumOfPrizePackage(std::string_view text) {
    // Cuts by length, so the word must stand at the start. Nothing after it means one; what
    // follows is returned as text and may name a counter.
    return text.size() <= SET_PRIZE_PACKAGE.size() ? "1" : Strings::ToLower(text.substr(SET_PRIZE_PACKAGE.size()));
}

std::string FarmExpression::ReplaceRate(std::string text) {
    if (!Contains(text, "rate")) return text;
    const auto refuse = [&](std::string_view part, std::string_view shownAs) {
        if (Contains(text, part))
            throw ActionException(
                Code::NgCodeError,
                fmt::format(fmt::runtime(Localize("式のrate変換前に式に{}が存在します:{}")), Localize(shownAs), text));
    };
    refuse(",", "カンマ「,」");
    refuse(CONT_SELF, "「CT」");
    refuse(FLAG_SELF, "「FL」");

    // Settled once for the whole text: with "(rate" the results are written as true or false,
    // otherwise as 1 or 0.
    const bool isCondition = Contains(text, "(rate");
    // rate(100) has three digits and would be refused by the two-digit search below, so it has to
    // go first.
    text = Replace(Replace(text, "rate(0)", "0"), "rate(100)", "1");
    while (Contains(text, "rate")) {
        const auto call = FindCall(text, "rate", 2);
        if (!call)
            throw ActionException(
                Code::NgExpression,
                fmt::format(fmt::runtime(Localize("rateで2桁の正の整数以外が指定されています:{}")), text));
        // Each call has its own roll: rate(30) hits on 0 to 29.
        const bool isHit = Random::Range(0, 99) < call->number;
        text.replace(call->at, call->length, isCondition ? fmt::to_string(isHit) : std::to_string(isHit));
    }
    return text;
}

std::string FarmExpression::ReplaceManagePeriodId(std::string text) {
    while (Contains(text, "mpid")) {
        // Each pass removes one call or throws, so the loop ends. "mpid(12)" becomes 1 while that
        // period is valid and 0 otherwise.
        const auto call = FindCall(text, "mpid", 4);
        if (!call)
            throw ActionException(
                Code::NgExpression,
                fmt::format(fmt::runtime(Localize("mpid()で3桁の正の整数以外が指定されています:{}")), text));
        text.replace(call->at, call->length, Utility::IsValidManagePeriod(call->number) ? "1" : "0");
    }
    return text;
}

bool FarmExpression::IsOtomoLimit(const Ref<UserOtomo>& otomo) {
    // CalcRankLvMax follows MItem unchecked, so a companion without a master has to be turned away
    // here.
    if (!otomo || !otomo->MItem) return false;
    return otomo->rank == otomo->MItem->baseRank && otomo->lv == CalcRankLvMax(otomo, otomo->rank);
}

int FarmExpression::CalcRankLvMax(const Ref<UserOtomo>& otomo, int rank) {
    const auto master = otomo->MItem;
    if (master->baseRank == master->initRank) return master->maxLv;
    // Each rank above the first adds a quarter of maxLv, rounded down and at most 5. At rank 3 a
    // maxLv of 50 gives 50 + 5 * 2 = 60, and one of 12 gives 12 + 3 * 2 = 18.
    return master->maxLv + std::min(master->maxLv / 4, 5) * (rank - 1);
}

}  // namespace MrlApp::Parts
