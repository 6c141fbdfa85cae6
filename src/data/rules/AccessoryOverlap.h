#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseCode.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

// The overlap rule of accessories, which the client applies itself before it asks the server to put one on:
// my home and the departure both change the same slots by it.
struct AccessoryOverlap {
    // Ok, or why `equip` may not join the worn `equips` in the place of `remove` (null when nothing leaves).
    static ResponseCode Check(const Ref<UserAccessory>& remove, const Ref<UserAccessory>& equip,
                              const std::vector<Ref<UserAccessory>>& equips);
};

}  // namespace MrlApp::Parts
