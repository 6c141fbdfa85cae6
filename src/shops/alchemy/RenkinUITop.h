#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Renkin {

// The alchemy screen.
class RenkinUITop {
public:
    // The counter that is selected first.
    NAMED_MEMBER_ENUM(StartRenkinType, int, Default, RP, Piyometal, Item);

    static void Create(const Callback<>& actionEnd, int sortOrder, StartRenkinType startType, int defaultRenkinId);
};

}  // namespace MrlApp::Scenes::Renkin
