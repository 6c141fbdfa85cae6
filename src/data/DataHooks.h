#pragma once

#include "common/Prelude.h"
#include "data/Season.h"

namespace MrlApp::Types {

struct UserOption;
struct UserTutorial;

// What the data layer asks of the features above it, filled in by them when the program starts (as components
// register themselves), so that data includes no feature. Function statics, so that no file's start-up overwrites
// another's filling.
struct DataHooks {
    // A new game's tutorial progress, before its first save.
    static Callback<void(const Ref<UserTutorial>&)>& StartTutorial() {
        static Callback<void(const Ref<UserTutorial>&)> hook;
        return hook;
    }
    // The season of the farm on screen, if one is up.
    static Callback<std::optional<Season>()>& ShownFarmSeason() {
        static Callback<std::optional<Season>()> hook;
        return hook;
    }

    // The options came back from a save that could not be read at the start: what they set must follow.
    static Callback<void(const Ref<UserOption>&)>& OptionsReadAgain() {
        static Callback<void(const Ref<UserOption>&)> hook;
        return hook;
    }

    template <class F>
    static bool Fill(F&& fill) {
        fill();
        return true;
    }
};

}  // namespace MrlApp::Types
