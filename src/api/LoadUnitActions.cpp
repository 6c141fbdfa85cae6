/*
 * Steps through a list of actions from the loader's updates, holding one running operation at a
 * time and using the finished count as the index of the next.
 */
#include "api/LoadUnitActions.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"

namespace MrlApp::Parts {

void LoadUnitActions::Queue(const Ref<MirrelActionBase>& action) {
    const auto unit = Make<LoadUnitActions>();
    unit->Add(action);
    GameManager::Loader()->AddLoadUnit(unit, true);
}

float LoadUnitActions::Progress() const {
    if (_isDone) return 1;
    return _actions.empty() ? 0 : static_cast<float>(_finishedCount) / static_cast<float>(_actions.size());
}

void LoadUnitActions::OnUpdate() {
    // An update either starts an action or retires a finished one, so the next starts an update
    // later.
    if (!_curOperation) {
        if (_finishedCount < CountOf(_actions)) _curOperation = _actions[_finishedCount]->ASyncExecute();
    } else if (_curOperation->IsDone()) {
        _curOperation = nullptr;
        ++_finishedCount;
    }
    _isDone = _finishedCount == CountOf(_actions);
}

}  // namespace MrlApp::Parts
