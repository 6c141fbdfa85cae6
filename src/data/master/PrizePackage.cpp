/*
 * Draws a prize by weight and finds packages by number, using block bounds to skip most of the
 * sorted list.
 */
#include "data/master/PrizePackage.h"

namespace MrlApp::Types::Master {

Ref<DataTypeValue> PrizePackage::Lot() const {
    int total = 0;
    for (const auto& prize : Prizes) total += prize->lotRate;
    // With rates 30 and 70 the roll is 0 to 100: up to 30 gives the first prize, 31 and above the
    // second.
    const int roll = Random::Range(0, total + 1);
    int reached = 0;
    for (const auto& prize : Prizes) {
        reached += prize->lotRate;
        if (reached >= roll) return prize->PrizeItem;
    }
    // Reached when the package has no prizes.
    return nullptr;
}

Ref<PrizePackage> PrizePackageTable::GetItem(int packageNo) const {
    // With bounds 120 and 250, number 120 is in block 1 and the search starts at row 100.
    const int block = static_cast<int>(std::ranges::upper_bound(distributions, packageNo) - distributions.begin());
    // The last block may have no bound.
    const int start = block < CountOf(distributions) ? block * BlockSize : std::max(CountOf(Items) - BlockSize, 0);
    for (int i = start; i < CountOf(Items); ++i) {
        if (Items[i]->packageNo == packageNo) return Items[i];
    }
    return nullptr;
}

}  // namespace MrlApp::Types::Master
