#pragma once

#include "core/GameManager.h"
#include "support/GlobalSceneTest.h"
#include "support/LocalStandIn.h"

namespace Testing {

// A new player of the sample game, signed in against the stand-in and with the user data loaded.
class StandInPlayerTest : public GlobalSceneTest {
public:
    StandInPlayerTest();

    template <class Action, class... Arguments>
    static MrlApp::Ref<Action> Run(Arguments... arguments) {
        const auto action = MrlApp::Make<Action>(arguments...);
        Finish(action->ASyncExecute());
        return action;
    }
    // A "do" line of the stand-in's control, taken in by the farm's server command as the game would.
    void SetUpOnServer(const std::string& what);

    LocalStandIn standIn;
    const MrlApp::Ref<MrlApp::Types::UserData> user = MrlApp::GameManager::UserData;
};

}  // namespace Testing
