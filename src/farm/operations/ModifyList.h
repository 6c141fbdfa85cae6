#pragma once

#include <deque>

#include "actions/farm/ActionHistory.h"
#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

class PartsItem;

// One operation that an avatar is to carry out on a placed item.
struct ModifyRequestData : Object {
    ModifyRequestData(Handle<PartsItem> target, ActionFarmType actionType, Types::OperationType operationType,
                      bool isAlsoUseFarmFunc = false)
        : ActionType(actionType),
          OperationType(operationType),
          Target(std::move(target)),
          IsAlsoUseFarmFunc(isAlsoUseFarmFunc) {}

    // The target has neither gone nor been marked for removal.
    bool IsAlive() const;
    // Unlocks the target and lets go of it.
    void Dispose();

    ActionFarmType ActionType;
    Types::OperationType OperationType;
    Handle<PartsItem> Target;
    // The item is used before it is operated.
    bool IsAlsoUseFarmFunc;
};

// The waiting requests, oldest first, and the one being carried out.
class ModifyList : public Object {
public:
    void Add(const Ref<ModifyRequestData>& data) { _list.push_back(data); }
    // Disposes the current request and takes the next whose target is alive. Null at the end, and once cancelled.
    Ref<ModifyRequestData> getNext();
    void Clear();

    // A cancelled list empties itself at its next step.
    bool IsCancel() const { return _isCancel; }
    void SetCancel() { _isCancel = true; }
    void ReleaseCancel() { _isCancel = false; }

    const Ref<ModifyRequestData>& Current() const { return _current; }

private:
    std::deque<Ref<ModifyRequestData>> _list;
    Ref<ModifyRequestData> _current;
    bool _isCancel = false;
};

}  // namespace MrlApp::Scenes::Farm
