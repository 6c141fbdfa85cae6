#pragma once

#include "farm/operations/modes/FarmModeBase.h"

namespace MrlApp::Scenes::Farm {

// Tapped items vanish at once, and go to the warehouse together when the mode is left.
class ReceiveMode : public FarmModeBase {
public:
    using FarmModeBase::FarmModeBase;

    void Start();
    void OnItemTapped(const Handle<PartsItem>& target);
    // A tap on what may not go in says why.
    void OnItemRefused(const Handle<PartsItem>& target) const;

private:
    void _OnButton(PartsType button) override;
    Routine _EndReceiveMode();
    Routine _Store();

    std::vector<Handle<PartsItem>> _modifyTargetList;
    int _freeSlots = 0;
};

}  // namespace MrlApp::Scenes::Farm
