#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts::UI {

// The hub menu.
class MenuUIFarm : public Component {
public:
    // Null while its scene is not loaded.
    static Handle<MenuUIFarm> GetComponent() { return nullptr; }
    void Close();
};

}  // namespace MrlApp::Parts::UI
