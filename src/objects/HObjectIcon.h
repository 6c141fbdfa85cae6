#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

class HObjectIcon : public Component {
public:
    static Routine IconResouceInitialize() { return {}; }
    static void IconResouceDelete() {}
};

}  // namespace MrlApp::Parts
