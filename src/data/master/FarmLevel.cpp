/*
 * Answers questions about farm levels from the level table: the AP limit of a level, whether the
 * experience suffices for the next level, and where the number of equipment slots next changes.
 */
#include "data/master/FarmLevel.h"

namespace MrlApp::Types::Master {

int FarmLevelTable::apMax(int level, int fallback) const {
    const auto row = GetItem(level);
    return row ? row->maxAp : fallback;
}

bool FarmLevelTable::IsLevelUp(int level, int exp) const {
    // Without a next row, as at the top level, the answer is false. If the next row requires 100,
    // then 100 is enough and 99 is not. Only one level ahead is checked, so a large gain takes
    // repeated calls with a rising level.
    const auto next = GetItem(level + 1);
    return next && exp >= next->requireExp;
}

int FarmLevelTable::GetNextAccessoryNum(int level) const {
    const auto current = GetItem(level);
    // The missing row is tested first, so back() is not reached when the lookup finds nothing. A
    // level that already has as many slots as the last row has no change left to find.
    if (!current || current->maxEquipSlot >= Items.back()->maxEquipSlot) return 0;
    // With 1, 1 and 2 slots at levels 1 to 3, a call for level 1 passes over level 2 and returns
    // 3.
    for (int next = level + 1; next <= Items.back()->lv; ++next) {
        if (Items.at(next)->maxEquipSlot != current->maxEquipSlot) return next;
    }
    return 0;
}

}  // namespace MrlApp::Types::Master
