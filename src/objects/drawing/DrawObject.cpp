/*
 * Keeps the listener lists that drawing back ends share and passes completions and labelled events
 * on to them. Adding ignores empty callbacks, and duplicates are kept. Raising works on a copy of
 * the list, so a listener may add or remove others while it is being called.
 */
#include "objects/drawing/DrawObject.h"

#include "common/GameExtention.h"

namespace MrlApp::Parts {

namespace {

template <class Listener>
void RemoveNewest(std::vector<Listener>& listeners, const Listener& listener) {
    // Searched from the back, so of A, B, A the last A goes. base() points one past the match,
    // hence the prev.
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend()) listeners.erase(std::prev(found.base()));
}

// By value: the listeners may change the list.
template <class Listener, class... Args>
void CallAll(std::vector<Listener> listeners, const Args&... arguments) {
    for (const Listener& listener : listeners) {
        const Ref<Object> target = listener.Target();
        // A listener without a target is still called; one whose target has been destroyed is
        // skipped.
        if (!target || !target->IsDestroyed()) listener(arguments...);
    }
}

}  // namespace

void DrawObject::Dispose() {
    RemoveCallbackPlayComplete();
    RemoveCallbackEvent();
}

void DrawObject::Destroy() {
    if (GO()) GO()->Destroy();
    Dispose();
}

void DrawObject::SetScale(float x, float y) { GameExtention::SetLocalScaleXY(GO(), x, y); }

void DrawObject::AddCallbackPlayComplete(const Callback<>& action) {
    if (action) _completeCallbacks.push_back(action);
}

void DrawObject::RemoveCallbackPlayComplete(const Callback<>& action) { RemoveNewest(_completeCallbacks, action); }

void DrawObject::AddCallbackEvent(const LabelCallback& action) {
    if (action) _eventCallbacks.push_back(action);
}

void DrawObject::RemoveCallbackEvent(const LabelCallback& action) {
    RemoveNewest(_eventCallbacks, action);
    // Goes through the virtual overload, so a back end that overrides it learns that no listener
    // is left.
    if (_eventCallbacks.empty()) RemoveCallbackEvent();
}

void DrawObject::RaiseComplete() const { CallAll(_completeCallbacks); }

void DrawObject::RaiseEvent(const std::string& label) const { CallAll(_eventCallbacks, label); }

}  // namespace MrlApp::Parts
