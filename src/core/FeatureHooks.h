#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Global {

// What the hub, its scenes and its dialogs ask of the features above them. Each feature fills in its part when
// the program starts, as components register themselves, so that core includes no feature. Function statics, so
// that a filling from another file's start-up is never overwritten by this one's.
struct FeatureHooks {
    // The tutorial's start-up load, and its reset at a title restart.
    static Callback<Routine()>& InitializeTutorial() {
        static Callback<Routine()> hook;
        return hook;
    }
    static Callback<>& RestartTutorial() {
        static Callback<> hook;
        return hook;
    }
    // While a tutorial step says so, long presses do nothing.
    static Callback<bool()>& AreLongPressesRestricted() {
        static Callback<bool()> hook;
        return hook;
    }
    // A screen that starts closes the hub menu, if it is up.
    static Callback<>& CloseHubMenu() {
        static Callback<> hook;
        return hook;
    }

    // A feature registers once, at start-up: [[maybe_unused]] static const bool filled = FeatureHooks::Fill([] {...});
    template <class F>
    static bool Fill(F&& fill) {
        fill();
        return true;
    }
    // The data layer's own, below the hub (data/DataHooks.h), are filled the same way.
};

}  // namespace MrlApp::Scenes::Global
