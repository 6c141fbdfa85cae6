#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Scenes::Otomo {

// A growth screen for one companion. It tells its opener how it closed: (true, 0) home, (false, 0) back to the list,
// (false, 1) the list reloads, (false, 2) back to the menu; `actionMenu` when it closes the whole companion menu.
class OtModalKyouka_Skill {
public:
    static void Create(const Ref<UserFarmItem>& data, const Callback<void(bool, int)>& actionEnd, int sortOrder,
                       const Callback<>& actionMenu);
};

}  // namespace MrlApp::Scenes::Otomo
