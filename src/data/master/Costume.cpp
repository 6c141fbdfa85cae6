/*
 * Finds a costume by id in two steps: a binary search over the block bounds picks one block, and a
 * linear scan searches only that block.
 */
#include "data/master/Costume.h"

namespace MrlApp::Types::Master {

Ref<Costume> AvatarTable::GetItem(int costumeId) const {
    // The first bound strictly greater than the id marks its block. With bounds 100 and 250, id
    // 100 belongs to the second block, so the scan covers rows 64 to 127.
    const auto bound = std::ranges::upper_bound(distributions, costumeId);
    if (bound == distributions.end()) return nullptr;
    const int start = static_cast<int>(bound - distributions.begin()) * BlockSize;
    // The last block may be partly filled, so the scan also stops at the end of Items.
    for (int i = start; i < std::min(start + BlockSize, CountOf(Items)); ++i) {
        if (Items[i]->costumeId == costumeId) return Items[i];
    }
    return nullptr;
}

}  // namespace MrlApp::Types::Master
