#pragma once

#include "api/MirrelActionBase.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "support/GlobalSceneTest.h"

namespace Testing {

// For actions: a handful of masters, and a logged-in player with 100 deny, 20 jewels, a stack, a quest and a companion.
class ActionTest : public GlobalSceneTest {
public:
    // Master ids. The glasses are for any ocean, for ocean 2, and for ocean 3.
    static constexpr int Turnip = 1, Glass = 2, FineGlass = 3, ForeignGlass = 4;
    // The asset id of the player's five turnips.
    static constexpr int Stack = 10;

    ActionTest();

    static MrlApp::UserData& User() { return *MrlApp::GameManager::UserData; }
    static void ResetPlayer();
    static Ref<MrlApp::UserFarmItem> Put(MrlApp::UserFarm& farm, int assetId, int farmItemId, int quantity,
                                         MrlApp::UserFarmItemLocate locate = MrlApp::UserFarmItemLocate::Warehouse);
    static std::string Refusal(int code);

    // To its end.
    static Ref<MrlApp::MirrelOperation> Execute(const Ref<MrlApp::MirrelActionBase>& action);
    template <class Action, class... Args>
    static Ref<Action> Perform(Args&&... args) {
        const auto action = Make<Action>(std::forward<Args>(args)...);
        Execute(action);
        return action;
    }
    // The newest command's own fields, as "name=value name=value".
    std::string LastFields();
};

}  // namespace Testing
