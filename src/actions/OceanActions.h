#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/master/Explore.h"
#include "data/response/OceanReplies.h"
#include "data/rules/AccessoryManager.h"

namespace MrlApp::Parts {

// The player's oceans, for the ocean map; it also has the explore tables loaded. Test the operation's result.
class ActionGetOceanArea : public MirrelAction {
public:
    class ActionResult : public MirrelActionResult {
    public:
        // Also stores the area's cut of exploring costs in the user data.
        explicit ActionResult(const Ref<Response::UserOceanArea>& userOceanArea);

        float GetCheckpointReduceRate() const;
        // A cost after the cut; at least 1.
        int GetCheckPointEP(int useEp) const;
        // The same from the area's cut in percent, worked out as the user data's ReduceExploreActionPoint does.
        static int CheckPointEP(int reducePercent, int useEp);
        // 0 for an unknown check point.
        int GetCheckPointEPFromCPId(int checkPointId) const;
        // All decks share them.
        std::vector<Ref<UserAccessory>> GetAccessories(int /*deckNoType*/) const { return AccessoryMgr->Items(); }

        Ref<Response::UserOceanArea> UserOceanArea;
        Ref<ExploreTable> MasterOcean;
        Ref<AccessoryManager> AccessoryMgr = Make<AccessoryManager>();
    };

    using MirrelAction::MirrelAction;

    // Null after a failure.
    Ref<ActionResult> GetASyncResult(const Ref<MirrelOperation>& operation) const {
        return operation->GetResult<ActionResult>();
    }

    // The sea charts of that ocean in the warehouse.
    static int GetUserChartNum(const Ref<Ocean>& mOcean);
    // The glasses that help a search there, in the order of use: time-limited ones first, then the stronger.
    static std::vector<Ref<UserFarmItem>> GetUserGlassItemsInWarehouse(int oceanId);

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

// Searches an ocean for a new island. Call SetOcean first, and test the operation's result.
class ActionSearchIsland : public MirrelAction {
public:
    struct ActionResult : MirrelActionResult {
        explicit ActionResult(const Ref<Response::SearchIsland>& searchIsland) : SearchIsland(searchIsland) {}

        Ref<Response::SearchIsland> SearchIsland;
    };

    using MirrelAction::MirrelAction;

    void SetOcean(int oceanId, int useGlassNum);
    // Null after a failure.
    Ref<ActionResult> GetASyncResult(const Ref<MirrelOperation>& operation) const {
        return operation->GetResult<ActionResult>();
    }

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    int _targetOceanId = 0;
    int _useGlassNum = 0;
};

}  // namespace MrlApp::Parts
