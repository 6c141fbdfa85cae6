#pragma once

#include "farm/operations/modes/FarmModeBase.h"

namespace MrlApp::Scenes::Farm {

// Another screen has one item put on the farm, and waits to hear how that ended. One attempt ends the mode.
class PlaceOneMode : public PreviewMode {
public:
    using PreviewMode::PreviewMode;

    void OnPreviewTapped();

protected:
    void _Open(FarmModeType type, const Ref<UserFarmItem>& item, const ModeReturnAction& actionReturn);
    void _End(CommonModeReturnType result);

    Ref<UserFarmItem> _targetPutItem;

private:
    void _OnButton(PartsType button) override;

    virtual Routine _Place(MoveData place) = 0;
    // What the exit button reports.
    virtual CommonModeReturnType _ExitResult() const = 0;
    // Readies the screen for whoever is told next.
    virtual void _HandBack(CommonModeReturnType result) = 0;

    ModeReturnAction _actionReturnCommon;
};

// A companion from the lodge. It reports ModeExit once placed, and else ModeCancel.
class OtomoPutMode : public PlaceOneMode {
public:
    using PlaceOneMode::PlaceOneMode;

    void Start(const Ref<UserFarmItem>& item, const ModeReturnAction& actionReturn);

private:
    Routine _Place(MoveData place) override;
    CommonModeReturnType _ExitResult() const override { return CommonModeReturnType::ModeCancel; }
    void _HandBack(CommonModeReturnType) override { Frame().MoveIn(false); }
};

// An accessory that is being taken off. It reports ModeEnter once placed; after ModeExit the player stays on the farm.
class AccessoryPutMode : public PlaceOneMode {
public:
    using PlaceOneMode::PlaceOneMode;

    void Start(Parts::MyHome::AccessorySlotType slotType, const Ref<UserFarmItem>& item,
               const ModeReturnAction& actionReturn, AccessoryPutFromType fromType);

private:
    Routine _Place(MoveData place) override;
    // My home's command has set the accessory down, or failed to.
    void _Placed(const Ref<MirrelActionResult>& result, const UpdateFarmItemList& changes);
    CommonModeReturnType _ExitResult() const override { return CommonModeReturnType::ModeExit; }
    void _HandBack(CommonModeReturnType result) override;

    Parts::MyHome::AccessorySlotType _accessorySlotType{};
    AccessoryPutFromType _accessoryPutFrom{};
};

}  // namespace MrlApp::Scenes::Farm
