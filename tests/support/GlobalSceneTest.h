#pragma once

#include "core/GameManager.h"
#include "support/CannedServer.h"
#include "support/EngineTest.h"

namespace Testing {

// The real global scene, started and ready, with an empty save, the packed content for its bundles and canned
// replies for its commands. A reply is the plain JSON of its record:
//     server.Answer("sm_login_check.php", R"({"is_other_login": 1})");
class GlobalSceneTest : public EngineTest {
public:
    GlobalSceneTest();
    ~GlobalSceneTest() override;

    // Steps until the work is done, and fails the test when it never is.
    static void Finish(const Ref<Awaitable>& work);
    static void Finish(Routine routine) { Finish(StartRoutine(nullptr, std::move(routine))); }
    // Steps until the loader's queue is empty.
    static void Settle();
    // The global masters and the common texts, as the start-up load leaves them.
    static void LoadMastersAndTexts();

    CannedServer server;
};

}  // namespace Testing
