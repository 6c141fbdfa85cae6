#pragma once

#include "common/Prelude.h"
#include "data/master/ItemFunction.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

// A warehouse item that does exactly one thing.
struct SingleFunctionItem {
    // Those whose one function is of that type, in the warehouse's order.
    static std::vector<SingleFunctionItem> InWarehouse(FunctionType type);

    // The item's own figures go before those of its function.
    int EffectValue() const;
    int ExpirationMinute() const;

    // A copy.
    Ref<UserFarmItem> item;
    Ref<FarmItemFunction> set;
    Ref<ItemFunction> function;
};

}  // namespace MrlApp::Parts
