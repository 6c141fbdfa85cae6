#pragma once

#include "farm/operations/modes/FarmModeBase.h"

namespace MrlApp::Scenes::Farm {

// The avatar walks up to an item, and the player is asked whether to use it.
class ApproachToUseMode : public FarmModeBase {
public:
    using FarmModeBase::FarmModeBase;

    void Start(const Handle<PartsItem>& target);

private:
    void _OnButton(PartsType) override { Items().MoveCancelMyAvatar(); }
    Routine _WalkAndUse(Handle<PartsItem> item);
};

// A care item is used on the companion that the player taps.
class UseToMode : public FarmModeBase {
public:
    using FarmModeBase::FarmModeBase;

    // A placed item serves once; stored ones, until they run out.
    void Start(const Handle<PartsItem>& target);
    void Start(const FarmFunction::UserItems& itemList, const ListScreen& warehouse);
    void OnItemTapped(const Handle<PartsItem>& target);

private:
    void _OnButton(PartsType button) override;
    Routine _AskFirst();
    void _ShowStock() const;
    Routine _UseOn(Ref<UserFarmItem> used, Handle<PartsItem> companion);
    void _ShowCare(const UpdateFarmItemList& updateFarmItems, PartsItem& companion) const;
    void _EndUseToMode(bool isReturnWarehouse);

    Handle<PartsItem> _modifyTargetItem;
    StoredItems _stored;
    ListScreen _warehouse;
};

}  // namespace MrlApp::Scenes::Farm
