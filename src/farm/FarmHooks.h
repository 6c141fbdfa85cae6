#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// What the farm opens of the features that include it for all else: the screens that a voyage comes back to, and
// the guild's board that its message dialog leads to. Each fills in its screen when the program starts, as the
// kit's hooks are filled, and the farm includes none of them.
struct FarmHooks {
    // The ocean's check point, back from exploring; `actionHome` runs when the player goes home from it.
    static Callback<void(Callback<> actionHome)>& OpenCheckPoint() {
        static Callback<void(Callback<>)> hook;
        return hook;
    }
    // The raid list, back from a raid.
    static Callback<>& OpenRaidList() {
        static Callback<> hook;
        return hook;
    }
    // The guild's board; `actionEnd` runs once the guild's screen closes.
    static Callback<void(Callback<> actionEnd, int sortOrder)>& OpenGuildBoard() {
        static Callback<void(Callback<>, int)> hook;
        return hook;
    }

    template <class F>
    static bool Fill(F&& fill) {
        fill();
        return true;
    }
};

}  // namespace MrlApp::Scenes::Farm
