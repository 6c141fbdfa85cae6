#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// For developers: put on a farm item's object, it shows the touch bits of a packed drawing in red.
class PackObjectDebugHitMap : public Component {
private:
    void OnBegin() override;
    Routine _ShowMask();
};

}  // namespace MrlApp::Parts
