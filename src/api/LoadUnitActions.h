#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"
#include "common/loader/LoadUnit.h"

namespace MrlApp::Parts {

// Runs actions one after another in the loader's queue. One that ends with a failure counts as finished.
class LoadUnitActions : public LoadUnit {
public:
    LoadUnitActions() : LoadUnit(LoadType::Exclusive) {}

    // Gives the loader a counted unit of that one action; Utility::SyncLoading waits for it.
    static void Queue(const Ref<MirrelActionBase>& action);

    void Add(const Ref<MirrelActionBase>& action) { _actions.push_back(action); }

    bool IsDone() const override { return _isDone; }
    float Progress() const override;
    void OnUpdate() override;

private:
    std::vector<Ref<MirrelActionBase>> _actions;
    Ref<MirrelOperation> _curOperation;
    int _finishedCount = 0;
    bool _isDone = false;
};

}  // namespace MrlApp::Parts
