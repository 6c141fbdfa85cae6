#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts::Tutorial {

class TutorialManager : public Component {
public:
    // A new record starts with no progress and no feature locked.
    static void SetStartTutorial(const Ref<UserTutorial>& tutorial);

    Routine Initialize() { return {}; }
    void Restart();

    bool IsRestrictLongTapGesture = false;
};

}  // namespace MrlApp::Parts::Tutorial
