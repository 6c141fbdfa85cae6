#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts::UI {

// The ocean's map of islands.
class IslandUI {
public:
    static inline bool _isOpen = false;
};

}  // namespace MrlApp::Parts::UI
