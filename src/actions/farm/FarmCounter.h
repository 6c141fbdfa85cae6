#pragma once

#include "common/Prelude.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

// A working copy of an item's counters and flags.
struct FarmCounter {
    static constexpr int CounterSize = UserFarmItem::CounterSize;

    std::array<int, CounterSize> counters{};
    std::array<std::uint8_t, CounterSize> flags{};

    FarmCounter() = default;
    // What a short list lacks is 0.
    FarmCounter(const std::vector<int>& fromCounters, const std::vector<std::uint8_t>& fromFlags);
    explicit FarmCounter(const UserFarmItem& item) : FarmCounter(item.quadCts, item.foldCts) {}

    static bool IsIndexValid(int index) { return index >= 0 && index < CounterSize; }
    // Both throw ActionException for an index, or a value that the wire format cannot carry.
    void SetCounter(int index, int value);
    void SetFlag(int index, int value);

    bool operator==(const FarmCounter&) const = default;
};

}  // namespace MrlApp::Parts
