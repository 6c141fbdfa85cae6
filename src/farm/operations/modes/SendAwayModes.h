#pragma once

#include "farm/operations/modes/FarmModeBase.h"

namespace MrlApp::Scenes::Farm {

// Each tapped item leaves the farm at once, through the server.
class SendAwayMode : public FarmModeBase {
public:
    using FarmModeBase::FarmModeBase;

protected:
    void _Open(FarmModeType type, const ModeReturnAction& actionReturn, const std::string& message = {});
    // Takes the item off the farm and says where it went, or says why it stays.
    void _ReportSent(const Handle<PartsItem>& item, int label, const std::string& name) const;
    void _ReportRefused(int label) const;

private:
    void _OnButton(PartsType button) override;

    ModeReturnAction _actionReturnCommon;
};

// Decorations go to the chicks' house.
class ExteriorReceiveMode : public SendAwayMode {
public:
    using SendAwayMode::SendAwayMode;

    void Start(const ModeReturnAction& actionReturn);
    void OnItemTapped(const Handle<PartsItem>& target);
    // A tap on what may not go in says why.
    void OnItemRefused(const Handle<PartsItem>& target) const;
    void OnLandRefused() const;
    void OnGroundTapped(std::int16_t gridX, std::int16_t gridY) override;

private:
    Routine _Send(Handle<PartsItem> item);
};

// Companions go to the lodge.
class OtomoReceiveMode : public SendAwayMode {
public:
    using SendAwayMode::SendAwayMode;

    void Start(const ModeReturnAction& actionReturn);
    void OnItemTapped(const Handle<PartsItem>& target);

private:
    Routine _Send(Handle<PartsItem> item);
};

}  // namespace MrlApp::Scenes::Farm
