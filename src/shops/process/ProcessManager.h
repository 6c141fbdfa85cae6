#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Process {

// The crafting screen.
class ProcessManager {
public:
    static void Create(const Callback<>& actionHome);
};

}  // namespace MrlApp::Scenes::Process
