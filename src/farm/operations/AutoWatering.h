#pragma once

#include "farm/operations/FarmFlow.h"

namespace MrlApp::Scenes::Farm {

// One batch that waters every dry crop and, while automatic care is active, also harvests the ripe ones.
// Notices wait for as long as it exists.
class AutoWatering : public FarmFlow {
public:
    using FarmFlow::FarmFlow;

    Routine Run();

private:
    static Signal _Tell(const std::string& message, int sortOrder = UISortOrder::ItemDetail);
    Routine _Operate(int ap, bool isCareActive);
    Routine _Present(UpdateFarmItemList updateFarmItems);
    void _ToastDone() const;

    NoticeHold _hold;
    AutoSearchResult _water;
    // Emptied unless the player asks for the harvest.
    AutoSearchResult _harvest;
    bool _isHarvest = false;
};

}  // namespace MrlApp::Scenes::Farm
