/*
 * A component whose two static resource calls do nothing: one returns an empty routine, the other
 * just returns.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

class PackObject : public Component {
public:
    static Routine ResouceInitialize() { return {}; }
    static void ResouceDelete() {}
};

}  // namespace MrlApp::Parts
