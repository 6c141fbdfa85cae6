#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

class HObjectShadow : public Component {
public:
    static Routine ShadowResouceInitialize() { return {}; }
    static void ShadowResouceDelete() {}
};

}  // namespace MrlApp::Parts
