#pragma once

#include "farm/ui/frames/UIFrameBase.h"

namespace MrlApp::Scenes::Farm {

class PartsPoint;

// What the frames of the player's two farms share: the status, the gauges, the purse and the warehouse.
class UIOwnFrameBase : public UIFrameBase {
public:
    void UpdateThumbnail() override;
    void UpdateJewel();
    // Below 1 it shows the profile's money.
    void UpdateDeny(int deny);

protected:
    // Starts the displays. The presses are the derived frame's to register, but for those of the gauges.
    void _SetupDisplays();
    void OnDestroy() override;
    Routine _OnWarehouse();

private:
    void _SetupPoints();

    std::vector<Ref<PartsPoint>> _points;
};

}  // namespace MrlApp::Scenes::Farm
