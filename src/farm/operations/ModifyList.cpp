/*
 * Hands out queued operations one at a time; getNext releases the finished one before it picks
 * another.
 */
#include "farm/operations/ModifyList.h"

#include "farm/world/items/PartsItem.h"

namespace MrlApp::Scenes::Farm {

bool ModifyRequestData::IsAlive() const { return Target && !Target->IsDelete(); }

void ModifyRequestData::Dispose() {
    if (IsAlive()) Target->Unlock();
    Target = nullptr;
}

Ref<ModifyRequestData> ModifyList::getNext() {
    // Clear also resets the flag, so a cancelled list returns null once and can then be filled
    // again.
    if (_isCancel) Clear();
    if (const auto finished = std::exchange(_current, nullptr)) finished->Dispose();
    while (!_current && !_list.empty()) {
        // Requests whose target has gone are dropped without Dispose, which would have nothing to
        // unlock.
        if (_list.front()->IsAlive()) _current = _list.front();
        _list.pop_front();
    }
    return _current;
}

void ModifyList::Clear() {
    for (const auto& request : std::exchange(_list, {})) request->Dispose();
    if (const auto current = std::exchange(_current, nullptr)) current->Dispose();
    _isCancel = false;
}

}  // namespace MrlApp::Scenes::Farm
