#pragma once

#include "actions/OceanActions.h"
#include "common/Prelude.h"

namespace MrlApp::Parts::UI {

// An island's map of check points.
class CheckPointUI {
public:
    static inline bool _isOpen = false;

    // Without an ocean result it fetches one. Without isFadeOpen it completes the farm scene's start.
    static void Create(const Callback<>& actionHome, const Ref<ActionGetOceanArea::ActionResult>& oceanResult,
                       bool isFadeOpen);
};

}  // namespace MrlApp::Parts::UI
