#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Parts::Tutorial {

// What a step opens of the quests, whose screens report themselves to the tutorial: the quests fill it in when the
// program starts, as the kit's hooks are filled, and the tutorial includes nothing of them.
struct TutorialHooks {
    // A story comic of the comic group; `callback` runs once it closes.
    static Callback<void(int groupId, std::string title, SceneArgument::Handler callback, int sortOrder)>& OpenComic() {
        static Callback<void(int, std::string, SceneArgument::Handler, int)> hook;
        return hook;
    }

    template <class F>
    static bool Fill(F&& fill) {
        fill();
        return true;
    }
};

}  // namespace MrlApp::Parts::Tutorial
