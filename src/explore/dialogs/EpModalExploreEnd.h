#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The end of a voyage, and the list of what was found, with its sale.
class EpModalExploreEnd {
public:
    // `bgm` is the end jingle: 0 none (the list opened from the menu), 1 home after an area, 2 all cleared.
    static void Create(Handle<ExploreEventManager> manager, int bgm, bool isUseItemInBattle);
    // Closes it when it is open.
    static void DestroyModal();
    static inline bool IsDisplay = false;
};

}  // namespace MrlApp::Scenes::Explore
