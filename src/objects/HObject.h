#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// A drawn object.
class HObject : public Component {
public:
    virtual Routine Initialize() { return {}; }
};

}  // namespace MrlApp::Parts
