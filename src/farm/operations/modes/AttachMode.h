#pragma once

#include "farm/operations/modes/FarmModeBase.h"

namespace MrlApp::Scenes::Farm {

// Choose a source on the farm or in the warehouse, then a target; a second tap on the target attaches the one to the
// other.
class AttachMode : public FarmModeBase {
public:
    using FarmModeBase::FarmModeBase;

    // Started with a source, the mode ends when that is spent.
    void Start(const Handle<PartsItem>& targetByFarm, const FarmFunction::UserItems& targetByWarehouse);
    void OnItemTapped(const Handle<PartsItem>& item);
    void OnPreviewTapped();
    void OnGroundTapped(std::int16_t, std::int16_t) override { _CancelAttachTo(); }

private:
    void _OnButton(PartsType button) override;

    void _AskForSource();
    void _PickSource(const Handle<PartsItem>& item);
    Routine _StartSelectAttachWarehouse();
    void _TakeStoredSource();
    void _AskForTarget(const Ref<UserFarmItem>& source);
    void _PickTarget(const Handle<PartsItem>& item);
    // True, after saying why, when the source cannot go on the item.
    bool _SayWhyNotTarget(PartsItem& item);

    void _CancelAttachFrom();
    void _CancelAttachTo();

    Routine _ExecuteAttach();
    static void _SayAttached(const std::string& sourceName, const std::string& targetName, bool isRipe);
    Routine _Attach();
    void _RemoveTapEffect();
    void _AttachReleaseSelect();
    void _EndAttachMode();

    bool _isModifyTarget = false;
    // The chosen source. It stands on the farm, or is the next of the stored ones.
    Ref<UserFarmItem> _source;
    Handle<PartsItem> _placedSource;
    StoredItems _stored;
    Handle<PartsItem> _target;
    // The marker over the target.
    Handle<SceneObject> _modifyEffect;
};

}  // namespace MrlApp::Scenes::Farm
