#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts::Tutorial {

class TutorialManager : public Component {
public:
    Routine Initialize() { return {}; }
    void Restart();
};

}  // namespace MrlApp::Parts::Tutorial
