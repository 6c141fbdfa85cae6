#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace MrlApp::Parts {
class MirrelActionResult;
}

namespace MrlApp::Scenes::Farm {

// The root of the farm scene. It loads the farm that the volatility store names, and brings the manager up.
class SceneFarm : public Component {
public:
    // Null while the farm scene is not loaded.
    static Handle<FarmManager> GetFarmManager();

    Handle<FarmManager> FarmMgr;

private:
    void OnBegin() override { StartRoutine(this, _Start()); }
    void OnDestroy() override;

    Routine _Start();
    Routine _LoadMyFarm();
    Routine _LoadOtherFarm();
    Routine _HoldTapsForWelcome();
    bool _IsFarmLoaded() const;
    Routine _LeaveAfterFailure();
    Routine _HoldBundles();
    Routine _Finish();
    Routine _ReturnToCheckPoint();
    void _ReopenMessage() const;

    Ref<FarmStartData> _fsData;
    Ref<MirrelActionResult> _loadResult;
    // No feature has named a farm yet: the game has just started.
    bool _isFirst = false;
    bool _holdsBundles = false;
    bool _holdsWelcome = false;
};

}  // namespace MrlApp::Scenes::Farm
