#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts::UI {

// The hub menu.
class MenuUIFarm : public Component {
public:
    // Null while its scene is not loaded.
    static Handle<MenuUIFarm> GetComponent() { return nullptr; }
    // Runs before the menu opens another feature. Ignored while no menu is loaded.
    static void SetSelectCallback(const Callback<>&) {}
    void Close();
};

}  // namespace MrlApp::Parts::UI
