#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// Which farm the farm scene opens.
struct FarmStartData : Object {
    // The own farm.
    explicit FarmStartData(bool isSubFarm) : IsSubFarm(isSubFarm) {}
    FarmStartData(std::string memberId, bool isSubFarm);

    std::string MemberId;
    bool IsMyFarm = true;
    bool IsSubFarm;
};

}  // namespace MrlApp::Scenes::Farm
