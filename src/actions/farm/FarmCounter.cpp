/*
 * Fills and changes a working set of counters and flags. The constructor copies what fits without
 * judging the values, while the setters check index and value before they write, so a refused call
 * leaves the set as it was.
 */
#include "actions/farm/FarmCounter.h"

#include "common/Localize.h"
#include "data/response/MirrelException.h"

namespace MrlApp::Parts {

using Code = MirrelActionResultCode;

FarmCounter::FarmCounter(const std::vector<int>& fromCounters, const std::vector<std::uint8_t>& fromFlags) {
    // Entries past CounterSize are dropped; the limit also keeps copy_n inside the array.
    std::copy_n(fromCounters.begin(), std::min(CountOf(fromCounters), CounterSize), counters.begin());
    std::copy_n(fromFlags.begin(), std::min(CountOf(fromFlags), CounterSize), flags.begin());
}

void FarmCounter::SetCounter(int index, int value) {
    // Goes first because the array does not check its index. A bad index counts as NgCodeError, a
    // bad value as NgDataError.
    if (!IsIndexValid(index))
        throw ActionException(
            Code::NgCodeError,
            fmt::format(fmt::runtime(Localize("カウンタ値の設定でエラーが発生しました。index:{}")), index));
    if (!UserFarmItem::IsCounterValid(value))
        throw ActionException(
            Code::NgDataError,
            fmt::format(fmt::runtime(Localize("カウンタに設定する値が不正です。index:{} value:{}")), index, value));
    counters[index] = value;
}

void FarmCounter::SetFlag(int index, int value) {
    if (!IsIndexValid(index))
        throw ActionException(
            Code::NgCodeError,
            fmt::format(fmt::runtime(Localize("フラグ値の設定でエラーが発生しました。index:{}")), index));
    if (!UserFarmItem::IsFlagValid(value))
        throw ActionException(
            Code::NgDataError,
            fmt::format(fmt::runtime(Localize("フラグに設定する値が不正です。index:{} value:{}")), index, value));
    flags[index] = static_cast<std::uint8_t>(value);
}

}  // namespace MrlApp::Parts
