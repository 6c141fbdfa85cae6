#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Scenes::Otomo {

// What the three growth screens share.

// Money as the screens show it: grouped, and capped, with a mark when above the cap.
constexpr int MostDennyShown = 99'999'999;
std::string DennyText(int amount);
// A material that stood on a farm leaves the loaded farm as soon as the server has taken it.
void RemoveFromFarm(const Ref<UserFarmItem>& item);
bool IsOnAFarm(const UserFarmItem& item);

}  // namespace MrlApp::Scenes::Otomo
