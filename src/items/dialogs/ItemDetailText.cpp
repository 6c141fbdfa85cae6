/*
 * Builds the description shown in the item detail. Build joins the main text to the flag text,
 * whose template is filled from the owned item's counters, formulas and costs and followed by
 * notes on its state. Notes differ for placed and stored items, and an item already tapped adds a
 * note that may count down. Building therefore also sets the countdown flag, so HasCountdown
 * speaks of the latest Build.
 */
#include "items/dialogs/ItemDetailText.h"

#include <climits>

#include "common/MrlEvaluate.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "farm/Farm.h"
#include "texts/Common.h"

namespace MrlApp::Parts::UI {

namespace {

using namespace TextLabel;
using Master::FarmItemType;

constexpr std::string_view EscapedBreak = "\\n";

// "%CT3%" or "%FL3%".
struct CounterReference {
    static constexpr std::size_t Length = 5;

    // Takes exactly one digit: "%CT3%" gives counter 3, while "%CT12%" is no reference, as its
    // fifth character is not '%'. The length is tested before the characters at 3 and 4 are read.
    static std::optional<CounterReference> AtStartOf(std::string_view text) {
        const bool isCounter = text.starts_with("%CT");
        if (!isCounter && !text.starts_with("%FL")) return {};
        if (text.size() < Length || text[3] < '0' || text[3] > '9' || text[4] != '%') return {};
        return CounterReference{isCounter, text[3] - '0'};
    }

    std::string ValueIn(const Ref<UserFarmItem>& item) const {
        // A digit can go up to 9 whatever the size of the arrays, so an index past them gives an
        // empty value, as does a missing item.
        if (!item || index >= UserFarmItem::CounterSize) return {};
        return std::to_string(isCounter ? item->quadCts.at(index) : item->foldCts.at(index));
    }

