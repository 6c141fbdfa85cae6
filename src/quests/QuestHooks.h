#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Quest {

// What an event's situation opens of the shops, whose alchemy shows the quests' reward dialog: the alchemy fills it
// in when the program starts, as the kit's hooks are filled, and the quests include nothing of the shops.
struct QuestHooks {
    // The alchemy, opened at the event's draw; `actionEnd` runs once it closes.
    static Callback<void(Callback<> actionEnd, int sortOrder, int gachaShopId)>& OpenEventDraw() {
        static Callback<void(Callback<>, int, int)> hook;
        return hook;
    }

    template <class F>
    static bool Fill(F&& fill) {
        fill();
        return true;
    }
};

}  // namespace MrlApp::Scenes::Quest
