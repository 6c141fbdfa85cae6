/*
 * Keeps a toggle's on state, its two shown objects and its group in step. Clicks and both setters
 * go through _Set, which switches the group's others off before it shows and reports its own
 * change.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Platform {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::OnEnable() {
    _JoinGroup();
    _Show();
}

void Toggle::_JoinGroup() {
    if (!group) group = Owner()->GetComponentInParent<ToggleGroup>();
    if (!group) return;
    // Drops toggles that are gone or have moved to another group; the count below keeps this one
    // from entering twice.
    std::erase_if(group->_toggles, [this](const auto& toggle) { return !toggle || toggle->group != group; });
    if (std::count(group->_toggles.begin(), group->_toggles.end(), this) == 0) group->_toggles.emplace_back(this);
}

Ref<Job> Toggle::Observe(const Handle<Object>& owner, const Callback<void(bool)>& listener) {
    const Ref<Job> job = onValueChanged.Add(owner, listener);
    if (!job->IsDone()) Guarded([&] { listener(_isOn); });
    return job;
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (_isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!_isOn);
}

void Toggle::_Set(bool isOn, bool notifies) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    _JoinGroup();
    if (isOn && group) {
        // A copy, because each other->_Set calls _JoinGroup, which can change the list during the
        // loop.
        for (const Handle<Toggle>& other : std::vector(group->_toggles)) {
            if (other && other != this) other->_Set(false, notifies);
        }
    }
    _Show();
    if (notifies) onValueChanged(_isOn);
}

void Toggle::_Show() {
    if (onObject) onObject->SetActive(_isOn);
    if (offObject) offObject->SetActive(!_isOn);
}

}  // namespace Platform