    bool isCounter;
    int index;
};

template <class T>
std::optional<T> TryEvaluate(std::string_view formula) {
    // A formula comes from item data and may not parse as T; the exception becomes an empty
    // result, so one bad formula does not stop the whole text.
    try {
        return Common::MrlEvaluate::Evaluate<T>(formula);
    } catch (const std::exception&) {
        return {};
    }
}

std::string ExploreLimitFormat() { return Utility::GetCommonText(COMMON_DETAIL_DESC_EXPLORE_LIMIT); }

}  // namespace

std::string ItemDetailText::Build() {
    // Cleared first, because _GetDescClicked sets it and nothing else resets it when the same
    // object builds again.
    _hasCountdown = false;
    std::string text = _GetDesc();
    if (const std::string flagText = _GetDescF(); !flagText.empty()) text += "\n" + flagText;
    return Utility::ReplaceText(text);
}

std::string ItemDetailText::TimeLeft(std::int64_t limit) {
    constexpr int HourDigits = 2;
    // Clamped while still 64 bits wide, so the cast to int cannot overflow. A limit already 10
    // seconds past gives 0, not -10.
    const auto seconds = std::clamp<std::int64_t>(limit - Utility::NowUT(), 0, INT_MAX);
    return Utility::GetRemainingTime(static_cast<int>(seconds), true, HourDigits, true);
}

// Falls through three texts: the tapped or untapped one for a placed item that can be tapped, the
// seasonal one if the item is placed or owned, then the plain one. An empty text at any step
// passes on to the next.
std::string ItemDetailText::_GetDesc() const {
    const auto& texts = _master->Info.Desc;
    const bool isPlaced = ModalItemDetail::IsPlaced(_display);
    std::string text;
    if (isPlaced && _master->Attribute.click != FarmItemType::AttrClickNone) text = texts.GetClickedDesc(_IsClicked());
    if (text.empty() && (isPlaced || _owned)) text = texts.GetSeasonDesc(Utility::GetItemSeason(_owned));
    return text.empty() ? texts.desc : text;
}

std::string ItemDetailText::_GetDescF() {
    const auto& texts = _master->Info.Desc;
    const bool isPlaced = ModalItemDetail::IsPlaced(_display);
    const bool showsWhenStored =
        _display == ModalItemDetail::DispType::Warehouse && texts.descFlg == FarmItemType::DescFlagNormal;
    if (!isPlaced && !showsWhenStored) return Utility::GetFarmItemDescAddText(_master, _owned, false, true);
    // _PlacedNotes reads the owned item freely, so a placed display without one takes the stored
    // notes instead.
    return _FillTemplate(texts.GetDesc(FarmItem::DescNo::Desc_Flag)) +
           (isPlaced && _owned ? _PlacedNotes() : _StoredNotes());
}

std::string ItemDetailText::_FillTemplate(std::string text) const {
    // Formulas go first, while their counters are still references that _Calculate can wrap in
    // parentheses. "%COST%" and "%AP%" are filled later, so inside braces they reach the evaluator
    // unfilled. Line breaks stay escaped throughout, and the next step turns every escaped break
    // back into a real one, including any that a formula produced.
    text = _FillFormulas(Strings::Replace(text, "\n", EscapedBreak));
    text = Strings::Replace(_FillCounters(text, false), EscapedBreak, "\n");
    text = Strings::Replace(text, "%COST%", std::to_string(_master->Info.foodCost));
    return Strings::Replace(text, "%AP%", _WateringCost());
}

// Copies the text up to each '{', appends the result of what lies before the next '}', and goes on
// after it. For "a{1+2}b", open is 1 and close is 5, so "1+2" is evaluated and "b" remains. Text
// with no brace, or with one left unclosed, is copied unchanged; braces do not nest.
std::string ItemDetailText::_FillFormulas(std::string_view text) const {
    std::string filled;
    while (true) {
        const auto open = text.find('{');
        const auto close = text.find('}', open);
        if (close == text.npos) return filled.append(text);
        filled.append(text.substr(0, open)).append(_Calculate(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
}

std::string ItemDetailText::_FillCounters(std::string_view text, bool isOperand) const {
    std::string filled;
    while (!text.empty()) {
        if (const auto reference = CounterReference::AtStartOf(text)) {
            const std::string value = reference->ValueIn(_owned);
            // Parentheses keep a negative operand whole: with a counter of -3, "5-%CT0%" becomes
            // "5-(-3)" and not "5--3".
            filled += isOperand ? "(" + value + ")" : value;
            text.remove_prefix(CounterReference::Length);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

// Tried as a number first and as a string second, so a formula may choose between words. If both
// fail the result is empty.
std::string ItemDetailText::_Calculate(std::string_view formula) const {
    const std::string plain = _FillCounters(Strings::Replace(formula, "now", std::to_string(Utility::NowUT())), true);
    if (const auto number = TryEvaluate<float>(plain)) return Format::Float(*number);
    return TryEvaluate<std::string>(plain).value_or("");
}

// Adds up the action points of all watering steps: 3 and 2 give "5". A single step whose cost is
// not countable makes the whole sum unknown, as does a negative total, while a total of 0 is shown
// as "0".
std::string ItemDetailText::_WateringCost() const {
    constexpr auto Unknown = "--";
    const auto operations = Utility::GetOperationData(_master->Info.farmItemOperationId);
    if (!operations || !operations->IsExistType(OperationType::Watering)) return Unknown;
    int sum = 0;
    for (const auto& watering : operations->GetOperations(OperationType::Watering)) {
        if (!watering->CostAp.isCountable) return Unknown;
        sum += watering->CostAp.num;
    }
    return sum < 0 ? Unknown : std::to_string(sum);
}

std::string ItemDetailText::_StoredNotes() {
    std::string notes = Utility::GetFarmItemDescAddText(_master, _owned, false, true);
    if (_IsClicked()) notes += _GetDescClicked();
    return notes + Utility::GetDescExploreAccessoryLimit(_master, _owned, ExploreLimitFormat());
}

// Needs an owned item. The order of the appended notes is the order the player reads them in.
std::string ItemDetailText::_PlacedNotes() {
    std::string notes = _OtomoNotes() + Utility::GetFarmItemDescAddText(_master, _owned, false, false);
    if (_owned->IsPresent()) notes += Utility::GetCommonText(COMMON_DETAIL_DESC_SEND_OK);
    if (_IsClicked()) {
        notes += _GetDescClicked();
    } else if (_master->Attribute.click != FarmItemType::AttrClickNone) {
        _RefreshPlacedItem();
    }
    notes += Utility::GetDescExploreOtomoLimit(_master, _owned, ExploreLimitFormat());
    notes += Utility::GetDescExploreAccessoryLimit(_master, _owned, ExploreLimitFormat());
    return notes + _ExpiryNote();
}

std::string ItemDetailText::_OtomoNotes() const {
    if (!_owned->IsOtomo()) return {};
    const auto& attribute = _master->Attribute;
    const auto otomo = _owned->UserOtomo();
    // A companion without a record of its own is treated as being in good condition, which leaves
    // out the notes that depend on condition.
    const OtomoCondition condition = otomo ? otomo->condition : OtomoCondition::Good;
    const bool isUnfed = attribute.isHunger || attribute.isHungry || attribute.isWithered;

    std::string notes;
    if (_owned->IsOtomoFoodCost()) notes += Utility::GetCommonText(COMMON_DETAIL_DESC_EAT);
    if (isUnfed || condition == OtomoCondition::Weak || condition == OtomoCondition::Trauma)
        notes += Utility::GetCommonText(COMMON_DETAIL_DESC_EXPL);
    if (attribute.isHarvestFlg && condition != OtomoCondition::Good)
        notes += Utility::GetCommonText(COMMON_DETAIL_DESC_CANT_CROP);
    return notes;
}

std::string ItemDetailText::_ExpiryNote() const {
    const int expiry = _owned->expireTime;
    if (expiry <= 0) return {};
    const auto& info = _master->Info;
    // With no duration, added time or period on the master, the expiry is shown as a date;
    // otherwise as the time left.
    const bool isFixedDate =
        info.expirationMinute < 1 && info.Desc.addTime <= 1 && !Utility::IsValidIdManagePeriodId(info.managePeriodId);
    if (isFixedDate)
        return Utility::GetCommonText(COMMON_DETAIL_DESC_PERIOD_DATE) + Utility::UnixTimeToDateAndTime(expiry);
    return Utility::GetCommonText(COMMON_DETAIL_DESC_REST) + TimeLeft(expiry);
}

// Both callers check _IsClicked first, which guarantees an owned item. The item's own text wins
// over the common one. An interval item gets its waiting time put in place of "#time#" and marks
// the text as counting down; other items keep their note as it is.
std::string ItemDetailText::_GetDescClicked() {
    const bool isInterval = _master->Attribute.click == FarmItemType::AttrClickInterval;
    std::string note = _master->Info.Desc.GetDesc(FarmItem::DescNo::Desc_Click);
    if (note.empty())
        note = Utility::GetCommonText(isInterval ? COMMON_DETAIL_DESC_CLICK_INTERVAL : COMMON_DETAIL_DESC_CLICK_DAILY);
    if (!isInterval) return note;
    _hasCountdown = true;
    const int seconds = Utility::GetClickedIntervalNextTimeAvailable(_master, _owned);
    return Strings::Replace(note, "#time#", Utility::GetRemainToRemainingTimeForItemDesc(seconds));
}

bool ItemDetailText::_IsClicked() const { return _owned && Utility::IsItemClicked(_master, _owned); }

// The wait may end while the dialog is open, and the farm must then agree with the text.
void ItemDetailText::_RefreshPlacedItem() const { Scenes::Farm::RefreshPlacedItem(_entry); }

}  // namespace MrlApp::Parts::UI
