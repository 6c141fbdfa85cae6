#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// One way to enlarge a store: by `value` slots, for `cost` of an item or for `jewel`.
struct StoreExtend : Object {
    int functionId = 0;
    int farmItemId = 0;
    int value = 0;
    int cost = 0;
    int jewel = 0;
    int after = 0;
    int max = 0;
    int remainTimes = 0;
    FIELDS(functionId, farmItemId, value, cost, jewel, after, max, remainTimes);
};

struct StoreExtendInfo : Object {
    int max = 0;
    std::vector<Ref<StoreExtend>> extends;
    FIELDS(max, extends);
};

}  // namespace MrlApp::Types
