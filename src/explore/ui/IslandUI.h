#pragma once

#include "actions/OceanActions.h"
#include "common/Prelude.h"

namespace MrlApp::Parts::UI {

// The ocean's map of islands.
class IslandUI {
public:
    static inline bool _isOpen = false;

    static void CreateIslandUI(const Callback<>& actionHome, const Ref<ActionGetOceanArea::ActionResult>& result);
};

}  // namespace MrlApp::Parts::UI
