#pragma once

#include "common/Prelude.h"

namespace MrlApp::Tests {

// One farm animal's drawing, switched between four animals by buttons.
class TestScene132FarmItem : public Component {
public:
    // The sample game's sheep, pig, cow and hen.
    static constexpr int Sheep = 2030;
    static constexpr int Pig = 2070;
    static constexpr int Cow = 2040;
    static constexpr int Bird = 2010;

private:
    void OnBegin() override;
    Routine _Start();
};

}  // namespace MrlApp::Tests
