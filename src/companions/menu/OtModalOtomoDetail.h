#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Scenes::Otomo {

// One companion's figures and skills.
class OtModalOtomoDetail {
public:
    // `actionHome` runs when it closes.
    static void Create(const Ref<UserFarmItem>& data, const Callback<void(int, std::string)>& actionHome,
                       bool isDetailMode, int sortOrder);
};

}  // namespace MrlApp::Scenes::Otomo
