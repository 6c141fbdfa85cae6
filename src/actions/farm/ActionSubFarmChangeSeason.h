/*
 * Declares the action that sets one sub farm's season; the farm and season are fixed when it is
 * built.
 */
#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"
#include "data/Season.h"

namespace MrlApp::Parts {

class ActionSubFarmChangeSeason : public ActionFarm {
public:
    ActionSubFarmChangeSeason(FarmNo farmNo, Season season);

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    FarmNo _farmNo;
    Season _season;
};

}  // namespace MrlApp::Parts
