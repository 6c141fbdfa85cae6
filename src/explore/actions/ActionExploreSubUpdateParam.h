#pragma once

#include "explore/actions/ActionExplore.h"

namespace MrlApp::Parts {

// Rebinds the battle units to their companions or master enemies and rebuilds their parameters, after anything
// that changed them. A unit whose companion or master is missing fails the step with NgDataError.
class ActionExploreSubUpdateParam : public ActionExplore::SubExploreAction {
public:
    ActionExploreSubUpdateParam(bool isUpdateOtomo, bool isUpdateEnemy, bool isExploreFirst)
        : _isUpdateOtomo(isUpdateOtomo), _isUpdateEnemy(isUpdateEnemy), _isExploreFirst(isExploreFirst) {}

    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    bool _isUpdateOtomo;
    bool _isUpdateEnemy;
    bool _isExploreFirst;
};

}  // namespace MrlApp::Parts
