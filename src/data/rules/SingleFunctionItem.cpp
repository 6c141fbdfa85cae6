/*
 * Filters the warehouse for items with a single function of the wanted type, and settles whether a
 * figure comes from the item or from that function.
 */
#include "data/rules/SingleFunctionItem.h"

#include "data/DataStore.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"

namespace MrlApp::Parts {

std::vector<SingleFunctionItem> SingleFunctionItem::InWarehouse(FunctionType type) {
    std::vector<SingleFunctionItem> found;
    for (const auto& item : DataStore::UserData->Farm->GetWarehouseItems()) {
        const auto set = Utility::GetFunctionData(item->MItem->Info.farmItemFunctionId);
        // Items with no function set, or with several functions, are left out, so front() on
        // Functions is valid for every result.
        if (!set || set->Functions.size() != 1) continue;
        const auto function = Utility::GetItemFunctionData(set->Functions.front()->functionId);
        if (function && function->functionType == type) found.push_back({Make<UserFarmItem>(*item), set, function});
    }
    return found;
}

// Zero means that the item sets no figure of its own: 0 over a function's 30 gives 30, while 50
// gives 50.
int SingleFunctionItem::EffectValue() const {
    const int own = set->Functions.front()->effectValue;
    return own != 0 ? own : function->effectValue;
}

int SingleFunctionItem::ExpirationMinute() const {
    return set->expirationMinute != 0 ? set->expirationMinute : function->expirationMinute;
}

}  // namespace MrlApp::Parts
