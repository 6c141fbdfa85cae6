#pragma once

#include "farm/operations/FarmFlow.h"

namespace MrlApp::Scenes::Farm {

// The list screen that started a mode, and the way back to it.
struct ListScreen {
    void Reopen() const { actionReturn.CallIfSet(data, {}); }

    Ref<IReturnListData> data;
    ReturnListAction actionReturn;
};

// Warehouse items of one kind that a mode uses up one by one: a stack, or several records.
class StoredItems {
public:
    StoredItems() = default;
    explicit StoredItems(FarmFunction::UserItems records) : _records(std::move(records)) {}

    int Count() const;
    // Throws when there is none.
    const Ref<UserFarmItem>& Next() const { return _records.at(0); }
    // After an action has spent one.
    void DropUsed();

private:
    bool _IsStack() const;

    FarmFunction::UserItems _records;
};

// One run of a farm mode, from its Start to its _Leave. Meanwhile it owns the mode bar and gets the farm's taps.
class FarmModeBase : public FarmFlow {
public:
    using FarmFlow::FarmFlow;

    virtual void OnGroundTapped(std::int16_t /*gridX*/, std::int16_t /*gridY*/) {}

protected:
    void _Enter(FarmModeType type);
    // Leaves the frame to the caller.
    void _Leave();
    // And brings the frame back.
    void _LeaveToFarm();
    bool _IsRunning() const { return _isRunning; }

    // Slides the frame out and the bar in.
    void _OpenBar(ModeType type, const std::string& message = {}, const std::string& messageFix = {});
    virtual void _OnButton(PartsType button) = 0;

private:
    bool _isRunning = false;
};

// A mode in which the player moves a preview about.
class PreviewMode : public FarmModeBase {
public:
    using FarmModeBase::FarmModeBase;

    void OnGroundTapped(std::int16_t gridX, std::int16_t gridY) override;

protected:
    // As a new preview's cell: the middle of the view.
    static constexpr std::int16_t ViewCentre = -1;
    // How far a placing's bar reaches up from the view's foot, in the layout's units: its buttons, and the market's
    // layout with a total over them.
    static constexpr float BarHeight = 18 + 72;
    static constexpr float BarWithTotalHeight = 100 + 60;

    const Handle<PartsItemDummy>& _Preview() const { return Items().GetDummyItem(); }
    void _FlipPreview() const;
    // It has loaded, and may stand where it is.
    bool _DoesPreviewFit() const;
    // As _DoesPreviewFit, and where the cells refuse a loaded preview it says so, so that a tap there is not lost.
    bool _FitsOrSaysWhy() const;
    static MoveData _PlaceOf(const IItemBase& item);
};

}  // namespace MrlApp::Scenes::Farm
