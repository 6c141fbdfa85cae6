#pragma once

#include "actions/farm/ActionHistory.h"
#include "common/Prelude.h"
#include "data/master/FarmItem.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Scenes::Warehouse {

// Adds the records that take `count` units from a slot's items: one for a stack, or else one an item.
template <class Record>
void AddTakeRecords(ActionFarmParam& param, const std::vector<Ref<UserFarmItem>>& items, int count) {
    if (items.at(0)->MItem->Attribute.isQuantity) return param.Add(Make<Record>(items[0]->assetId, count));
    for (int i = 0; i < count; ++i) param.Add(Make<Record>(items.at(i)->assetId, 1));
}

}  // namespace MrlApp::Scenes::Warehouse
