/*
 * Holds the two lookups that need more than a position: a rank within a group, and a material
 * whose slot may be empty.
 */
#include "data/master/OtomoGrowth.h"

namespace MrlApp::Types::Master {

bool OtomoArousalTable::IsExist(int groupId, int rank) const {
    const auto group = GetItem(groupId);
    // A missing group gives false before its steps are read.
    return group && Lookup::First(group->Arousals, &OtomoArousal::ArousalData::rank, rank);
}

Ref<OtomoGenArsMatTable::Material> OtomoGenArsMatTable::GetItem(int id) const {
    const auto material = Lookup::Direct(Items, id, 1);
    return material && material->materialId > 0 ? material : nullptr;
}

}  // namespace MrlApp::Types::Master
