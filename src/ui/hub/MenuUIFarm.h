#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts::UI {

// The hub menu.
class MenuUIFarm : public Component {
public:
    // From Move on they are farm modes, which never become the selection.
    NAMED_MEMBER_ENUM(SelectType, int, None, Quest, Processing, Store, Shop, Alchemy, Explore, Otomo, Post,
                      UserSearchList, Warehouse, MyHome, PiyoHouse, Guild, PointExchange, Album, Option, MenuMax, Help,
                      OtherScene, Move, Receive, Attach, Sell, StorePut);

    // Null while its scene is not loaded.
    static Handle<MenuUIFarm> GetComponent() { return nullptr; }
    // Runs before the menu opens another feature. Ignored while no menu is loaded.
    static void SetSelectCallback(const Callback<>&) {}
    // As a press of that entry.
    void PushUIBtn(SelectType select);
    void Close();
};

}  // namespace MrlApp::Parts::UI
